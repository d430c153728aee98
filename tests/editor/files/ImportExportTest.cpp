// Models into and out of the editor: import, insert, pictures, exports and sharing.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "editor/files/FileSelectors.h"
#include "editor/files/FilesFixture.h"
#include "editor/screen/Ravadove.h"
#include "engine/storage/MemoryStream.h"
#include "engine/storage/SimpleStorageManager.h"
#include "support/device/Screenshot.h"
#include "voxel/formats/VoxFileFormat.h"

namespace Testing {
namespace {

using namespace Carvex;
using Kelvane::KelColor;
using Kelvane::Host::Color32;

// Marks the first palette entry of a test scene, so that a palette from a file can be told from
// the document's own.
constexpr KelColor kMarker(201, 13, 77);

// Gives the scene as the contents of a .vox file, made by the same writer that the format uses for
// saving. No file on disk is involved, so a test can put the text wherever it needs it.
std::string VoxFile(const BlockScene& scene) {
  Kelvane::MemoryStream stream;
  VoxFileFormat::SaveFile(scene, true, stream);
  return stream.GetText();
}

// Two places are in play. Import tests put their files into the temporary exchange folder, which
// the selector is pointed at here, while exports chosen from the menu land in the game's data
// folder.
class ImportExportTest : public FilesFixture {
 protected:
  void SetUp() override {
    StartEditor();
    ExportImportSelector& selector = *ExportImportSelector::Instance;
    selector.StorageManager =
        std::make_shared<Kelvane::SimpleStorageManager>(exchange.GetPath().string());
    // An empty root is the exchange folder itself.
    selector.SetRootPath("");
  }

