#include "state/safe_file.h"

#include "state/file_error.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace verusora {
namespace {

std::string shown(const std::filesystem::path& p) {
    return p.string();
}

// The error number is passed in rather than read here, since building the message could already
// have changed errno.
[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file, int err) {
    throw file_error(what + shown(file) + "（" + std::strerror(err) + "）");
}

// Owns one descriptor and closes it at scope end. Copying is deleted because two owners would
// close the same number twice, the second time perhaps hitting a file opened since. A negative
// value stands for a failed open, which the destructor leaves alone.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, reporting the error a deferred write may only show here.
    bool close() {
        // Forgotten before the close, so the destructor does not close the number again even when
        // this close reports an error.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// A bare file name has an empty parent path, which cannot be opened as a folder; "." names the
// current one.
std::filesystem::path folder_of(const std::filesystem::path& file) {
    std::filesystem::path dir = file.parent_path();
    return dir.empty() ? std::filesystem::path(".") : dir;
}

std::string temp_prefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp-";
}

std::string random_suffix() {
    static constexpr char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char raw[10];
    if (::getentropy(raw, sizeof raw) != 0) {
        uint64_t t =
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                  (static_cast<uint64_t>(::getpid()) << 20));
        for (unsigned char& c : raw)
            c = static_cast<unsigned char>(t), t = t * 6364136223846793005u + 1;
    }
    std::string s;
    for (unsigned char c : raw) s += digits[c % (sizeof digits - 1)];
    return s;
}

// A new file of the temp pattern beside `file`, opened for writing; never an existing name,
// never through a link.
int create_temp(const std::filesystem::path& file, std::filesystem::path& tmp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = folder_of(file) / (temp_prefix(file) + random_suffix());
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name is worth another try. Other errors would just repeat, so they go back
        // as a negative value with errno still set for the caller's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A write may take fewer bytes than asked: if 4096 of 10000 went out, the next call starts at
// offset 4096 with 5904 left. An interrupted call is repeated without moving on.
void write_all(int fd, const std::string& bytes, const std::filesystem::path& file) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("ファイルに書き込めません：", file, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

// A temporary file holding `bytes`, synced, with the given permissions.
std::filesystem::path write_temp(const std::filesystem::path& file, const std::string& bytes,
                                 mode_t mode, bool keep_mode) {
    std::filesystem::path tmp;
    Fd fd(create_temp(file, tmp));
    if (fd.get() < 0) fail("ファイルを作成できません：", file, errno);
    // From here on the temporary file exists, so a failure must remove it before the exception
    // passes on. After success it belongs to the caller, who renames or removes it.
    try {
        // The mode given to open is cut by the umask; fchmod sets the old file's bits exactly.
        if (keep_mode && ::fchmod(fd.get(), mode) != 0)
            fail("ファイルを作成できません：", file, errno);
        write_all(fd.get(), bytes, file);
        // Synced before the caller's rename; otherwise a crash could leave the final name on a
        // file whose data never reached the disk.
        if (::fsync(fd.get()) != 0) fail("ファイルに書き込めません：", file, errno);
        if (!fd.close()) fail("ファイルに書き込めません：", file, errno);
    } catch (...) {
        ::unlink(tmp.c_str());
        throw;
    }
    return tmp;
}

// The old build wrote through the fixed name `<file>.tmp`: whatever was left there goes first,
// and a name that cannot be cleared (a folder) stops the save rather than being stepped around.
void clear_fixed_temp(const std::filesystem::path& file) {
    std::filesystem::path fixed = file;
    fixed += ".tmp";
    if (::unlink(fixed.c_str()) != 0 && errno != ENOENT)
        fail("ファイルを作成できません：", fixed, errno);
}

// Keeps the current target under `backup` through a temporary name: a hard link where the file
// system has them, else a copy.
void keep_backup(const std::filesystem::path& file, const std::filesystem::path& backup) {
    std::filesystem::path tmp;
    int made = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = folder_of(backup) / (temp_prefix(backup) + random_suffix());
        // The link gives the old content a second name while the target keeps its own, so the
        // target never goes missing. Like O_EXCL, link refuses a name that exists.
        made = ::link(file.c_str(), tmp.c_str());
        if (made == 0 || errno != EEXIST) break;
    }
    if (made != 0) {
        // These errors mean that no link can be made here, so a copy takes its place; others stop
        // the save. The copy goes through read_file_bytes and so falls under its default size
        // limit.
        if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != EOPNOTSUPP)
            fail("ファイルを保存できません：", backup, errno);
        tmp = write_temp(backup, read_file_bytes(file), 0, false);
    }
    if (::rename(tmp.c_str(), backup.c_str()) != 0) {
        // Kept before unlink, which may overwrite errno.
        int err = errno;
        ::unlink(tmp.c_str());
        fail("ファイルを保存できません：", backup, err);
    }
}

