// The first start, and the samples that every start puts back.

#include <gmock/gmock.h>

#include <filesystem>
#include <vector>

#include "editor/files/FilesFixture.h"
#include "editor/files/SampleFolder.h"
#include "editor/screen/Ravadove.h"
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

TEST_F(SampleInstallTest, AStorageErrorIsShownAndTheInstallationStartsAgain) {
  // A file where the models' folder belongs.
  WriteFile(DataPath("Models"), "");
  Launch();
  DismissWelcome();
  Step(3);
  EXPECT_TRUE(ShowsText("An error occured while trying to access the file system:"));
  EXPECT_EQ(CountInstalled(), 0);

  fs::remove(DataPath("Models"));
  TapButton("Continue");
  Step(kSampleCount + 5);
  EXPECT_EQ(CountInstalled(), kSampleCount);
  EXPECT_EQ(GetPopupCount(), 0);
}

}  // namespace
}  // namespace Testing
