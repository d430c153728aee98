/*
 * Checks a scene, its camera and sun, and its XML file form, from text in memory up to files in
 * storage. FromXml throws an XmlError that names the reason, while the LoadFromXml and
 * LoadFromContentXml calls report failure through an empty result. Saving turns the model's cells
 * into text for the time of the write and clears that text afterwards, also when the write fails.
 * Small files are built around ModelFile, and the storage tests share a fixture that points the
 * global storage services at a temporary folder.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/storage/MemoryStream.h"
#include "engine/storage/SimpleStorageManager.h"
#include "engine/storage/StorageServices.h"
#include "engine/storage/Xml.h"
#include "engine/util/Frame.h"
#include "engine/util/ScopeExit.h"
#include "support/IsCloseTo.h"
#include "support/TempFolder.h"
#include "support/voxel/Terrain.h"
#include "voxel/BlockScene.h"

namespace Quendra {
namespace {

using testing::HasSubstr;
using Testing::IsCloseTo;
using testing::Not;
using testing::ThrowsMessage;

/// Every member differs from its default and from its neighbours.
BlockScene FullScene() {
  auto model = std::make_shared<BlockModel>(2, 1, 3);
  model->Blocks[{0, 0, 0}] = 1;
  model->Name = "A & <B>";
  model->Palette = {{1, 2, 3, 4}};
  model->PaletteMaterials = {2};
  model->Materials = {RenderMaterial::CreateEmpty("Plain"),
                      RenderMaterial::Create(ERenderMaterialType::Emissive, "Glow")};

  BlockScene scene{1, 2, 3, {4, 5, 6.5f}, 7, 0.1f, 0.3926991f, 720, {-1, 0.5f}};
  scene.Sun.Color = {5, 6, 7, 8};
  scene.Sun.DirectStrength = 0.7f;
  scene.Sun.AmbientStrength = 0.8f;
  scene.Sun.AmbientBase = 0.9f;
  scene.Sun.DistanceFromTarget = 900;
  scene.Sun.Size = 40;
  scene.BackgroundColor = {9, 10, 11, 12};
  scene.GroundType = EGroundType::FullPlane;
  scene.GroundColor = {13, 14, 15, 16};
  scene.RenderSettings = {3, 0.25f, 2, 1, 8};
  // This has to come after the cells' owner is complete, and with framing off: framing would
  // replace the camera distance and target set above. The call still aims the sun at the model's
  // centre, which for 2 × 1 × 3 is the 1, 0.5, 1.5 in the expected XML.
  scene.SetModel(model, false);
  return scene;
}

// The expected text of FullScene, with members in the order they must be written. "Ag==" is the
// single material byte 2, and "AQEFAA==" is the bytes 1, 1, 5, 0: one cell of value 1, then five
// empty ones. "Plain" has no parameters and therefore no Parameters element.
constexpr std::string_view kFullSceneXml = R"(<?xml version="1.0" encoding="utf-8"?>
<BlockScene xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <CursorX>1</CursorX><CursorY>2</CursorY><CursorZ>3</CursorZ>
  <CameraTargetPosition><X>4</X><Y>5</Y><Z>6.5</Z></CameraTargetPosition>
  <CameraDistance>7</CameraDistance>
  <CameraLeftRightRotation>0.1</CameraLeftRightRotation>
  <CameraUpDownRotation>0.3926991</CameraUpDownRotation>
  <RenderHeight>720</RenderHeight>
  <Sun>
    <LeftRightAngle>-1</LeftRightAngle><UpDownAngle>0.5</UpDownAngle>
    <Color><R>5</R><G>6</G><B>7</B><A>8</A></Color>
    <DirectStrength>0.7</DirectStrength><AmbientStrength>0.8</AmbientStrength>
    <AmbientBase>0.9</AmbientBase><DistanceFromTarget>900</DistanceFromTarget>
    <TargetPosition><X>1</X><Y>0.5</Y><Z>1.5</Z></TargetPosition>
    <Size>40</Size>
  </Sun>
  <BackgroundColor><R>9</R><G>10</G><B>11</B><A>12</A></BackgroundColor>
  <GroundType>FullPlane</GroundType>
  <GroundColor><R>13</R><G>14</G><B>15</B><A>16</A></GroundColor>
  <RenderSettings>
    <RenderAA>3</RenderAA><RenderApertureSize>0.25</RenderApertureSize>
    <RenderCastAA>2</RenderCastAA><RenderShadowAA>1</RenderShadowAA>
    <RenderMaxAODist>8</RenderMaxAODist>
  </RenderSettings>
  <Model>
    <XSize>2</XSize><YSize>1</YSize><ZSize>3</ZSize>
    <Name>A &amp; &lt;B&gt;</Name>
    <Palette><KelColor><R>1</R><G>2</G><B>3</B><A>4</A></KelColor></Palette>
    <PaletteMaterials>Ag==</PaletteMaterials>
    <Materials>
      <RenderMaterial><Name>Plain</Name><MaterialType>None</MaterialType></RenderMaterial>
      <RenderMaterial>
        <Name>Glow</Name><MaterialType>Emissive</MaterialType>
        <Parameters>
          <RenderMaterialParameter>
            <Name>Emissiveness</Name><Value>0.5</Value>
          </RenderMaterialParameter>
        </Parameters>
      </RenderMaterial>
    </Materials>
    <BlockDataRLE>AQEFAA==</BlockDataRLE>
  </Model>
</BlockScene>
)";

/// Without line breaks and indentation.
std::string Joined(std::string_view xml) {
  std::string joined;
  for (bool atLineStart = false; const char c : xml) {
    // The flag stays set from a line break through the spaces after it, and the first other
    // character clears it. Spaces inside a line, such as those between attributes, are kept, so a
    // change there still fails the comparison.
    atLineStart = c == '\n' || (atLineStart && c == ' ');
    if (!atLineStart) joined += c;
  }
  return joined;
}

// Builds the smallest scene file a test needs. Scene members go before the model and model members
// after its sizes; both are inserted as raw XML, so a caller can pass damaged or unknown elements.
std::string ModelFile(std::string_view modelMembers, Cell size = {1, 1, 2},
                      std::string_view sceneMembers = "") {
  return fmt::format(
      "<BlockScene>{}<Model><XSize>{}</XSize><YSize>{}</YSize><ZSize>{}</ZSize>{}</Model>"
      "</BlockScene>",
      sceneMembers, size.X, size.Y, size.Z, modelMembers);
}

// The bytes 1, 1: one run of a single cell with value 1. In the default 1 × 1 × 2 grid the second
// cell is reached by no run and stays empty.
constexpr std::string_view kOneBlock = "<BlockDataRLE>AQE=</BlockDataRLE>";

TEST(BlockScene, SetModelAimsTheSunAndFramesOnlyWhenAsked) {
  BlockScene scene;
  const auto model = std::make_shared<BlockModel>(33, 20, 5);
  scene.SetModel(model, false);
  // The sun gets the exact centre, while framing below targets whole cells, dropping the halves:
  // 16.5 becomes 16 and 2.5 becomes 2.
  EXPECT_EQ(scene.Sun.TargetPosition, Vector3(16.5f, 10, 2.5f));
  EXPECT_EQ(scene.CameraDistance, 0);

  scene.SetModel(model, true);
  // 59.4 is 1.8 times the longest side, 33.
  EXPECT_FLOAT_EQ(scene.CameraDistance, 59.4f);
  EXPECT_EQ(scene.CameraTargetPosition, Vector3(16, 10, 2));
}

TEST(BlockScene, TheCameraOrbitsItsTargetAndARenderHasTheScreensShape) {
  BlockScene scene;
  scene.CameraTargetPosition = {16, 16, 16};
  scene.CameraDistance = 57.6f;
  // With the angles still at their defaults the camera looks along +Z and stands back by its
  // distance: 16 - 57.6 = -41.6.
  EXPECT_THAT(scene.GetCameraPosition(), IsCloseTo(Vector3(16, 16, -41.6f)));
  scene.CameraLeftRightRotation = 0.7f;
  scene.CameraUpDownRotation = 0.3f;
  EXPECT_THAT(scene.GetCameraForward(), IsCloseTo(SimpleRotator(0.7f, 0.3f).GetForward()));

  // The screen size is global, so it must be reset however this test ends, or later tests would
  // see 1920 × 1080.
  const ScopeExit reset(Frame::Reset);
  Frame::ScreenWidth = 1920;
  Frame::ScreenHeight = 1080;
  scene.RenderHeight = 720;
  // The width follows the screen's shape: 720 × 1920 / 1080 = 1280.
  EXPECT_EQ(scene.GetRenderWidth(), 1280);
}

TEST(ModelFile, EveryMemberIsWrittenInOrderAndReadBack) {
  EXPECT_EQ(Joined(FullScene().ToXml()), Joined(kFullSceneXml));
  // The scenes are compared through their written text, so a member that is read wrongly shows up
  // as a difference in the XML.
  EXPECT_EQ(BlockScene::FromXml(kFullSceneXml, "full")->ToXml(), FullScene().ToXml());
}

TEST(ModelFile, LineBreaksInNamesReadBackAsWritten) {
  // An XML reader turns a bare carriage return, alone or before a line feed, into a line feed. The
  // names only survive if the writer puts it out as a character reference. Materials with and
  // without parameters are both tried.
  for (const std::string name : {"A\rB", "A\r\nB", "A\nB", "\r"}) {
    BlockScene scene = FullScene();
    scene.Model->Name = name;
    scene.Model->Materials = {RenderMaterial::CreateEmpty(name + "1"),
                              RenderMaterial::Create(ERenderMaterialType::Emissive, name + "2")};
    const auto read = BlockScene::FromXml(scene.ToXml(), "names");
    EXPECT_EQ(read->Model->Name, name);
    ASSERT_EQ(read->Model->Materials.size(), 2u);
    EXPECT_EQ(read->Model->Materials[0].Name, name + "1");
    EXPECT_EQ(read->Model->Materials[1].Name, name + "2");
  }
}

TEST(ModelFile, AModelWithoutNameOrMaterialsHasNoSuchElements) {
  BlockScene scene;
  scene.SetModel(std::make_shared<BlockModel>(1), true);
  EXPECT_THAT(scene.ToXml(), testing::AllOf(Not(HasSubstr("<Name")), Not(HasSubstr("<Materials"))));
}

TEST(ModelFile, MissingMembersKeepTheirDefaultsAndUnknownOnesAreSkipped) {
  // Fog is an unknown element and must not disturb the members after it.
  const auto bare = BlockScene::FromXml(ModelFile(kOneBlock, {1, 1, 2}, "<Fog>1</Fog>"), "bare");
  EXPECT_FLOAT_EQ(bare->Sun.GetUpDownAngle(), 0.3926991f);
  EXPECT_EQ(bare->GroundType, EGroundType::Circle);
  EXPECT_EQ(bare->Model->Palette, BlockModel().Palette);
  EXPECT_EQ(bare->Model->PaletteMaterials, BlockModel().PaletteMaterials);

  const auto low = BlockScene::FromXml(
      ModelFile(kOneBlock, {1, 1, 2}, "<Sun><UpDownAngle>-0.2</UpDownAngle></Sun>"), "low sun");
  // The file gives only a pitch of -0.2, below the horizon. Reading lifts it to 0 and leaves the
  // yaw at 0, hence a forward of exactly +Z, while the size, absent from the element, keeps its
  // default.
  EXPECT_THAT(low->Sun.GetForward(), IsCloseTo(Vector3(0, 0, 1)));
  EXPECT_EQ(low->Sun.Size, 50);
}

TEST(ModelFile, DamagedFilesAreRefusedWithTheReason) {
  // Each pair is a file and a part of the message it must cause. "AwE=" is a run of 3 in a grid of
  // 2 cells, "AQEB" ends with a length that has no value, and "AAACAQ==" is a record at z = 2
  // where the last cell is z = 1. Among the sizes, -1 × -1 × 2 has a positive product, 65536 ×
  // 65536 is 2^32 and wraps to 0 in 32 bits, and the last has huge sides but no cells, so checking
  // the product alone is not enough.
  const std::pair<std::string, const char*> cases[] = {
      {"", "No document element"},
      {"<Other/>", "root element"},
      {"<BlockScene/>", "no model"},
      {ModelFile(kOneBlock, {1, 1, 2}, "<CursorX>left</CursorX>"), "CursorX"},
      {ModelFile(kOneBlock, {1, 1, 2}, "<GroundType>Sea</GroundType>"), "GroundType"},
      {ModelFile(""), "no block data"},
      {ModelFile("<BlockDataRLE>A?E=</BlockDataRLE>"), "base64"},
      {ModelFile("<BlockDataRLE>AwE=</BlockDataRLE>"), "past the end"},
      {ModelFile("<BlockDataRLE>AQEB</BlockDataRLE>"), "no value"},
      {ModelFile("<BlockData>AAACAQ==</BlockData>"), "outside the grid"},
      {ModelFile("<BlockData>AAAA</BlockData>"), "cut short"},
      {ModelFile(kOneBlock, {-1, -1, 2}), "cannot be"},
      {ModelFile(kOneBlock, {513, 512, 512}), "cannot be"},
      {ModelFile(kOneBlock, {65536, 65536, 1}), "cannot be"},
      {ModelFile("<BlockData/>", {2'000'000'000, 2'000'000'000, 0}), "cannot be"},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.first);
    EXPECT_THAT([&] { BlockScene::FromXml(damaged.first, "damaged"); },
                ThrowsMessage<XmlError>(HasSubstr(damaged.second)));
    // The same file through the stream loader must give an empty result instead of an exception.
    MemoryStream stream(damaged.first);
    EXPECT_FALSE(BlockScene::LoadFromXml(stream));
  }
}

TEST(ModelFile, AModelTooWideForTheEditorStillLoads) {
  EXPECT_EQ(BlockScene::FromXml(ModelFile(kOneBlock, {300, 10, 10}), "wide")->Model->GetXSize(),
            300);
}

TEST(ModelFile, AModelWithoutCellsReadsBackAsSaved) {
  // Text with no glyphs gives such a model; its runs are an empty text.
  BlockScene scene;
  auto model = std::make_shared<BlockModel>(0, 0, 2);
  model->Palette = {{1, 2, 3}};
  scene.SetModel(model, true);
  const std::string saved = scene.ToXml();
  // The element is written even though there are no runs. That keeps the file apart from one with
  // neither data element, which is refused with "no block data".
  EXPECT_THAT(saved, HasSubstr("<BlockDataRLE />"));

  const auto loaded = BlockScene::FromXml(saved, "no cells");
  EXPECT_EQ(loaded->Model->GetSize(), Cell(0, 0, 2));
  EXPECT_EQ(loaded->Model->Palette, model->Palette);
  EXPECT_EQ(loaded->ToXml(), saved);
}

TEST(ModelFile, IndicesPastThePaletteOrTheMaterialsAreMadeValid) {
  // The cells are 1 and 200; the material bytes are 1 and 2.
  const auto scene = BlockScene::FromXml(ModelFile(R"(
      <Palette><KelColor><R>9</R></KelColor></Palette>
      <PaletteMaterials>AQI=</PaletteMaterials>
      <Materials><RenderMaterial><MaterialType>Transparent</MaterialType></RenderMaterial></Materials>
      <BlockDataRLE>AQEByA==</BlockDataRLE>)",
                                                   {1, 1, 300}),
                                         "stray");
  BlockModel& model = *scene->Model;
  EXPECT_EQ(model.GetBlock(0, 0, 1), 200);
  // The palette holds one color but a cell uses 200, so loading extends it to 200 entries, the
  // last being index 199.
  EXPECT_EQ(model.Palette.size(), 200u);
  EXPECT_EQ(model.Palette[0], KelColor(9, 0, 0, 0));
  // Material byte 1 selects the only material, whose missing parameters were filled in on loading.
  // Byte 2 points past the list, and the colors added to the palette have no material, so both
  // give null.
  EXPECT_EQ(model.FindMaterial(1)->GetValue(RenderMaterial::Tint), 0.5f);
  EXPECT_EQ(model.FindMaterial(2), nullptr);
  EXPECT_EQ(model.FindMaterial(200), nullptr);
  model.RenderMesh(scene->Sun);
  // Two separate cubes would have 12 faces; these touch, and the two faces between them are left
  // out.
  EXPECT_EQ(model.GetMeshBuilder()->NumQuads, 10);
}

// Routes storage calls to a temporary folder and supplies a scene with a noisy model. The lambda
// holds a pointer to this fixture, so the destructor resets the services before the members go
// away. The folder must be declared before the storage, which takes its path.
class StoredModelFile : public testing::Test {
 protected:
  StoredModelFile() {
    StorageServices::GetManager = [this] { return &storage; };
    scene.SetModel(std::make_shared<BlockModel>(Testing::MakeNoise({37, 20, 11}, 0.3, 1)), true);
  }
  ~StoredModelFile() override { StorageServices::Reset(); }

  Testing::TempFolder folder;
  SimpleStorageManager storage{folder.GetPath().string()};
  BlockScene scene;
};

TEST_F(StoredModelFile, ASaveIncludesPendingEditsAndLeavesNoTextBehind) {
  // Clearing the cell first makes the pending 7 a real change, whatever value the noise put there.
  // The save must apply the edit before it encodes the cells.
  scene.Model->Blocks[{1, 2, 3}] = 0;
  scene.Model->UpdateBlock(1, 2, 3, 7);
  scene.SaveXml("a.omb");
  EXPECT_FALSE(scene.Model->BlockDataRLE);

  const auto loaded = BlockScene::LoadFromXml("a.omb");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Model->GetBlock(1, 2, 3), 7);
  EXPECT_EQ(loaded->Model->Blocks, scene.Model->Blocks);
  EXPECT_FALSE(loaded->Model->BlockDataRLE);
  EXPECT_FALSE(BlockScene::LoadFromXml("missing.omb"));
}

TEST_F(StoredModelFile, AFailedSaveKeepsTheOldFileAndClearsTheText) {
  scene.SaveXml("a.omb");
  const std::string before = Testing::ReadFile(folder / "a.omb");

  // No enumerator has the value 9, so there is no name to write and the save throws part way. The
  // old file must survive byte for byte.
  scene.GroundType = static_cast<EGroundType>(9);
  EXPECT_THROW(scene.SaveXml("a.omb"), XmlError);
  EXPECT_EQ(Testing::ReadFile(folder / "a.omb"), before);
  EXPECT_FALSE(scene.Model->BlockDataRLE);
}

TEST_F(StoredModelFile, ContentIsReadLikeStorage) {
  EXPECT_FALSE(BlockScene::LoadFromContentXml("Sample.omb"));
  // Until this is set there is no content to open and the load above gives an empty result. Each
  // call hands its caller a fresh stream over the scene's current text.
  StorageServices::OpenContent = [&](std::string_view) {
    return std::make_unique<MemoryStream>(scene.ToXml());
  };
  const auto loaded = BlockScene::LoadFromContentXml("Sample.omb");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Model->Blocks, scene.Model->Blocks);
}

}  // namespace
}  // namespace Quendra