// The file a chain of links ends at (a player may link the save into a synced folder): the
// replacement goes beside it, so the link stays. The end may not exist yet.
std::filesystem::path through_links(std::filesystem::path file) {
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return file;
        std::error_code ec;
        std::filesystem::path target = std::filesystem::read_symlink(file, ec);
        if (ec) fail("ファイルを開けません：", file, ec.value());
        file = target.is_absolute() ? target : folder_of(file) / target;
    }
    fail("ファイルを開けません：", file, ELOOP);
}

// A rename changes the folder's entries, not the file, so the folder needs a sync of its own for
// the new name to survive a power loss.
void sync_folder(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd); // some file systems cannot sync a folder; the rename is done either way
    ::close(fd);
}

} // namespace

std::string read_file_bytes(const std::filesystem::path& file, std::size_t limit) {
    // Non-blocking, so that a FIFO in a file's place cannot hang the open.
    Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) fail("ファイルを開けません：", file, errno);
    struct stat st {};
    // The type and size are taken from the open descriptor, not from the path, so what is checked
    // is the very file that is read.
    if (::fstat(fd.get(), &st) != 0) fail("ファイルを開けません：", file, errno);
    if (!S_ISREG(st.st_mode))
        throw file_error("ファイルを開けません：" + shown(file) +
                         "（通常のファイルではありません）");
    auto too_big = [&] {
        return file_error("ファイルが大きすぎます：" + shown(file) + "（上限 " +
                          std::to_string(limit) + " バイト）");
    };
    // Refused before memory is reserved. A file of exactly limit bytes passes.
    if (static_cast<uintmax_t>(st.st_size) > limit) throw too_big();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("ファイルを読めません：", file, errno);
        if (n == 0) break;
        // The file may have grown since fstat.
        if (bytes.size() + static_cast<std::size_t>(n) > limit) throw too_big();
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    return bytes;
}

bool is_bounded_regular_file(const std::filesystem::path& file, std::size_t limit) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           static_cast<uintmax_t>(st.st_size) <= limit;
}

void write_file_atomically(const std::filesystem::path& named, const std::string& bytes,
                           const std::function<void()>& before_commit,
                           const std::filesystem::path& backup) {
    const std::filesystem::path file = through_links(named);
    struct stat st {};
    bool exists = ::lstat(file.c_str(), &st) == 0;
    bool regular = exists && S_ISREG(st.st_mode);
    mode_t mode = st.st_mode & 07777;
    if (regular && (mode & 0222) == 0)
        throw file_error("ファイルに書き込めません：" + shown(file) + "（読み取り専用です）");
    clear_fixed_temp(file);
    std::filesystem::path tmp = write_temp(file, bytes, mode, regular);
    try {
        if (before_commit) before_commit();
        if (!backup.empty() && regular) keep_backup(file, backup);
        if (::rename(tmp.c_str(), file.c_str()) != 0)
            fail("ファイルを保存できません：", file, errno);
    } catch (...) {
        ::unlink(tmp.c_str());
        throw;
    }
    sync_folder(folder_of(file));
}

void remove_stale_temp_files(const std::filesystem::path& file) {
    const std::string fixed = file.filename().string() + ".tmp";
    const std::string prefix = temp_prefix(file);
    // A fresh temporary file may be another game's save in flight: only old ones are stale.
    const auto stale_before = std::chrono::system_clock::now() - std::chrono::minutes(1);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_of(file), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        bool own = name.rfind(prefix, 0) == 0;
        // For 10.wav this accepts 10.wav.tmp-abc but not 10.wav.bak.tmp-abc, so a backup's
        // leftovers need a call with the backup's own path.
        if (name != fixed && !own) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            continue;
        // The age test covers the suffixed names only; the fixed name goes whatever its age.
        if (own && std::chrono::system_clock::from_time_t(st.st_mtime) > stale_before) continue;
        ::unlink(it->path().c_str());
    }
}

} // namespace verusora
