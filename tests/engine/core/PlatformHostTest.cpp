/*
 * Checks the host that stands between a game and the device: start-up failures, focus, exit, the
 * reset at the end of a run, the on-screen keyboard, drawing, store pages and exports. The tests
 * start a game, or once a bare host, through the fixture and feed in events through the device or
 * the text prompt. Step then runs the frames in which the host passes these on. Results are read
 * from the captured picture, the logged errors, the submitted meshes or the calls a ScriptedState
 * wrote down.
 */
#include <gmock/gmock.h>

#include "engine/core/KelGame2D.h"
#include "engine/core/ResetHook.h"
#include "engine/core/ScriptedState.h"
#include "engine/core/SmallContent.h"
#include "engine/core/scene/KelScene2D.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "host/Graphics.h"
#include "host/TextPrompt.h"

namespace Testing {
namespace {

using namespace Kelvane;
using testing::ElementsAre;
using testing::HasSubstr;

using PlatformHostTest = SmallContentFixture;

// Lives outside any game, so it would keep its image alive after a run if the hook below did not
// let go of it.
std::shared_ptr<KelImage> staticImage;
const ResetHook resetStaticImage([] { staticImage.reset(); });

// Throws in two separate stages of the start. The base LoadContent runs first, so the default
// content is there when the second failure comes.
struct FailingGame : KelGame3D {
  using KelGame3D::KelGame3D;
  void InitializeStorageManager() override { throw std::runtime_error("no disk"); }
  void LoadContent() override {
    KelGame3D::LoadContent();
    throw std::runtime_error("no art");
  }
};

// Writes down the control and exit events in the order in which they arrive.
struct WatchingGame : KelGame3D {
  using KelGame3D::KelGame3D;
  void LostControl() override { Events += "lost "; }
  void RegainedControl() override { Events += "regained "; }
  void Exiting() override { Events += "exiting "; }
  std::string Events;
};

// Has a second UI, set in the constructor so that it is there from the first frame. Its backdrop
// paints a single pixel, which leaves the background colour visible beside it.
struct TwoScreenGame : KelGame3D {
  struct Backdrop : UIElement {
    void DrawContents() override {
      Instance->GetGameHost().DrawImage(Instance->GetSingleWhitePixelImage(), 5, 5, 0,
                                        KelColor::Red);
    }
  };