  TempFolder exchange;
};

// Runs the menu's exports one after another on the same model, and checks for each that the file
// exists and that it was offered for sharing once.
TEST_F(ImportExportTest, EachExportIsWrittenAndShared) {
  NewModel({6, 5, 4});
  SetBlocks({0, 0, 0}, {5, 0, 3}, 2);
  SetBlock({2, 3, 1}, 5);
  struct Case {
    std::string Caption;
    std::string File;
  };
  const Case cases[] = {
      {"Export .omb (Ombrin)", "Export.omb"},
      {"Export .vox (MagicaVoxel)", "Export.vox"},
      {"Export .fbx (AutoDesk)", "Export.fbx"},
      {"Export .ply (Polygon File Format)", "Export.ply"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    // Shares add up over the test, so the count is taken anew for each case: the second export
    // raises it from 1 to 2.
    const int shares = CountShares();
    Choose({"ShowDiskMenu", "Export/Import", c.Caption});
    ASSERT_TRUE(DataFileExists(c.File));
    EXPECT_EQ(CountShares(), shares + 1);
    // The log names the resolved path. The expected one is resolved too, or a data folder behind a
    // symbolic link would not match.
    const std::string expected =
        fmt::format("Sharing {} (application/octet-stream): Export Model",
                    std::filesystem::weakly_canonical(DataPath(c.File)).string());
    EXPECT_THAT(GetDevice().GetLog(), testing::Contains(expected));
  }

  // The files read back as the model.
  const auto document = ReadScene("Export.omb");
  EXPECT_EQ(document->Model->GetBlock({2, 3, 1}), 5);
  const std::string vox = ReadFile(DataPath("Export.vox"));
  // The span only views the text, so vox has to live until the parser has returned.
  const auto exchanged = VoxFileFormat::ParseVoxFile(
      std::span(reinterpret_cast<const std::uint8_t*>(vox.data()), vox.size()), false);
  // The three sides differ, so axes swapped on the way out or back would show in the size.
  EXPECT_EQ(exchanged->Model->GetSize(), (Cell{6, 5, 4}));
  EXPECT_EQ(exchanged->Model->Blocks, GetModel().Blocks);

  // The one export that no menu offers.
  GetEditor().ExportModelOBJ();
  EXPECT_TRUE(DataFileExists("Export.obj"));
  // Four exports from the menu and this one.
  EXPECT_EQ(CountShares(), 5);
}

// Compares an export made right after edits with one made after UpdateModel. The files must be
// equal byte for byte, so leftovers of deleted blocks must not reach the file.
TEST_F(ImportExportTest, MeshExportsAfterEditsMatchAFreshMesh) {
  NewModel({8, 8, 8});
  SetBlocks({0, 0, 0}, {7, 3, 7}, 3);
  // Deleting through the history frees quads that the mesh keeps until its next rebuild.
  GetWorkspace().BeginUndo();
  // The slab fills y from 0 to 3, so this takes four blocks, at x 0, 2, 4 and 6, out of its top
  // layer.
  for (int x = 0; x < 8; x += 2) GetWorkspace().UpdateBlock({x, 3, 2}, 0);
  // Secures the premise: with no degenerate blocks in the mesh, the comparison below would show
  // nothing.
  ASSERT_GT(GetModel().GetNumDegenerateBlocks(), 0);

  for (const char* caption : {"Export .ply (Polygon File Format)", "Export .fbx (AutoDesk)"}) {
    SCOPED_TRACE(caption);
    Choose({"ShowDiskMenu", "Export/Import", caption});
    const std::string name =
        std::string(caption).find("ply") != std::string::npos ? "Export.ply" : "Export.fbx";
    const std::string afterEdits = ReadFile(DataPath(name));
    GetWorkspace().UpdateModel();
    Choose({"ShowDiskMenu", "Export/Import", caption});
    EXPECT_EQ(afterEdits, ReadFile(DataPath(name)));
  }

  // A smaller model's export replaces the whole file.
  const std::size_t large = ReadFile(DataPath("Export.ply")).size();
  NewModel({2, 2, 2});
  SetBlock({0, 0, 0}, 1);
  Choose({"ShowDiskMenu", "Export/Import", "Export .ply (Polygon File Format)"});
  const std::string small = ReadFile(DataPath("Export.ply"));
  EXPECT_LT(small.size(), large);
  const int shares = CountShares();
  // The name has no extension and no folder. The export adds .ply and writes into the selector's
  // storage, here the exchange folder.
  ASSERT_TRUE(GetEditor().ExportModelPLY("copy"));
  // The copy is a new file, so being equal to it shows that no tail of the larger export is left
  // in the old one.
  EXPECT_EQ(small, ReadFile(exchange / "copy.ply"));
  // Written to a path, an export is not shared.
  EXPECT_EQ(CountShares(), shares);
}

// A broken export must leave the earlier file complete, even when half of the new bytes were
// written. The failure is shown to the user, and nothing is shared.
TEST_F(ImportExportTest, AFailedExportIsShownAndSharesNothing) {
  SetBlock({1, 0, 1}, 2);
  // A first export that works gives the file that the failed ones must not touch.
  Choose({"ShowDiskMenu", "Export/Import", "Export .vox (MagicaVoxel)"});
  const std::string before = ReadFile(DataPath("Export.vox"));
  const int shares = CountShares();
  FailingStorage& storage = InstallFailingStorage();
  // Changes the model after that export, so a write that got through would differ from the earlier
  // contents.
  SetBlock({2, 0, 2}, 2);
  for (const EWriteFailure failure :
       {EWriteFailure::AtOpen, EWriteFailure::MidWrite, EWriteFailure::AtClose}) {
    SCOPED_TRACE(static_cast<int>(failure));
    storage.Failure = failure;
    Choose({"ShowDiskMenu", "Export/Import", "Export .vox (MagicaVoxel)"});
    EXPECT_TRUE(ShowsText("An error occured while trying to access the file system:"));
    TapButton("Continue");
    EXPECT_EQ(ReadFile(DataPath("Export.vox")), before);
    EXPECT_EQ(CountShares(), shares);
  }
  // So that the quit can keep the work.
  storage.Failure.reset();
}

// An import replaces the document but gives it no path, since the file lies outside the game's
// storage. Both formats are tried, then a file that cannot be read.
TEST_F(ImportExportTest, ImportTakesAnUntitledDocument) {
  const auto scene = MakeScene({7, 3, 5}, kMarker);
  WriteFile(exchange / "in.vox", VoxFile(*scene));
  WriteFile(exchange / "other.OMB", scene->ToXml());
  WriteFile(exchange / "bad.vox", "VOX garbage");
  // Present so that the list has something to leave out.
  WriteFile(exchange / "picture.png", PngFile(1, 1, {{1, 2, 3, 255}}));

  Choose({"ShowDiskMenu", "Export/Import", "Import Model (.omb or .vox)"});
  EXPECT_TRUE(ShowsText("Import Model"));
  EXPECT_THAT(GetRows(), testing::ElementsAre("bad.vox", "in.vox", "other.OMB"));
  TapRow("in.vox");
  EXPECT_EQ(GetModel().GetSize(), (Cell{7, 3, 5}));
  EXPECT_EQ(GetModel().Palette[0], kMarker);
  // {6, 2, 4} is the far corner of a 7x3x5 model, which MakeScene fills with 2.
  EXPECT_EQ(GetModel().GetBlock({6, 2, 4}), 2);
  EXPECT_EQ(GetWorkspace().ModelPath, "");
  // With no path there is nothing to save to, so the button has to open the selector as it does
  // for a new model.
  PressAction("DiskSave");
  EXPECT_TRUE(ShowsText("Save Model"));
  TapButton("Cancel");

  Choose({"ShowDiskMenu", "Export/Import", "Import Model (.omb or .vox)"});
  TapRow("other.OMB");
  EXPECT_EQ(GetModel().Palette[0], kMarker);
  EXPECT_EQ(GetWorkspace().ModelPath, "");

  // A file that cannot be read changes nothing.
  SetBlock({0, 1, 0}, 3);
  Choose({"ShowDiskMenu", "Export/Import", "Import Model (.omb or .vox)"});
  TapRow("bad.vox");
  EXPECT_TRUE(ShowsText("An error occurred while loading the model."));
  TapButton("Continue");
  EXPECT_EQ(GetModel().GetBlock({0, 1, 0}), 3);
  GetDevice().TakeErrors();
}

// An inserted model goes into the clipboard and hangs there ready to be pasted. The document's own
// palette stays as it was, while the clipboard model keeps the colours of its file.
TEST_F(ImportExportTest, InsertFloatsAModelInTheClipboard) {
  WriteScene("Models/ins.omb", *MakeScene({20, 20, 20}, kMarker));
  const KelColor ownColor = GetModel().Palette[0];
  Choose({"ShowDiskMenu", "Insert Model"});
  EXPECT_TRUE(ShowsText("Insert Model"));
  TapRow("ins");
  ASSERT_NE(GetWorkspace().GetCopyModel(), nullptr);
  EXPECT_EQ(GetWorkspace().GetCopyModel()->GetSize(), (Cell{20, 20, 20}));
  EXPECT_EQ(GetWorkspace().GetCopyModel()->Palette[0], kMarker);
  EXPECT_TRUE(GetEditor().InPaste());
  EXPECT_EQ(GetEditor().GetToolMode(), EToolMode::Select);
  EXPECT_EQ(GetModel().Palette[0], ownColor);

  struct Case {
    std::string Name;
    std::string Contents;
    std::string Message;
  };
  // The first two exceed 256 along X and along Z, so the limit must not be checked on one side
  // alone. The third ends before its tag is closed.
  const Case cases[] = {
      {"wide", MakeScene({300, 10, 10}, kMarker)->ToXml(),
       "Cannot insert models with dimensions greater than 256"},
      {"deep", MakeScene({10, 10, 300}, kMarker)->ToXml(),
       "Cannot insert models with dimensions greater than 256"},
      {"broken", "<BlockScene>", "An error occurred while loading the model."},
  };
  // Kept as a pointer: after a refused insert the clipboard must hold the very same model, not
  // merely an equal one.
  const BlockModel* inserted = GetWorkspace().GetCopyModel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile(DataPath("Models/" + c.Name + ".omb"), c.Contents);
    // Called without the extension that the file has on disk.
    GetEditor().Files.InsertModel("Models/" + c.Name);
    Settle();
    EXPECT_TRUE(ShowsText(c.Message));
    TapButton("Continue");
    EXPECT_EQ(GetWorkspace().GetCopyModel(), inserted);
    EXPECT_TRUE(GetEditor().InPaste());
  }
  GetDevice().TakeErrors();
}

// A picture becomes a model one block deep. A transparent pixel stays empty, a colour that the
// palette already has keeps its entry, and an unknown colour gets a block of its own.
TEST_F(ImportExportTest, APictureBecomesAnUprightModel) {
  const KelColor known = GetModel().Palette[3];
  const Color32 red{250, 0, 0, 255};
  const Color32 clear{9, 9, 9, 0};
  const Color32 same{known.R, known.G, known.B, 255};
  // The rows run from the bottom up.
  WriteFile(exchange / "p.png", PngFile(3, 2, {red, clear, same, red, red, red}));
  WriteFile(exchange / "note.txt", "");

  Choose({"ShowDiskMenu", "Export/Import", "Import Png"});
  EXPECT_THAT(GetRows(), testing::ElementsAre("p.png"));
  TapRow("p.png");
  const BlockModel* picture = GetWorkspace().GetCopyModel();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(GetEditor().InPaste());
  EXPECT_EQ(picture->GetSize(), (Cell{3, 2, 1}));
  EXPECT_EQ(picture->GetBlock({1, 0, 0}), 0);
  // The colour was taken from palette entry 3, and block values are one higher.
  EXPECT_EQ(picture->GetBlock({2, 0, 0}), 4);
  EXPECT_EQ(picture->GetBlockColor({0, 0, 0}), KelColor(250, 0, 0));
  // Equal pixels share one block value, so red does not take up an entry per pixel.
  EXPECT_EQ(picture->GetBlock({0, 1, 0}), picture->GetBlock({0, 0, 0}));
}

// More colours than a palette holds have to be reduced, without emptying cells or losing the most
// frequent colour.
TEST_F(ImportExportTest, APictureOfManyColoursFitsThePalette) {
  std::vector<Color32> pixels;
  for (int i = 0; i < 512; ++i) {
    // Divides before multiplying, so blue is 0 for the first 256 pixels and 200 for the rest. That
    // makes all 512 colours differ: pixel 0 is (0, 0, 0) and pixel 256 is (0, 128, 200).
    pixels.push_back({static_cast<std::uint8_t>(i % 256), static_cast<std::uint8_t>(i / 2),
                      static_cast<std::uint8_t>(i / 256 * 200), 255});
  }
  // One colour is used most of all, so it is kept exactly.
  for (int i = 0; i < 40; ++i) pixels[static_cast<std::size_t>(i * 7)] = {1, 254, 3, 255};
  WriteFile(exchange / "many.png", PngFile(256, 2, pixels));

  GetEditor().Files.InsertPng("many");
  Settle();
  const BlockModel* picture = GetWorkspace().GetCopyModel();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Palette.size(), 255u);
  EXPECT_EQ(picture->GetBlockColor({0, 0, 0}), KelColor(1, 254, 3));
  const auto cells = picture->Blocks.Cells();
  // An opaque pixel must not turn into an empty cell when its colour is merged away.
  EXPECT_EQ(std::ranges::count(cells, 0), 0);

