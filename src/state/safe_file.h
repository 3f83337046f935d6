#pragma once
// Reading and replacing the game's files without trusting the folder: only regular files of a
// bounded size are read, and a file is replaced whole, through a temporary file of its own.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace verusora {

// The largest text file the game reads (tables, story chapters, the save): far above the
// biggest shipped file, far below what would hurt to hold in memory.
inline constexpr std::size_t max_text_file_bytes = 4u << 20;

// The whole file. Throws file_error when it cannot be opened, is not a regular file (a FIFO,
// a device or a folder is never read), or holds more than `limit` bytes.
std::string read_file_bytes(const std::filesystem::path& file,
                            std::size_t limit = max_text_file_bytes);

// True when the file is a regular file (after links) of at most `limit` bytes: for files that
// a library opens by name (sounds, music), so that a FIFO or a device never reaches it.
bool is_bounded_regular_file(const std::filesystem::path& file, std::size_t limit);

// Replaces the file: the bytes go to a new, uniquely named temporary file in the same folder
// (never through a link; a file that is a link is replaced at the link's end, beside its
// target, and the link stays), are synced, and the temporary file is renamed over the target, the
// folder synced after. The target keeps its permissions; a target without any write permission
// is refused. When `backup` is given and the target exists, the target is first kept under
// that name, also atomically. `before_commit` runs just before the rename (tests use it to
// interrupt a save). Throws file_error; the target is then as it was.
void write_file_atomically(const std::filesystem::path& file, const std::string& bytes,
                           const std::function<void()>& before_commit = {},
                           const std::filesystem::path& backup = {});

// Removes the temporary files a crash left beside `file`: its own name pattern only, and only
// those older than a minute (a fresh one may be another game's save in flight); links are
// removed, never followed. Errors are ignored: a leftover only takes room.
void remove_stale_temp_files(const std::filesystem::path& file);

} // namespace verusora
