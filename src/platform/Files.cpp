/*
 * Wraps file-system calls and reports their failures through return values: false, nullopt or an
 * empty path. The data root held in Root() is the only state shared between calls. WriteAtomic
 * uses POSIX calls directly, because it needs fsync and the errno of each step. SetAside only
 * builds a name and leaves the search for a free one to MoveToFreeName.
 */
#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

static fs::path& Root() {
    // The default is worked out once, on the first call, so a later change of working directory
    // does not move it.
    static fs::path root = fs::current_path() / "userdata";
    return root;
}

void Files::SetDataRoot(fs::path root) {
    Root() = std::move(root);
}
const fs::path& Files::DataRoot() {
    return Root();
}

bool Files::CreateFolder(const fs::path& folder, int* code) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && fs::is_directory(folder, ec)) return true;
    // When ec is clear, the path exists but is not a folder, hence ENOTDIR.
    if (code) *code = ec ? ec.value() : ENOTDIR;
    return false;
}

bool Files::FolderExists(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

bool Files::FileExists(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as a taken name. A
    // path that cannot be examined reads as absent.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

bool Files::IsReadOnlyError(int code) {
    return code == EROFS || code == EACCES || code == EPERM;
}

bool Files::IsFullError(int code) {
    return code == ENOSPC || code == EDQUOT;
}

bool Files::WriteAtomic(const fs::path& file, std::string_view bytes, std::string* error, int* code) {
    auto fail = [&](const char* what) {
        // Taken first, because building the message may change errno.
        int number = errno;
        if (error) *error = std::string(what) + ": " + std::strerror(number);
        if (code) *code = number;
        return false;
    };
    // The tidying after a failed step must not change the error that step gave.
    auto failAfter = [&](const char* what, auto tidy) {
        int number = errno;
        tidy();
        errno = number;
        return fail(what);
    };
    // The temporary file shares the target's folder because rename is atomic only within one file
    // system.
    fs::path temp = file;
    temp += ".tmp";
    // O_TRUNC clears what an interrupted write may have left. The target ends up with this file's
    // owner-only mode, since the rename replaces it.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("open");
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failAfter("write", [&] {
                ::close(fd);
                ::unlink(temp.c_str());
            });
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on incomplete data.
    if (::fsync(fd) != 0)
        return failAfter("fsync", [&] {
            ::close(fd);
            ::unlink(temp.c_str());
        });
    if (::close(fd) != 0) return failAfter("close", [&] { ::unlink(temp.c_str()); });
    if (::rename(temp.c_str(), file.c_str()) != 0)
        return failAfter("rename", [&] { ::unlink(temp.c_str()); });
    // The rename itself lives in the folder: sync it so the new name survives a power cut.
    int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened does not turn the write
    // into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> Files::Read(const fs::path& file) {
    // A folder opens like a file here and reads as empty: it holds no text.
    if (!FileExists(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    // Copying an empty file sets the fail bit on s, not on in, so it gives an empty string and not
    // nullopt.
    if (in.bad()) return std::nullopt;
    return s.str();
}

bool Files::Delete(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    // Removing a missing file sets no error, so that counts as success.
    return !ec;
}

bool Files::DeleteFolder(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    return !ec;
}

bool Files::Rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

fs::path Files::SetAside(const fs::path& path, std::string_view suffix) {
    fs::path aside = path;
    aside += std::string(suffix);
    return MoveToFreeName(path, aside);
}

fs::path Files::MoveToFreeName(const fs::path& from, const fs::path& to) {
    if (!to.parent_path().empty() && !CreateFolder(to.parent_path())) return {};
    // Tries "x", "x-2" and so on up to "x-999", then gives up with an empty path. A failed rename
    // ends the search at once.
    for (int n = 1; n < 1000; ++n) {
        fs::path free = to;
        if (n > 1) free += "-" + std::to_string(n);
        if (Exists(free)) continue;
        // One process holds the data folder, so nothing takes the free name before the rename.
        return Rename(from, free) ? free : fs::path();
    }
    return {};
}

} // namespace platform
