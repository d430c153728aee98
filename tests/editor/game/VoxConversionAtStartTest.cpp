/*
 * Writes exchange files and plain text through the game's own storage, converts the folder tree
 * with one call, and reads the results back as scenes. A converted file must give way to its model
 * file, while a broken or unrelated one stays.
 */
#include <gtest/gtest.h>

#include "editor/game/CarvexGame.h"
#include "engine/storage/IStorageManager.h"
#include "engine/storage/SaveData.h"
#include "engine/storage/Stream.h"
#include "support/editor/EditorFixture.h"
#include "voxel/BlockScene.h"
#include "voxel/formats/VoxFileFormat.h"

namespace Testing {
namespace {

using Quendra::Cell;

class VoxConversionAtStartTest : public EditorFixture {
 protected:
  void SetUp() override { StartEditor(); }
  Kelvane::IStorageManager& Storage() { return *GetGame().StorageManager; }
  void WriteVox(const std::string& path, Cell filled) {
    Quendra::BlockModel model(4);
    model.Blocks[filled] = 3;
    // The two flags ask for writing here; the test passes them the other way round to read.
    const auto stream = Storage().OpenSaveFile(path, false, true);
    Quendra::VoxFileFormat::ExportMagicaFile(model, *stream);
  }
  void WriteText(const std::string& path, std::string_view text) {
    Kelvane::SaveData::WriteText(Storage(), path, text);
  }
};

TEST_F(VoxConversionAtStartTest, TurnsEveryVoxFileIntoAModelFileAndSkipsTheBadOnes) {
  Storage().CreateDirectory("Models/Deep");
  WriteVox("Models/a.vox", {1, 2, 3});
  WriteText("Models/broken.vox", "not a model");
  WriteVox("Models/Deep/b.vox", {0, 0, 0});
  WriteText("Models/notes.txt", "left alone");

  // The cast is unchecked, so it relies on the fixture running a CarvexGame.
  static_cast<Carvex::CarvexGame&>(GetGame()).UpdateVoxModels("Models");

  for (const auto& [path, filled] :
       {std::pair{"Models/a.omb", Cell{1, 2, 3}}, std::pair{"Models/Deep/b.omb", Cell{0, 0, 0}}}) {
    ASSERT_TRUE(Storage().FileExists(path)) << path;
    const auto stream = Storage().OpenSaveFile(path, true, false);
    const auto scene = Quendra::BlockScene::LoadFromXml(*stream);
    ASSERT_NE(scene, nullptr) << path;
    // The coordinates of {1, 2, 3} all differ, so swapped axes would show up here, which {0, 0, 0}
    // could not reveal.
    EXPECT_EQ(scene->Model->GetBlock(filled), 3) << path;
  }
  EXPECT_FALSE(Storage().FileExists("Models/a.vox"));
  EXPECT_FALSE(Storage().FileExists("Models/Deep/b.vox"));
  EXPECT_TRUE(Storage().FileExists("Models/broken.vox"));
  // A file that cannot be read must not leave an empty or partial model file behind.
  EXPECT_FALSE(Storage().FileExists("Models/broken.omb"));
  EXPECT_TRUE(Storage().FileExists("Models/notes.txt"));
}

}  // namespace
}  // namespace Testing
