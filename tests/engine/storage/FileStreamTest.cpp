/*
 * Checks FileStream against a real folder, mostly through the storage manager. A replacement is
 * written aside and takes the file's name on Close, while an update changes the file in place. Two
 * guards alter process-wide state, one by limiting file size and one by hooking folder syncs, and
 * both undo it in their destructors, so their scope decides which operations they affect.
 */
#include <sys/resource.h>

#include <cerrno>
#include <csignal>

#include "engine/storage/FileStream.h"
#include "engine/storage/MemoryStream.h"
#include "engine/storage/StorageFixture.h"

namespace Kelvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using FileStreamTest = Testing::StorageFixture;

/// While it lives, no file can grow beyond 1000 bytes.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    // Lowers only the soft limit. Keeping the hard one lets the destructor raise the soft limit
    // again without privileges.
    const rlimit limit{1000, oldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
  }

 private:
  rlimit oldLimit{};
  // Growing a file past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // lets the write fail with an error instead. This initializer runs before the constructor's
  // body, so the signal is ignored before the limit applies.
  void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, every folder sync is recorded by the folder's real path, and fails with `error`.
class FolderSyncs {
 public:
  explicit FolderSyncs(int error = 0) {
    FileStream::FolderSyncCall = [this, error](int descriptor) {
      // The link under /proc names the folder that the descriptor really refers to, whatever path
      // was used to open it.
      Folders.push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)));
      // Set last, because the calls above may change errno themselves.
      errno = error;
      return error == 0 ? 0 : -1;
    };
  }
  ~FolderSyncs() { FileStream::FolderSyncCall = nullptr; }
  // The hook holds this object's address, and a copy's destructor would remove the hook while the
  // original still needs it.
  FolderSyncs(const FolderSyncs&) = delete;
  FolderSyncs& operator=(const FolderSyncs&) = delete;

  std::vector<fs::path> Folders;
};

TEST_F(FileStreamTest, AReplacementShowsOnlyOnceItIsClosed) {
  Save("a", "the old text");
  const auto file = storage.OpenSaveFile("a", false, true);
  file->Write("new");
  EXPECT_EQ(Load("a"), "the old text");
  EXPECT_THAT(storage.GetFileNames(""), ElementsAre("a"));

  file->Close();
  EXPECT_EQ(Load("a"), "new");
  EXPECT_THAT(NamesOnDisk(), ElementsAre("a"));
  // Closing twice is harmless, but writing after the close is an error.
  EXPECT_NO_THROW(file->Close());
  EXPECT_THROW(file->Write("more"), std::system_error);
}

TEST_F(FileStreamTest, AnAbandonedReplacementLeavesNoTrace) {
  Save("a", "old");
  // The temporary stream dies at the end of the statement without a Close, and that discards the
  // replacement.
  storage.OpenSaveFile("a", false, true)->Write("half");
  storage.OpenSaveFile("b", false, true)->Write("half");
  EXPECT_EQ(Load("a"), "old");
  EXPECT_THAT(NamesOnDisk(), ElementsAre("a"));
}

TEST_F(FileStreamTest, AFullDiskIsReportedAndKeepsTheOldFile) {
  Save("a", "old");
  {
    const FullDisk full;
    // This one fits the buffer, so only closing can notice.
    EXPECT_THROW(Save("a", std::string(2000, 'x')), std::system_error);

    const auto file = storage.OpenSaveFile("a", false, true);
    // One mebibyte is more than the buffer holds, so here Write already meets the limit. The Close
    // after it must throw too, rather than put the partial text in place of the old file.
    EXPECT_THROW(file->Write(std::string(1 << 20, 'x')), std::system_error);
    EXPECT_THROW(file->Close(), std::system_error);
  }
  EXPECT_EQ(Load("a"), "old");
  EXPECT_THAT(NamesOnDisk(), ElementsAre("a"));
}

