/*
 * Checks SimpleStorageManager on real folders, first with plain names and then with a table that
 * stores files under numbers. The plain tests cover listing, deleting, renaming and the sweep that
 * removes temporary files left by saves that never finished. The sweep tests set up leftovers of
 * ended, running and current processes, then compare the number removed with what remains on disk.
 * The numbered tests load the table before making any file, and from then on names are translated
 * on the way to the disk and back. Storage hooks simulate refused or counted space.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/storage/FileStream.h"
#include "engine/storage/SaveData.h"
#include "engine/storage/SimpleStorageManager.h"
#include "engine/storage/StorageFixture.h"
#include "engine/storage/StorageManager.h"
#include "support/Processes.h"
#include "support/storage/CountedHandle.h"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using Testing::ReadFile;
using Testing::WriteFile;
using StorageTest = Testing::StorageFixture;
namespace fs = std::filesystem;

TEST_F(StorageTest, SanitisesByCharacterAndStore) {
  // The explicit length of 12 bytes keeps the text after the NUL, which would otherwise end the
  // string.
  EXPECT_EQ(storage.SanitizeFilename(std::string("a/b\0 #é.omb", 12)), "a_b_ #é.omb");
  // The limit is 80 characters, not bytes: 79 letters and one "é" stay, although they take 81
  // bytes.
  EXPECT_EQ(storage.SanitizeFilename(std::string(79, 'a') + "éé"), std::string(79, 'a') + "é");
  AppStore::StoreType = EAppStore::WiiU;
  EXPECT_EQ(storage.SanitizeFilename("My mödel-#2.omb"), "My m_del-_2_omb");
}

TEST_F(StorageTest, ListsFilesAndFoldersApart) {
  storage.CreateDirectory("m/sub.vox/deep");
  Save("m/b.vox", "");
  Save("m/a.omb", "");
  EXPECT_THAT(storage.GetFileNames("m"), ElementsAre("a.omb", "b.vox"));
  EXPECT_THAT(storage.GetFileNames("m", "*.vox"), ElementsAre("b.vox"));
  EXPECT_THAT(storage.GetDirectoryNames("m"), ElementsAre("sub.vox"));
  EXPECT_THROW(storage.GetFileNames("gone"), std::system_error);
  EXPECT_FALSE(storage.FileExists("m"));
  EXPECT_FALSE(storage.DirectoryExists("m/a.omb"));
  // Such a name is too long for the file system, and the answer is a plain no rather than an
  // exception.
  EXPECT_FALSE(storage.FileExists(std::string(5000, 'x')));
}

TEST_F(StorageTest, DeletesOnlyWhatWasAskedFor) {
  WriteFile(folder / "m/a", "");
  WriteFile(folder / "m/.unfinished-save-12-0", "left by a crash");
  EXPECT_THROW(storage.DeleteDirectory("m"), std::system_error);
  EXPECT_THROW(storage.DeleteDirectory("m/a"), std::system_error);
  EXPECT_THROW(storage.DeleteFile("gone/a"), std::system_error);
  storage.DeleteFile("m/a");
  // Deleting a file that is already gone succeeds as long as its folder exists, whereas "gone/a"
  // above throws.
  storage.DeleteFile("m/a");
  EXPECT_THROW(storage.DeleteFile("m"), std::system_error);
  // Works although the unfinished save is still inside, since such leftovers do not make a folder
  // count as full.
  storage.DeleteDirectory("m");
  EXPECT_THAT(NamesOnDisk(), ElementsAre());
  EXPECT_THROW(storage.DeleteDirectory("m"), std::system_error);
}

TEST_F(StorageTest, RemovesTheUnfinishedSavesOfEndedProcessesOnly) {
  // Must live through the sweep, so that its process id belongs to a running process.
  const Testing::RunningProcess other;
  const std::string ended = ".unfinished-save-" + std::to_string(Testing::ExitedProcessId());
  const std::string running = ".unfinished-save-" + std::to_string(other.GetId());
  // Besides an ordinary file and a running process's save, these are near misses: no counter, a
  // counter that is not a number, and process id 0.
  const std::string kept[] = {"Models/a.omb", "Models/" + running + "-0", ended, ended + "-x",
                              ".unfinished-save-0-1"};
  for (const std::string& name : kept) WriteFile(folder / name, "");
  WriteFile(folder / (ended + "-0"), "");
  WriteFile(folder / "Models/Scenes/deep" / (ended + "-12"), "");

  EXPECT_EQ(storage.RemoveUnfinishedSaves(), 2);
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_FALSE(fs::exists(folder / (ended + "-0")));
  EXPECT_TRUE(fs::is_empty(folder / "Models/Scenes/deep"));
}

/// The leftovers of saves in the folder, by name.
std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (FileStream::IsTemporaryName(name)) names.push_back(name);
  }
  return names;
}

TEST_F(StorageTest, RemovesWhatAnEarlierRunWithThisProcessIdLeftButNotWhatItIsWriting) {
  // Far beyond the number of this process's own saves, so these were made by an earlier run.
  const std::string earlier = ".unfinished-save-" + std::to_string(getpid()) + "-400000000";
  WriteFile(folder / (earlier + "0"), "");
  WriteFile(folder / "Models" / (earlier + "1"), "");
  const auto writing = storage.OpenSaveFile("Models/a.omb", false, true);
  writing->Write("whole");
  ASSERT_EQ(Leftovers(folder / "Models").size(), 2);

  // The count covers the two old leftovers. The save still open carries the same process id but
  // must survive, or the Close below would have nothing to rename.
  EXPECT_EQ(storage.RemoveUnfinishedSaves(), 2);
  writing->Close();
  EXPECT_EQ(Load("Models/a.omb"), "whole");
  EXPECT_THAT(NamesOnDisk(), ElementsAre("Models"));
  EXPECT_THAT(Leftovers(folder / "Models"), ElementsAre());
}

/// Begins a save of each file in a process that then ends at once, as one killed at the rename.
void KillSaves(SimpleStorageManager& storage, std::initializer_list<std::string_view> names) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      for (const std::string_view name : names) {
        // Releasing the stream keeps its destructor from running, which would remove the temporary
        // file that this helper is meant to leave behind.
        storage.OpenSaveFile(name, false, true).release()->Write("half a model");
      }
    } catch (const std::exception&) {
      _exit(1);
    }
    // Leaves without running destructors or exit handlers, because the child holds copies of the
    // parent's test objects and must not clean up after them.
    _exit(0);
  }
  int status = 0;
  // Waiting also reaps the child. Until then its id would still exist, and its leftovers could
  // pass for those of a running process.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(StorageTest, SweepsTheFoldersBehindLinksButFollowsNoLinkFoundThere) {
  const Testing::TempFolder models;
  const Testing::TempFolder palettes;
  const Testing::TempFolder beyond;
  const Testing::RunningProcess other;
  const std::string running = ".unfinished-save-" + std::to_string(other.GetId()) + "-0";
  const std::string ended = ".unfinished-save-" + std::to_string(Testing::ExitedProcessId()) + "-0";
  WriteFile(models / running, "");
  WriteFile(models / "notes.txt", "");
  WriteFile(models / "Sub/b.omb", "");
  WriteFile(palettes / "p.pal", "");
  WriteFile(beyond / ended, "");
  fs::create_directory_symlink(models.GetPath(), folder / "Models");
  fs::create_directory(folder / "Palettes");
  // Replacing a linked file writes the temporary file next to the target, so the sweep has to look
  // in the target's folder to find it.
  fs::create_symlink(palettes / "p.pal", folder / "Palettes/p.pal");
  // This link lies inside a folder that was itself reached by a link, so the sweep must not follow
  // it.
  fs::create_directory_symlink(beyond.GetPath(), models / "further");
  // Loops, back into the storage from inside it and from behind a link.
  fs::create_directory_symlink(folder.GetPath(), folder / "Palettes/loop");
  fs::create_directory_symlink(folder.GetPath(), models / "back");

  KillSaves(storage, {"Models/a.omb", "Models/Sub/b.omb", "Palettes/p.pal", "Models/further/c"});
  ASSERT_EQ(Leftovers(models.GetPath()).size(), 2);
  ASSERT_EQ(Leftovers(palettes.GetPath()).size(), 1);
  ASSERT_EQ(Leftovers(beyond.GetPath()).size(), 2);

  // The three are those for a.omb, Sub/b.omb and p.pal. The running process's file stays, and so
  // do both in "beyond", although their processes have ended.
  EXPECT_EQ(storage.RemoveUnfinishedSaves(), 3);
  EXPECT_THAT(Leftovers(models.GetPath()), ElementsAre(running));
  EXPECT_THAT(Leftovers(models / "Sub"), ElementsAre());
  EXPECT_THAT(Leftovers(palettes.GetPath()), ElementsAre());
  EXPECT_EQ(Leftovers(beyond.GetPath()).size(), 2);
  EXPECT_TRUE(fs::exists(models / "notes.txt"));
  EXPECT_TRUE(fs::exists(palettes / "p.pal"));
}

TEST_F(StorageTest, BehindALinkTheSweepReadsTheNearestFoldersAndStopsAtItsBound) {
  const Testing::TempFolder linked;
  const std::string ended = ".unfinished-save-" + std::to_string(Testing::ExitedProcessId()) + "-0";
  WriteFile(linked / ended, "");
  WriteFile(linked / "far/away" / ended, "");
  // A folder of more entries than the sweep reads there, as a linked home folder would hold.
  fs::create_directory(linked / "crowded");
  // These entries alone use up the bound. Reading nearest folders first, the sweep meets them
  // before far/away, whatever order the directory lists its entries in.
  for (std::int64_t i = 0; i < SimpleStorageManager::MaxEntriesSweptBehindLinks; ++i) {
    std::ofstream(linked / "crowded" / std::to_string(i));
  }
  fs::create_directory_symlink(linked.GetPath(), folder / "Models");
  // Lies just as deep but behind no link, so the bound does not apply and its leftover goes.
  WriteFile(folder / "Palettes/deep/er" / ended, "");

  EXPECT_EQ(storage.RemoveUnfinishedSaves(), 2);
  EXPECT_THAT(Leftovers(linked.GetPath()), ElementsAre());
  EXPECT_THAT(Leftovers(linked / "far/away"), ElementsAre(ended));
  EXPECT_THAT(Leftovers(folder / "Palettes/deep/er"), ElementsAre());
}

TEST_F(StorageTest, RenamesAFolderButNeverOverAnother) {
  WriteFile(folder / "a/file", "text");
  storage.CreateDirectory("b");
  // The target is empty, and a plain POSIX rename would silently replace an empty folder, so the
  // manager has to refuse by itself.
  EXPECT_THROW(storage.RenameDirectory("a", "b"), std::system_error);
  EXPECT_THROW(storage.RenameDirectory("a/file", "c"), std::system_error);
  storage.RenameDirectory("a", "c");
  EXPECT_EQ(Load("c/file"), "text");
}

TEST_F(StorageTest, TheAppsManagerTakesTheStoragePathWhenItIsMade) {
  Save("a", "");
  StorageManager::SetStoragePath(folder.GetPath());
  StorageManager own;
  // Clearing the path afterwards must not move a manager that already exists.
  StorageManager::SetStoragePath("");
  EXPECT_TRUE(own.FileExists("a"));
}

TEST_F(StorageTest, WithoutATableUpdateWritesNothing) {
  storage.CreateDirectory("m");
  storage.SaveNumericFileMap();
  storage.Update(1);
  EXPECT_THAT(NamesOnDisk(), ElementsAre("m"));
}

class NumberedStorageTest : public Testing::StorageFixture {
 protected:
  NumberedStorageTest() {
    // Has to come first, so that the names below get numbers: "Models" becomes 0 and "cat" becomes
    // 1.
    storage.LoadNumericFileMap();
    storage.CreateDirectory("Models");
    Save("Models/cat.omb", "meow");
  }
};

TEST_F(NumberedStorageTest, StoresNumbersAndShowsNames) {
  EXPECT_EQ(ReadFile(folder / "0/1.omb"), "meow");
  storage.RenameDirectory("Models", "Pets v1.2");
  EXPECT_THAT(storage.GetDirectoryNames(""), ElementsAre("Pets v1.2"));
  // The pattern is matched against the shown name. On disk the file is 1.omb, which "c*" would
  // miss.
  EXPECT_THAT(storage.GetFileNames("Pets v1.2", "c*"), ElementsAre("cat.omb"));
  EXPECT_EQ(Load("Pets v1.2/cat.omb"), "meow");
}

TEST_F(NumberedStorageTest, ANumericNameNeverReachesAnotherEntry) {
  // "cat.omb" is stored as 1.omb, so passing this name through unchanged would delete the wrong
  // file. Deleting a name the table lacks does nothing.
  storage.DeleteFile("Models/1.omb");
  EXPECT_THROW(storage.DeleteFile("0/cat.omb"), std::system_error);
  // The name "1" gets a number of its own, so both files exist side by side.
  Save("Models/1.omb", "one");
  EXPECT_EQ(Load("Models/cat.omb"), "meow");
  EXPECT_THAT(storage.GetFileNames("Models"), ElementsAre("1.omb", "cat.omb"));
}

TEST_F(NumberedStorageTest, NamesThatWouldBreakTheTableAreRefused) {
  // Tabs and line breaks separate the table's fields and rows. The second name, written as it is,
  // would add a row that gives 7 to "b".
  for (const char* name : {"a\tb", "a\n7\tb", "a\r", "1\t"}) {
    EXPECT_THROW(Save(name, ""), std::invalid_argument);
    EXPECT_FALSE(storage.FileExists(name));
    EXPECT_FALSE(storage.DirectoryExists(name));
  }
  storage.Update(0);
  EXPECT_EQ(ReadFile(folder / "filenames.dat"), "0\tModels\n1\tcat\n");
}

TEST_F(NumberedStorageTest, ReloadsFromTheTableOrElseItsBackup) {
  storage.Update(0);
  storage.LoadNumericFileMap();
  EXPECT_EQ(Load("Models/cat.omb"), "meow");

  WriteFile(folder / "filenames.dat", "x\tbird\n");
  // A damaged table is an error and is not quietly passed over for the backup. The backup is used
  // once the table is missing, as below.
  EXPECT_THROW(storage.LoadNumericFileMap(), std::invalid_argument);
  std::filesystem::remove(folder / "filenames.dat");
  SimpleStorageManager restarted(folder.GetPath());
  restarted.LoadNumericFileMap();
  EXPECT_TRUE(restarted.FileExists("Models/cat.omb"));
}

TEST_F(NumberedStorageTest, ASuppressedOrFailedSaveIsMadeUpForLater) {
  storage.SetSuppressNumericMapSave(true);
  storage.Update(1);
  storage.SetSuppressNumericMapSave(false);
  RefuseSpaceOn(EAppStore::WiiU);
  // The suppressed save is still due, so even a short step tries it at once and meets the refusal.
  EXPECT_THROW(storage.Update(0.1f), StorageManagerException);
  // After a failure the next try waits a while, so this step does not throw. The full step further
  // down then writes the table.
  EXPECT_NO_THROW(storage.Update(0.1f));
  EXPECT_THAT(NamesOnDisk(), ElementsAre("0"));

  StorageServices::Reserve = nullptr;
  storage.Update(1);
  EXPECT_THAT(NamesOnDisk(), ElementsAre("0", "filenames.dat"));
}

TEST_F(NumberedStorageTest, RationedSpaceIsGivenBackAfterEveryWriteThatFailsOrNot) {
  int reserved = 0;
  int released = 0;
  AppStore::StoreType = EAppStore::WiiU;
  Testing::GrantCountedSpace(reserved, released);

  storage.SaveNumericFileMap("table.dat");
  SaveData::WriteText(storage, "note.txt", "hello");
  EXPECT_EQ(Load("note.txt"), "hello");
  // A folder where the file should go makes both writes fail. The table's path is not numbered.
  storage.CreateDirectory("taken");
  fs::create_directory(folder / "raw");
  EXPECT_ANY_THROW(storage.SaveNumericFileMap("raw"));
  EXPECT_ANY_THROW(SaveData::WriteText(storage, "taken", "hello"));
  // Two writes that succeed and two that fail each reserve once, and a failure must still release
  // its share. The Load in between reserves nothing.
  EXPECT_EQ(reserved, 4);
  EXPECT_EQ(released, 4);
}

}  // namespace
}  // namespace Kelvane
