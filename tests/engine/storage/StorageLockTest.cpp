#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/DummyStorageManager.h"
#include "engine/storage/StorageFixture.h"

extern char** environ;

namespace Kelvane {
namespace {

using StorageLockTest = Testing::StorageFixture;
namespace fs = std::filesystem;

constexpr std::string_view kLock = "in-use.lock";

/// A process that runs until it is killed.
class Child {
 public:
  /// Runs `body` in a fork, which reports readiness by writing one byte.
  template <typename Body>
  static Child Fork(Body body) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("no pipe");
    const pid_t pid = fork();
    if (pid == 0) {
      close(ready[0]);
      body();
      const char byte = 1;
      if (write(ready[1], &byte, 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    Child child(pid);
    if (!started) throw std::runtime_error("the child did not start");
    return child;
  }

  /// Starts a program of the system, as the desktop's file manager is started.
  static Child Spawn(const char* program, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), program);
    arguments.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, const_cast<char**>(arguments.data()),
                     environ) != 0) {
      throw std::runtime_error("could not start the program");
    }
    return Child(pid);
  }

  Child(Child&& other) noexcept : pid(std::exchange(other.pid, 0)) {}
  ~Child() { Kill(); }

  /// As a crash ends it: with no chance to let go of anything.
  void Kill() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(std::exchange(pid, 0), nullptr, 0);
  }

 private:
  explicit Child(pid_t pid) : pid(pid) {}
  pid_t pid;
};

TEST_F(StorageLockTest, HasOneHolderAtATimeAndOutlivesItsHolders) {
  SimpleStorageManager other(folder.GetPath());
  auto first = storage.TryLock(kLock);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(other.TryLock(kLock), nullptr);
  EXPECT_EQ(storage.TryLock(kLock), nullptr);

  first.reset();
  auto second = other.TryLock(kLock);
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(storage.TryLock(kLock), nullptr);
  second.reset();
  // Only the lock goes, never its file, which a newcomer would otherwise make anew and lock
  // while the holder of the old one still runs.
  EXPECT_EQ(NamesOnDisk(), std::vector<std::string>{std::string(kLock)});
  EXPECT_TRUE(fs::is_empty(folder / kLock));
}

TEST_F(StorageLockTest, AnotherProcessHoldsItUntilItIsKilled) {
  Child holder = Child::Fork([&] {
    SimpleStorageManager own(folder.GetPath());
    static auto lock = own.TryLock(kLock);
    if (!lock) _exit(1);
  });
  EXPECT_EQ(storage.TryLock(kLock), nullptr);
  holder.Kill();
  EXPECT_NE(storage.TryLock(kLock), nullptr);
}

TEST_F(StorageLockTest, ProgramsThatTheHolderStartsDoNotKeepIt) {
  auto lock = storage.TryLock(kLock);
  ASSERT_NE(lock, nullptr);
  Child started = Child::Spawn("sleep", {"60"});
  lock.reset();
  EXPECT_NE(SimpleStorageManager(folder.GetPath()).TryLock(kLock), nullptr);
}

TEST_F(StorageLockTest, IsRefusedWhereThereIsNoFolder) {
  SimpleStorageManager missing((folder / "gone/deeper").string());
  EXPECT_THROW(missing.TryLock(kLock), std::system_error);
  EXPECT_THROW(DummyStorageManager().TryLock(kLock), std::logic_error);
}

}  // namespace
}  // namespace Kelvane
