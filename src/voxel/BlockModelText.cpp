// The operations of BlockModel that turn the grid into the text of a model file, and back.

#include <stdexcept>

#include "engine/util/Base64.h"
#include "voxel/BlockModel.h"
#include "voxel/grid/GridEncodings.h"

namespace Quendra {

void BlockModel::EncodeData() {
  UpdateDirtyBlocks();
  BlockDataRLE = Base64::Encode(EncodeRuns(Blocks));
}

void BlockModel::DecodeData() {
  // A grid without cells has runs of no bytes, which the legacy form must not be asked for.
  const bool noCells = Blocks.Cells().empty() && BlockDataRLE && !BlockData;
  if (!noCells && (!BlockDataRLE || BlockDataRLE->empty())) return DecodeDataOld();
  DecodeRuns(Base64::Decode(*BlockDataRLE), Blocks);
  ClearBlockTexts();
}

void BlockModel::EncodeDataBak() {
  UpdateDirtyBlocks();
  const std::vector<std::uint8_t> records = EncodeRecords(Blocks);
  NumBlocks = static_cast<int>(records.size() / RecordSize);
  BlockData = Base64::Encode(records);
}

void BlockModel::DecodeDataOld() {
  if (!BlockData) throw std::invalid_argument("The model has no block data");
  DecodeRecords(Base64::Decode(*BlockData), Blocks);
  ClearBlockTexts();
}

void BlockModel::ClearBlockTexts() {
  BlockData.reset();
  BlockDataRLE.reset();
}

}  // namespace Quendra
