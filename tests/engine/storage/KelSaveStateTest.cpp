/*
 * Checks saved settings through KelSaveState's static functions and through separate back ends for
 * storage, plain files, content and the device's own store. Set calls change memory only, Save
 * writes it out and Load replaces it with what was stored. In the text format an entry takes two
 * lines, first a type letter joined to the name and then the value.
 */
#include "engine/storage/KelSaveState.h"
#include "engine/storage/MemoryStream.h"
#include "engine/storage/PlatformKelSaveState.h"
#include "engine/storage/StorageFixture.h"
#include "engine/storage/StreamKelSaveState.h"
#include "host/Device.h"
#include "host/Runtime.h"

namespace Kelvane {
namespace {

using SettingsTest = Testing::StorageFixture;

TEST_F(SettingsTest, SurviveARestartInTheOrderTheyWereAdded) {
  KelSaveState::SetInt("Volume", 1);
  KelSaveState::SetBool("Music", true);
  KelSaveState::SetString("Nothing", std::nullopt);
  KelSaveState::SetString("Name", " Zoë");
  KelSaveState::SetString("Empty", "");
  // Setting a name again replaces its type and value but keeps its place, so FVolume still comes
  // first. The null string is left out of the file, unlike the empty one.
  KelSaveState::SetFloat("Volume", 0.7f);
  KelSaveState::Save();
  EXPECT_EQ(Load("PlayerPrefs"), "FVolume\n0.7\nIMusic\n1\nSName\n Zoë\nSEmpty\n\n");

  KelSaveState::Reset();
  KelSaveState::SetBool("Unsaved", true);
  KelSaveState::Load();
  EXPECT_EQ(KelSaveState::GetFloat("Volume"), 0.7f);
  EXPECT_TRUE(KelSaveState::GetBool("Music"));
  EXPECT_EQ(KelSaveState::GetString("Name"), " Zoë");
  EXPECT_EQ(KelSaveState::GetString("Empty"), "");
  EXPECT_FALSE(KelSaveState::HasKey("Unsaved"));

  KelSaveState::DeleteSaveData();
  EXPECT_FALSE(storage.FileExists("PlayerPrefs"));
  // Deleting removes the file and leaves the values in memory.
  EXPECT_TRUE(KelSaveState::HasKey("Music"));
}

TEST_F(SettingsTest, ReadsAreTyped) {
  KelSaveState::SetInt("Two", 2);
  // The default serves missing names only. A bool is stored as an integer, and a stored 2 does not
  // read as true.
  EXPECT_FALSE(KelSaveState::GetBool("Two", true));
  EXPECT_TRUE(KelSaveState::GetBool("Missing", true));
  EXPECT_THROW(KelSaveState::GetFloat("Two"), std::invalid_argument);
  EXPECT_THROW(KelSaveState::GetInt("Missing"), std::out_of_range);
  int value = 0;
  EXPECT_TRUE(KelSaveState::TryGetInt("Two", value));
  EXPECT_FALSE(KelSaveState::TryGetInt("Missing", value));
  EXPECT_EQ(value, 2);
}

TEST_F(SettingsTest, LineBreaksAreRefused) {
  EXPECT_THROW(KelSaveState::SetBool("a\nb", true), std::invalid_argument);
  // Written out, this value would break into two lines, and "Ib" would read back as the name line
  // of another entry.
  EXPECT_THROW(KelSaveState::SetString("a", "x\rIb"), std::invalid_argument);
  KelSaveState::Save();
  EXPECT_EQ(Load("PlayerPrefs"), "");
}

TEST_F(SettingsTest, ADamagedFileKeepsWhatCameBeforeTheDamage) {
  for (const std::string damage : {"Ib", "Fb\nmany\nIb\n1", "\n\nIb\n1"}) {
    // The good part mixes all three line endings, starts with a byte order mark, has an entry of
    // unknown type that is skipped, and pads the 5 with spaces. Reading stops at the damage, so
    // even a well-formed "b" after it is lost.
    Save("PlayerPrefs", "\xEF\xBB\xBFXskipped\r\n?\rIa\r\n 5 \n" + damage);
    KelSaveState::Load();
    EXPECT_EQ(KelSaveState::GetInt("a"), 5) << damage;
    EXPECT_FALSE(KelSaveState::HasKey("b")) << damage;
  }
  Save("PlayerPrefs", "Slast\n");
  KelSaveState::Load();
  EXPECT_EQ(KelSaveState::GetString("last"), std::nullopt);
}

TEST_F(SettingsTest, OnlyThePlainFileBackEndReportsAFailedSave) {
  StorageKelSaveState inStorage;
  inStorage.SavePrefix = "later/";
  // The folder "later" does not exist yet, so both saves fail, but this back end keeps quiet about
  // it.
  EXPECT_NO_THROW(inStorage.Save());

  FileKelSaveState inFile;
  inFile.SaveFileName = folder / "later/PlayerPrefs";
  EXPECT_NO_THROW(inFile.Load());
  EXPECT_THROW(inFile.Save(), std::system_error);

  storage.CreateDirectory("later");
  inFile.SetInt("a", 3);
  inFile.Save();
  // Both back ends share one format and end at the same path, so one reads what the other wrote.
  inStorage.Load();
  EXPECT_EQ(inStorage.GetInt("a"), 3);
}

TEST_F(SettingsTest, CanComeFromContent) {
  StorageServices::OpenContent = [](std::string_view path) {
    // The stream holds the requested path as its value, which shows what name the back end asked
    // for.
    return std::make_unique<MemoryStream>("Spath\n" + std::string(path));
  };
  const auto content = std::make_shared<ContentKelSaveState>();
  content->SaveFileName = "Defaults";
  KelSaveState::SetCurrentSaveState(content);
  KelSaveState::Load();
  EXPECT_EQ(KelSaveState::GetString("path"), "Defaults");
}

TEST_F(SettingsTest, CanLiveInTheDevicesOwnStore) {
  PlatformKelSaveState settings;
  Host::Device::Get().DataFolder = folder.GetPath();
  settings.SetBool("Music", true);
  settings.Save();

  Host::Reset();
  Host::Device::Get().DataFolder = folder.GetPath();
  EXPECT_TRUE(settings.GetBool("Music"));
  EXPECT_EQ(settings.GetString("Missing"), "");
  // The fixture does not reset the host, so the test must, or later tests would inherit this data
  // folder.
  Host::Reset();
}

}  // namespace
}  // namespace Kelvane
