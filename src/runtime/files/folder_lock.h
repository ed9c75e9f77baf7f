#pragma once
// One game per save folder: an exclusive lock on a file in the folder, held
// for the life of the process. The operating system drops the lock when the
// process ends in any way, so a killed game never leaves a stale lock.
#include <string>

namespace rt {

class FolderLock {
 public:
  enum class Result {
    Locked,       // this process holds the folder now
    HeldByOther,  // another running process holds it
    Unavailable,  // no lock file can be made there (a read-only folder)
  };

  FolderLock() = default;
  ~FolderLock() { Release(); }
  FolderLock(FolderLock&& o) noexcept : fd_(o.fd_), holder_(o.holder_) { o.fd_ = -1; }
  FolderLock& operator=(FolderLock&& o) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  static constexpr const char* kFileName = "velmora.lock";

  Result Acquire(const std::string& dir);
  void Release();
  bool Held() const { return fd_ >= 0; }
  // After HeldByOther: the process id the holder wrote, 0 when unknown.
  long Holder() const { return holder_; }

 private:
  int fd_ = -1;
  long holder_ = 0;
};

}  // namespace rt
