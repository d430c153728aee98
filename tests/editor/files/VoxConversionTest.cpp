// Turning the exchange files of a folder tree into model files.

#include <gmock/gmock.h>

#include <filesystem>

#include "editor/files/FilesFixture.h"
#include "editor/game/VoxConversion.h"
#include "engine/storage/MemoryStream.h"
#include "voxel/formats/VoxFileFormat.h"

namespace Testing {
namespace {

using namespace Carvex;
namespace fs = std::filesystem;

class VoxConversionTest : public FilesFixture {};

TEST_F(VoxConversionTest, ConvertsWholeFilesOnlyAndTakesNoName) {
  Kelvane::MemoryStream stream;
  VoxFileFormat::SaveFile(*MakeScene({3, 4, 5}, {9, 8, 7}), true, stream);
  const std::string vox = stream.GetText();
  // The folder's name ends in .vox as well, so replacing the first match in the path would aim at
  // Models/a.omb instead of the file b.omb.
  WriteFile(DataPath("Models/a.vox/b.vox"), vox);
  WriteFile(DataPath("Models/taken.vox"), vox);
  // Occupies the name that taken.vox would be converted to. The conversion must then leave both
  // files as they are, as overwriting would lose the user's model.
  WriteFile(DataPath("Models/taken.omb"), "the user's own");
  WriteFile(DataPath("Models/broken.vox"), "VOX broken");
  StartEditor();

  ConvertVoxFiles("Models");

  // Only the extension of the file changes, not the folder's.
  EXPECT_FALSE(fs::exists(DataPath("Models/a.vox/b.vox")));
  const auto converted = ReadScene("Models/a.vox/b.omb");
  EXPECT_EQ(converted->Model->GetSize(), (Cell{3, 4, 5}));
  EXPECT_EQ(converted->Model->Palette[0], KelColor(9, 8, 7));

  EXPECT_EQ(ReadFile(DataPath("Models/taken.omb")), "the user's own");
  EXPECT_TRUE(fs::exists(DataPath("Models/taken.vox")));
  EXPECT_TRUE(fs::exists(DataPath("Models/broken.vox")));
  EXPECT_FALSE(fs::exists(DataPath("Models/broken.omb")));
  GetDevice().TakeErrors();
}

TEST_F(VoxConversionTest, AFailedWriteKeepsTheOriginal) {
  Kelvane::MemoryStream stream;
  VoxFileFormat::SaveFile(*MakeScene({2, 2, 2}, {1, 2, 3}), true, stream);
  WriteFile(DataPath("Models/x.vox"), stream.GetText());
  StartEditor();
  // Installed after the start, so the failure is in place for the conversion and not for what the
  // editor does while starting.
  InstallFailingStorage().Failure = EWriteFailure::MidWrite;

  ConvertVoxFiles("Models");
  // The source may go only once its model file is completely written. Here the write breaks off
  // midway, so x.vox must stay and no partial x.omb may remain.
  EXPECT_TRUE(fs::exists(DataPath("Models/x.vox")));
  EXPECT_FALSE(fs::exists(DataPath("Models/x.omb")));
  GetDevice().TakeErrors();
}

}  // namespace
}  // namespace Testing
