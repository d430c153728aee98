// The first start, and the samples that every start puts back.

#include <gmock/gmock.h>

#include <filesystem>
#include <vector>

#include "editor/files/AutoSave.h"
#include "editor/files/FilesFixture.h"
#include "editor/files/SampleFolder.h"
#include "editor/screen/Ravadove.h"
#include "host/KeyCode.h"
#include "platform/system/Desktop.h"

namespace Testing {
namespace {

using namespace Carvex;
namespace fs = std::filesystem;

constexpr int kSampleCount = 30;

class SampleInstallTest : public FilesFixture {
 protected:
  SampleInstallTest() { WithSamples = true; }

  /// The samples of the content, by their path inside the sample folder: those of every device.
  static std::vector<fs::path> GetShippedSamples() {
    const fs::path shipped = fs::path(Kelvane::Platform::GetContentFolder()) / "SampleModels";
    std::vector<fs::path> samples;
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
      if (entry.is_regular_file()) samples.push_back(fs::relative(entry.path(), shipped));
    }
    return samples;
  }

  fs::path Installed(const fs::path& sample) const { return DataPath(SampleFolder) / sample; }

  int CountInstalled() const {
    int count = 0;
    for (const fs::path& sample : GetShippedSamples()) count += fs::exists(Installed(sample));
    return count;
  }

  void DismissWelcome() {
    ASSERT_TRUE(ShowsText("Welcome to Ombrin!"));
    PressAction("ContinueOrBack");
    PressAction("ContinueOrBack");
  }
};

TEST_F(SampleInstallTest, TheFirstStartCopiesOneSampleAFrame) {
  Launch();
  // Nothing is copied while the welcome is open.
  Step(5);
  EXPECT_EQ(CountInstalled(), 0);

  DismissWelcome();
  int installed = CountInstalled();
  for (int frame = 0; frame < kSampleCount + 5; ++frame) {
    Step();
    const int now = CountInstalled();
    EXPECT_LE(now - installed, 1) << "frame " << frame;
    installed = now;
  }
  EXPECT_EQ(installed, kSampleCount);

  for (const char* folder :
       {"Models", "Palettes", "Models/SampleModels/Scenes", "Models/SampleModels/Characters",
        "Models/SampleModels/Pellwick/Scenes", "Models/SampleModels/Pellwick/Characters",
        "Models/SampleModels/Pellwick/Vehicles"}) {
    EXPECT_TRUE(fs::is_directory(DataPath(folder))) << folder;
  }
  const fs::path shipped = fs::path(Kelvane::Platform::GetContentFolder()) / "SampleModels";
  // The content also has the handheld console's older samples, which stay behind.
  for (const fs::path& sample : GetShippedSamples()) {
    if (!fs::exists(Installed(sample))) continue;
    EXPECT_EQ(ReadFile(Installed(sample)), ReadFile(shipped / sample)) << sample;
  }
  EXPECT_FALSE(fs::exists(Installed("Scenes/Dots.omb")));
  EXPECT_TRUE(GetEditor().LoadModel("Models/SampleModels/Scenes/FishTales"));
}

TEST_F(SampleInstallTest, ALaterStartPutsBackOnlyWhatIsMissing) {
  StartEditor();
  ASSERT_EQ(CountInstalled(), kSampleCount);
  StopGame();
  fs::remove(Installed("Characters/Dog.omb"));
  WriteFile(Installed("Scenes/DotsV2.omb"), "the user's own");

  StartEditor();
  EXPECT_EQ(CountInstalled(), kSampleCount);
  EXPECT_NE(ReadFile(Installed("Characters/Dog.omb")), "");
  EXPECT_EQ(ReadFile(Installed("Scenes/DotsV2.omb")), "the user's own");
}

TEST_F(SampleInstallTest, ACopyThatFailsLeavesNoFileAndIsMadeNextTime) {
  Launch();
  FailingStorage& storage = InstallFailingStorage();
  storage.Failure = EWriteFailure::MidWrite;
  DismissWelcome();
  Step(kSampleCount + 5);
  EXPECT_TRUE(fs::is_directory(DataPath("Models/SampleModels/Pellwick/Vehicles")));
  EXPECT_EQ(CountInstalled(), 0);
  StopGame();

  StartEditor();
  EXPECT_EQ(CountInstalled(), kSampleCount);
}

TEST_F(SampleInstallTest, AStorageThatRefusesWritesIsReportedOnceAndTheEditorStarts) {
  // A file where the models' folder belongs refuses even a user who may write anywhere.
  WriteFile(DataPath("Models"), "");
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey);
    WriteScene(AutoSave::FileName, *MakeScene({3, 3, 3}, Kelvane::KelColor(1, 2, 3)));
    Launch();
    DismissWelcome();
    Step(3);
    ASSERT_TRUE(ShowsText("An error occured while trying to access the file system:"));
    if (byKey) {
      PressKey(Kelvane::Host::KeyCode::Escape);
    } else {
      TapButton("Continue");
    }
    Step(kSampleCount + 5);
    // The start goes on as after a finished installation.
    EXPECT_EQ(GetPopupCount(), 1);
    EXPECT_TRUE(ShowsText("An auto-saved model exists. Do you want to load it?"));
    TapButton("No");
    EXPECT_EQ(GetPopupCount(), 0);

    // Editing goes on, and a save into the folder has its own error, which does not start the
    // installation again.
    NewModel({4, 4, 4});
    TapAlone(FloorPoint(1, 1));
    EXPECT_EQ(CountBlocks(), 1);
    PressAction("DiskSave");
    EXPECT_TRUE(ShowsText("Could not read the folder"));
    TapButton("Continue");
    Step(5);
    EXPECT_EQ(GetCurrentStateName(), Ravadove::StateName);
    EXPECT_EQ(GetPopupCount(), 0);
    TapAlone(FloorPoint(2, 1));
    EXPECT_EQ(CountBlocks(), 2);
    StopGame();
  }

  // The next start tries again.
  fs::remove(DataPath("Models"));
  StartEditor();
  EXPECT_EQ(CountInstalled(), kSampleCount);
}

}  // namespace
}  // namespace Testing
