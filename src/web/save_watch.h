#pragma once
// The player's files as the page's storage last saw them: when the game has written the save
// (or the score report, or a recording's end), the data folder is written out to IndexedDB.

#include <filesystem>
#include <vector>

namespace verusora::web {

class SaveWatch {
  public:
    explicit SaveWatch(const std::vector<std::filesystem::path>& files);
    // True when a watched file was replaced, changed or removed since the last look.
    bool changed();

  private:
    struct Seen {
        std::filesystem::path file;
        unsigned long long inode = 0, size = 0;
        long long mtime_ns = -1;
    };
    static Seen look(const std::filesystem::path& file);
    std::vector<Seen> seen_;
};

} // namespace verusora::web