  TwoScreenGame(int width, int height) : KelGame3D(width, height) {
    SetSecondaryUI(std::make_shared<KelUI>(0, 0, width, height));
    GetSecondaryUI()->SetRootUIElement(std::make_shared<Backdrop>());
  }
};

TEST_F(PlatformHostTest, FailuresAtStartUpAreLoggedAndTheRunGoesOn) {
  // A bare host has no game to create, so its start fails with a logged error, and the frame after
  // it must still run.
  StartHost<PlatformHost>();
  Step();
  EXPECT_THAT(GetDevice().TakeErrors(), ElementsAre(HasSubstr("Initialize must be overridden")));

  KelGame& game = StartGame<FailingGame>();
  Step();
  // The storage failure does not keep LoadContent from being called, so both errors appear, in the
  // order of the stages.
  EXPECT_THAT(GetDevice().TakeErrors(), ElementsAre("** KelGame Initialize failed with: no disk",
                                                    "** KelGame LoadContent failed with: no art"));
  EXPECT_GT(game.GetTotalSecondsElapsed(), 0);
}

TEST_F(PlatformHostTest, PassesOnPausesFocusAndOneExit) {
  auto& game = StartGame<WatchingGame>();
  // These four changes give three events: one loss and two gains of control. A game must therefore
  // cope with a gain that no loss came before.
  GetDevice().SetPaused(true);
  GetDevice().SetPaused(false);
  GetDevice().SetFocus(false);
  GetDevice().SetFocus(true);
  game.Exit();
  Step(2);
  // Neither a second Exit nor the closing of the device may call Exiting again.
  game.Exit();
  GetDevice().Quit();
  EXPECT_EQ(game.Events, "lost regained regained exiting ");
}

TEST_F(PlatformHostTest, AnExitSceneIsLoadedInPlaceOfQuitting) {
  KelGame& game = StartGame();
  PlatformHost::ExitScene = "Menu";
  game.Exit();
  // The level is asked for within Exit itself; no frame has to pass.
  EXPECT_EQ(Host::Device::Get().RequestedLevel, "Menu");
}

TEST_F(PlatformHostTest, TheEndOfARunReleasesAndResetsEverything) {
  KelGame& game = StartGame<KelGame2D>();
  staticImage = game.AddImage("Sheet");
  // The image is drawn before the run ends, so whatever the drawing keeps of its texture has to be
  // released as well.
  ScriptedState::AddCurrent()->OnDrawImmediate = [&] {
    GetHost().DrawImage(staticImage, 0, 0, 0, KelColor::White);
  };
  KelGame::WebsiteURL = "https://example.org/other";
  Step();
  // Weak pointers, taken while the game still exists, watch the textures without keeping them
  // alive.
  const std::weak_ptr<Host::Texture> textures[] = {staticImage->GetTexture(),
                                                   game.GetSingleWhitePixelImage()->GetTexture()};
  StopGame();

  for (const auto& texture : textures) EXPECT_TRUE(texture.expired());
  // Statics outlive a game, so each run has to put them back, or the next one would start with the
  // values left here.
  EXPECT_FALSE(KelGame::Instance || KelGame2D::Instance || KelGame::InputManager);
  EXPECT_EQ(KelGame::WebsiteURL, Publisher::WebsiteURL);
  EXPECT_EQ(KelUI::DefaultScale, 1);
  EXPECT_EQ(AppStore::StoreType, EAppStore::None);
}

TEST_F(PlatformHostTest, WhileTheKeyboardIsOpenTheGameIsDrawnButNotUpdated) {
  KelGame& game = StartGame();
  ScriptedState::Calls calls;
  ScriptedState::AddCurrent(&calls);
  const auto note = [&](const std::string& text, const std::any& data) {
    // The data comes back as it was passed to GetKeyboardInput. A string literal is stored in
    // std::any as const char*, so the cast must name exactly that type.
    calls.push_back(text + std::any_cast<const char*>(data));
  };
  game.GetKeyboardInput("Name", "", "old", note, "!");
  calls.clear();
  Step();
  // State.Update is missing while the keyboard is open. The exchange also empties the list for the
  // next check.
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("State.Draw3D", "State.DrawImages",
                                                    "State.DrawImmediate", "State.PostDraw"));

  Host::TextPrompt::Get().Accept();
  Step();
  // The answer is handed over at the start of the frame, before the update, as the text "old" with
  // the data "!" behind it.
  EXPECT_THAT(std::span(calls).first(2), ElementsAre("old!", "State.Update"));

