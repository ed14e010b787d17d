#include "app/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {

FolderLock::~FolderLock() {
    Release();
}

bool FolderLock::Acquire(const std::filesystem::path& folder) {
    Release();
    // Close-on-exec, so that a restart that replaces the process image frees the folder.
    error_ = 0;
    int fd = ::open((folder / "kestrava.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error_ = errno;
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

} // namespace app
