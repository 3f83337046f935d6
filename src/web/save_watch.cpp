/*
 * Notices changed files by comparing inode, size and modification time with the previous look.
 */
#include "web/save_watch.h"

#include <sys/stat.h>

namespace verusora::web {

SaveWatch::SaveWatch(const std::vector<std::filesystem::path>& files) {
    for (const auto& f : files) seen_.push_back(look(f));
}

SaveWatch::Seen SaveWatch::look(const std::filesystem::path& file) {
    Seen s{file};
    struct stat st {};
    // A missing file keeps 0, 0 and -1, so its coming or going counts as a change.
    if (::stat(file.c_str(), &st) != 0) return s;
    s.inode = st.st_ino;
    s.size = static_cast<unsigned long long>(st.st_size);
    s.mtime_ns = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return s;
}

bool SaveWatch::changed() {
    bool any = false;
    // No early exit: each entry must be refreshed, or a second changed file would be reported
    // again next time.
    for (Seen& s : seen_) {
        Seen now = look(s.file);
        if (now.inode != s.inode || now.size != s.size || now.mtime_ns != s.mtime_ns) any = true;
        s = now;
    }
    return any;
}

} // namespace verusora::web