  game.GetKeyboardInput("Name", "", "old", note, "!");
  Host::TextPrompt::Get().Cancel();
  calls.clear();
  Step();
  // After a cancel the frame begins with the update; no text comes before it.
  EXPECT_EQ(calls.at(0), "State.Update");
}

TEST_F(PlatformHostTest, AKeyboardCallbackRunsOnceEvenIfItAsksAgainOrThrows) {
  KelGame& game = StartGame();
  std::vector<std::string> answers;
  // The first callback opens another keyboard before it notes its own answer, and the second one
  // throws after noting its answer. Neither may run twice.
  game.GetKeyboardInput("", "", "", [&](const std::string& first, const std::any&) {
    game.GetKeyboardInput("", "", "", [&](const std::string& second, const std::any&) {
      answers.push_back(second);
      throw std::runtime_error("bad name");
    });
    answers.push_back(first);
  });
  GetDevice().AnswerPrompt("one");
  GetDevice().AnswerPrompt("two");
  // Taken after both answers, so that a later time proves the game updates again in spite of the
  // exception.
  const double seconds = game.GetTotalSecondsElapsed();
  Step(3);
  EXPECT_THAT(answers, ElementsAre("one", "two"));
  EXPECT_THAT(GetDevice().TakeErrors(), ElementsAre(HasSubstr("bad name")));
  EXPECT_GT(game.GetTotalSecondsElapsed(), seconds);
}

TEST_F(PlatformHostTest, TheFrameInWhichTheKeyboardClosesUpdatesTheGameEvenIfItOpensAgain) {
  KelGame& game = StartGame();
  ScriptedState::Calls calls;
  ScriptedState::AddCurrent(&calls);
  // Opens the second keyboard from within the first one's callback, which is before the update of
  // the same frame.
  const auto askAgain = [&](const std::string& text, const std::any&) {
    calls.push_back(text);
    game.GetKeyboardInput("", "", "second", [](const std::string&, const std::any&) {}, {});
  };
  game.GetKeyboardInput("", "", "first", askAgain, {});
  Host::TextPrompt::Get().Accept();
  calls.clear();
  Step();
  // The update still comes, though a keyboard is open again by then. Otherwise a game that asks
  // over and over would never update.
  EXPECT_THAT(std::span(calls).first(2), ElementsAre("first", "State.Update"));
  calls.clear();
  Step();
  EXPECT_EQ(calls.at(0), "State.Draw3D") << "the second keyboard is open";
}

TEST_F(PlatformHostTest, AScissorCutsTheSceneWithoutMovingItForOneFrame) {
  KelGame2D& game = StartGame<KelGame2D>();
  game.BackgroundColor = KelColor::Blue;
  const auto scene = game.GetScene();
  ScriptedState::AddCurrent()->OnDrawImages = [&] {
    // Green fills the screen at depth 1, and the red square of 10 × 10 lies in front of it at
    // depth 0.
    scene->DrawRectangle({0, 0, 200, 100}, 1, KelColor::Green);
    scene->DrawRectangle({20, 30, 10, 10}, 0, KelColor::Red);
  };
  // Takes the number of pixels the scissor leaves to the scene; the rest must be background blue.
  // The red count of 100 and the square's two opposite corners show that it is neither cut nor
  // moved.
  const auto expectPicture = [&](int scenePixels) {
    const Screenshot picture = GetDevice().Capture();
    EXPECT_EQ(picture.Count({255, 0, 0, 255}), 100);
    EXPECT_EQ(picture.Count({0, 0, 255, 255}), 200 * 100 - scenePixels);
    EXPECT_EQ(PixelAt(20, 30), KelColor::Red);
    EXPECT_EQ(PixelAt(29, 39), KelColor::Red);
  };

  scene->ScissorEnabled = true;
  // Both rectangles reach beyond the screen and count only as far as they lie on it. The first
  // spans x from -10 to 50, which leaves 50 × 25; the second starts at (10, 20), which leaves 190
  // × 80. The red square lies inside both.
  for (const auto& [scissor, pixels] :
       {std::pair{Rectangle(-10, 25, 60, 25), 50 * 25}, {Rectangle(10, 20, 500, 500), 190 * 80}}) {
    scene->ScissorRectangle = scissor;
    Step();
    expectPicture(pixels);
  }

  // This one starts at x = 300, right of the 200 pixels of the screen, so nothing of the scene is
  // left.
  scene->ScissorRectangle = {300, 0, 10, 10};
  Step();
  EXPECT_EQ(GetDevice().Capture().Count({0, 0, 255, 255}), 200 * 100);

  scene->ScissorEnabled = false;
  Step();
  // Without the scissor the scene covers the whole screen again, so no blue is expected.
  expectPicture(200 * 100);
  EXPECT_FALSE(Host::Graphics::Get().FindCamera("Screen Clear Camera"));

  game.BackgroundColor = KelColor::Transparent;
  Step();
  // A transparent background means that the main camera does not clear the screen at all.
  EXPECT_EQ(Host::Graphics::Get().GetMainCamera().Clear, Host::ClearMode::Nothing);
}

TEST_F(PlatformHostTest, ASpriteShowsOnlyItsOwnTexelsOnAScreenOfAnySize) {
  // A sheet of 4 × 4 whose top-left quarter is red and the rest blue; the sprite is that quarter.
  const auto sheet = std::make_shared<KelImage>(4, 4);
  std::vector<KelColor> pixels(16, KelColor::Blue);
  // The pixels go row by row, four to a row, so these are the first two of the first two rows.
  for (const int i : {0, 1, 4, 5}) pixels[i] = KelColor::Red;
  sheet->SetData(std::span<const KelColor>(pixels));

  // An odd size puts the middle of the screen on half a pixel, as 201 / 2 = 100.5. A sprite placed
  // from there without care would take in the blue texels beside it.
  for (const auto& [width, height] : {std::pair{200, 100}, {201, 100}, {200, 101}, {201, 101}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    // The options are read when a game starts, so each size needs a run of its own.
    Options.Width = width;
    Options.Height = height;
    KelGame2D& game = StartGame<KelGame2D>();
    game.BackgroundColor = KelColor::Black;
    ScriptedState::AddCurrent()->OnDrawImages = [&] {
      game.GetScene()->DrawImage(sheet, 20, 30, 0, {0, 0, 2, 2}, KelColor::White, 1,
                                 SpriteEffects::None);
    };
    Step();
    const Screenshot picture = GetDevice().Capture();
    EXPECT_EQ(picture.Count({255, 0, 0, 255}), 2 * 2);
    EXPECT_EQ(picture.Count({0, 0, 255, 255}), 0) << "no texel of the neighbours shows";
    EXPECT_EQ(PixelAt(20, 30), KelColor::Red);
    EXPECT_EQ(PixelAt(21, 31), KelColor::Red);
  }
}

TEST_F(PlatformHostTest, ASecondaryUIHasACameraOfItsOwn) {
  StartGame<TwoScreenGame>();
  GetHost().SetSecondaryUIBackgroundColor(KelColor::Green);
  Step();
  EXPECT_EQ(PixelAt(5, 5), KelColor::Red);
  // The backdrop covers only (5, 5), so the pixel beside it shows the colour set through the host.
  EXPECT_EQ(PixelAt(6, 6), KelColor::Green);
}

TEST_F(PlatformHostTest, EachQuadOfAFrameKeepsItsOwnCorners) {
  StartGame();
  auto& graphics = Host::Graphics::Get();
  const auto material = graphics.FindMaterial("TextureMaterial");
  // The quads are drawn outside a frame, and the submissions are read without a Step.
  GetHost().DrawFullscreenQuad(*material, 8);
  // The rectangle runs from (10, 20) to (110, 70). Divided by 200 × 100, its UVs run from (0.05,
  // 0.2) to (0.55, 0.7).
  GetHost().DrawQuad({10, 20, 100, 50}, 200, 100, *material, 8);
  GetHost().DrawFullscreenQuad(*material, 8);

  const auto& drawn = graphics.GetSubmissions();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].Mesh->GetPositions().Values[1], Vector3(200, 100, 0));
  EXPECT_THAT(drawn[2].Mesh->GetPositions().Values,
              ElementsAre(Vector3(10, 70, 0), Vector3(110, 70, 0), Vector3(110, 20, 0),
                          Vector3(10, 20, 0)));
  EXPECT_THAT(drawn[2].Mesh->GetUVs().Values,
              ElementsAre(Vector2(0.05f, 0.7f), Vector2(0.55f, 0.7f), Vector2(0.55f, 0.2f),
                          Vector2(0.05f, 0.2f)));
}