TEST_F(FileStreamTest, ReplacingFollowsALinkAndKeepsPermissions) {
  const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  Save("real", "old");
  fs::permissions(folder / "real", ownerOnly);
  fs::create_symlink("real", folder / "link");
  // The replacement has to land on the link's target and take over its permissions. Renaming over
  // the link itself would leave "real" with the old text.
  Save("link", "new");
  EXPECT_EQ(Load("real"), "new");
  EXPECT_EQ(fs::status(folder / "real").permissions(), ownerOnly);
}

TEST_F(FileStreamTest, NewNamesAreSyncedInTheFoldersThatHoldThem) {
  // FolderSyncs records real paths, so the expected ones must be free of links as well.
  const fs::path base = fs::canonical(folder.GetPath());
  storage.CreateDirectory("m");
  Save("m/real", "");
  fs::create_symlink("m/real", folder / "link");
  const FolderSyncs syncs;

  Save("link", "in m");
  // Writing in place adds no name to the folder, so the one sync recorded comes from the
  // replacement through the link, in the target's folder.
  storage.OpenSaveFile("m/real", false, false)->Write("in place");
  EXPECT_THAT(syncs.Folders, ElementsAre(base / "m"));

  storage.CreateDirectory("m");
  // Three folders are new, and each parent is synced from the deepest up: a/b for c, a for b, and
  // the base for a. The existing "m" before it needs no sync.
  storage.CreateDirectory("a/b/c/");
  EXPECT_THAT(syncs.Folders, ElementsAre(base / "m", base / "a/b", base / "a", base));
}

TEST_F(FileStreamTest, AFailedFolderSyncIsAWriteError) {
  const FolderSyncs syncs(EIO);
  const auto failsNaming = [](std::string_view name) {
    return testing::ThrowsMessage<std::system_error>(testing::HasSubstr(name));
  };
  EXPECT_THAT([&] { Save("a.omb", "text"); }, failsNaming("Could not write"));
  EXPECT_THAT([&] { storage.CreateDirectory("Models/Scenes"); }, failsNaming("Models/Scenes"));
  // One sync for each call: creating Models/Scenes stops at the first failure, although both of
  // its levels are new.
  EXPECT_EQ(syncs.Folders.size(), 2);
}

TEST_F(FileStreamTest, UpdatingCreatesAFileOrKeepsItsTail) {
  storage.OpenSaveFile("a", false, false)->Write("abcdef");
  const auto file = storage.OpenSaveFile("a", false, false);
  file->Write("XY");
  // Writing two characters leaves the position at 2, so the read returns "cdef" and ends at the
  // end of the file, where "!" is then appended.
  EXPECT_EQ(file->ReadAllText(), "cdef");
  file->Write("!");
  file->SetPosition(1);
  EXPECT_EQ(file->ReadAllText(), "Ycdef!");
}

TEST_F(FileStreamTest, RefusesWhatCannotBeOpenedOrWritten) {
  EXPECT_THAT([&] { Load("gone.omb"); },
              testing::ThrowsMessage<std::system_error>(testing::HasSubstr("gone.omb")));
  EXPECT_THROW(Save("gone/a", ""), std::system_error);
  storage.CreateDirectory("folder");
  EXPECT_THROW(Load("folder"), std::system_error);
  EXPECT_THROW(Save("folder", ""), std::system_error);
  Save("a", "old");
  EXPECT_THROW(storage.OpenSaveFile("a", true, true)->Write("new"), std::system_error);
  EXPECT_THAT(NamesOnDisk(), ElementsAre("a", "folder"));
}

TEST_F(FileStreamTest, CopiesMoreThanABuffer) {
  std::vector<std::uint8_t> bytes(200'001);
  // A period of 251 does not line up with block sizes that are powers of two, so a lost, repeated
  // or swapped block changes the bytes.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
  MemoryStream source(bytes), copy;
  FileStream file(folder / "a", FileMode::Replace);
  StreamHelper::CopyTo(source, file);
  file.Close();
  StreamHelper::CopyTo(*storage.OpenSaveFile("a", true, false), copy);
  EXPECT_EQ(copy.GetBytes(), bytes);
}

}  // namespace
}  // namespace Kelvane
