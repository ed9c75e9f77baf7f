/*
 * Claims a folder by holding flock on an open descriptor, so the lock lives as long as fd_ does.
 * The file stays on disk after release; its presence alone means nothing.
 */
#include "runtime/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace rt {

FolderLock& FolderLock::operator=(FolderLock&& o) noexcept {
  if (this != &o) {
    // Gives up this object's own lock before taking over the other's descriptor.
    Release();
    fd_ = o.fd_;
    holder_ = o.holder_;
    o.fd_ = -1;
  }
  return *this;
}

FolderLock::Result FolderLock::Acquire(const std::string& dir) {
  Release();
  holder_ = 0;
  std::string path = dir;
  if (!path.empty() && path.back() != '/') path += '/';
  path += kFileName;
  // O_CLOEXEC keeps a program started from here from inheriting the descriptor and with it the
  // lock.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Result::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK;
    if (busy) {
      char buf[32] = {};
      // The unread last byte stays zero and ends the text for strtol.
      const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
      if (n > 0) holder_ = std::strtol(buf, nullptr, 10);
    }
    ::close(fd);
    return busy ? Result::HeldByOther : Result::Unavailable;
  }
  // The holder's id, for the message a second game shows.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The lock holds without the id.
  }
  fd_ = fd;
  return Result::Locked;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing drops the lock
  fd_ = -1;
}

}  // namespace rt