TEST_F(PlatformHostTest, StorePagesDependOnTheStore) {
  KelGame& game = StartGame();
  // The space shows that the id is escaped, as %20, before it goes into an address.
  AppStore::AppID = "my app";
  AppStore::StoreType = EAppStore::Steam;
  game.RateGame();
  game.ShowCompanyInStore();
  AppStore::StoreType = EAppStore::GooglePlay;
  game.RateGame();
  AppStore::StoreType = EAppStore::AmazonBox;
  game.ShowCompanyInStore();
  // The two calls made for Steam open just one page between them, the website; the other two
  // stores get pages with the app's id.
  EXPECT_THAT(GetDevice().GetOpened(), ElementsAre(KelGame::WebsiteURL, HasSubstr("my%20app"),
                                                   testing::EndsWith("my%20app&showAll=1")));
}

TEST_F(PlatformHostTest, ExportsAreWrittenOrReportTheirError) {
  StartGame();
  PlatformHost& host = GetHost();
  const auto bytes = PlatformHost::StringToUTF8ByteArray("blocks");
  // An empty result means success; a failure is returned and not thrown.
  EXPECT_EQ(host.ExportData(bytes, "Model.vox"), std::nullopt);
  EXPECT_EQ(ReadFile(host.ExportDataPath() + "/Model.vox"), "blocks");

  // A name that leads out of the export folder is refused, and nothing is written beside the
  // folder.
  EXPECT_NE(host.ExportData(bytes, "../Model.vox"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(DataFolder / "Model.vox"));
  // The folder has to go before a file can take its place. With a file there, nothing can be
  // created below it, and the export must report that.
  std::filesystem::remove_all(host.ExportDataPath());
  WriteFile(host.ExportDataPath(), "a file in the folder's place");
  EXPECT_NE(host.ExportData(bytes, "Model.vox"), std::nullopt);
}

}  // namespace
}  // namespace Testing