  // The paste merges its colours into the document's palette.
  ASSERT_TRUE(GetEditor().AnchorCopyModel());
  EXPECT_LE(GetModel().Palette.size(), 255u);
}

// A picture that is too large and one that cannot be read give different messages, and neither
// reaches the clipboard.
TEST_F(ImportExportTest, PicturesThatDoNotFitAreRefused) {
  WriteFile(exchange / "wide.png", PngFile(300, 1, std::vector<Color32>(300, {5, 5, 5, 255})));
  WriteFile(exchange / "broken.png", "\x89PNG not really");
  // A header that asks for 20000 x 20000 pixels, which are never decoded.
  std::string giant = PngFile(2, 2, std::vector<Color32>(4, {5, 5, 5, 255}));
  // A PNG keeps width and height from byte 16 on, as two 4-byte numbers with the high byte first;
  // 0x4e20 is 20000. The length of 8 is passed because the text starts with a zero byte, where a
  // plain C string would end.
  giant.replace(16, 8, std::string("\0\0\x4e\x20\0\0\x4e\x20", 8));
  WriteFile(exchange / "giant.png", giant);
  struct Case {
    std::string Name;
    std::string Message;
  };
  for (const Case& c :
       {Case{"wide.png", "Cannot insert pictures with dimensions greater than 256"},
        Case{"giant.png", "Cannot insert pictures with dimensions greater than 256"},
        Case{"broken.png", "The picture could not be read."},
        Case{"missing.png", "The picture could not be read."}}) {
    SCOPED_TRACE(c.Name);
    GetEditor().Files.InsertPng(c.Name);
    Settle();
    EXPECT_TRUE(ShowsText(c.Message));
    TapButton("Continue");
    // Nothing was inserted before, so the clipboard has to stay empty through every case.
    EXPECT_EQ(GetWorkspace().GetCopyModel(), nullptr);
  }
}

}  // namespace
}  // namespace Testing
