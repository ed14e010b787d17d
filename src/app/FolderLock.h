#pragma once
/// FolderLock: keeps a second copy of the game off the same persistent-data folder. It holds an
/// advisory lock on a file in the folder for as long as it lives; the system drops the lock when
/// the process ends, however it ends.

#include <cerrno>
#include <filesystem>

namespace app {

class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False when another process holds the folder (or the lock file cannot be made); then
    /// `HeldElsewhere` tells the two apart and `LastError` holds the system's error number.
    bool Acquire(const std::filesystem::path& folder);
    bool HeldElsewhere() const { return error_ == EWOULDBLOCK; }
    int LastError() const { return error_; }
    void Release();

private:
    int fd_ = -1;
    int error_ = 0;
};

} // namespace app
