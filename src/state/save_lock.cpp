#include "state/save_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace verusora {
namespace {

// The lock file open for the lock: writable to note the holder, else read-only (a file left
// by another user can still be locked; flock needs no write access).
int open_lock_file(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // One that cannot be opened at all (another user's, unreadable, or a link, which is never
    // followed) names no game that could be asked: it makes way for a lock of this game's.
    if (fd < 0 && (errno == EACCES || errno == ELOOP) && ::unlink(file.c_str()) == 0)
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    return fd;
}

// The lock was taken on the file that still stands at the path, not one a holder removed.
bool still_at_path(int fd, const std::filesystem::path& file) {
    struct stat held {
    }, there{};
    return ::fstat(fd, &held) == 0 && ::lstat(file.c_str(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

} // namespace

SaveLock::SaveLock(const std::filesystem::path& folder) : file_(folder / "verusora.lock") {
    // A holder that ends removes the file: a lock taken on the file it removed is taken again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        int fd = open_lock_file(file_);
        // A folder where no lock can be made (read-only) plays unlocked; its saves will say why
        // they fail.
        if (fd < 0) return;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            taken_ = errno == EWOULDBLOCK;
            return;
        }
        if (!still_at_path(fd, file_)) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        // Who holds it, for a person who looks; the lock itself is the flock.
        if (::ftruncate(fd, 0) == 0) {
            std::string pid = std::to_string(::getpid()) + "\n";
            (void)!::write(fd, pid.data(), pid.size());
        }
        return;
    }
}

void SaveLock::release() {
    if (fd_ < 0) return;
    struct stat st {};
    if (still_at_path(fd_, file_) && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
}

} // namespace verusora
