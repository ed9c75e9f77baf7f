// One game per save folder: a second holder is refused while the first
// lives, and a holder that was killed leaves nothing that blocks.
#include "runtime/files/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "harness/harness.h"

namespace {

using Result = rt::FolderLock::Result;

TEST(FolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  testing_support::Harness h;
  rt::FolderLock first, second;
  ASSERT_EQ(first.Acquire(h.save_dir()), Result::Locked);
  EXPECT_EQ(second.Acquire(h.save_dir()), Result::HeldByOther);
  EXPECT_EQ(second.Holder(), static_cast<long>(getpid()));
  EXPECT_FALSE(second.Held());
  rt::FolderLock moved = std::move(first);  // the lock travels with the object
  EXPECT_EQ(second.Acquire(h.save_dir()), Result::HeldByOther);
  moved.Release();
  EXPECT_EQ(second.Acquire(h.save_dir()), Result::Locked);
}

TEST(FolderLock, AKilledHoldersLockDoesNotBlock) {
  testing_support::Harness h;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rt::FolderLock lock;
    const char ok = lock.Acquire(h.save_dir()) == Result::Locked ? 'y' : 'n';
    if (write(ready[1], &ok, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(ready[1]);
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  close(ready[0]);
  ASSERT_EQ(ok, 'y');
  rt::FolderLock lock;
  EXPECT_EQ(lock.Acquire(h.save_dir()), Result::HeldByOther);
  EXPECT_EQ(lock.Holder(), static_cast<long>(child));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  // The lock file is still there, with the dead holder's id in it.
  EXPECT_TRUE(std::filesystem::exists(h.save_dir() + "/" + rt::FolderLock::kFileName));
  EXPECT_EQ(lock.Acquire(h.save_dir()), Result::Locked);
}

TEST(FolderLock, AFolderThatCannotHoldALockFileIsReported) {
  testing_support::Harness h;
  rt::FolderLock lock;
  EXPECT_EQ(lock.Acquire(h.save_dir() + "/no/such/folder"), Result::Unavailable);
  EXPECT_FALSE(lock.Held());
}

}  // namespace
