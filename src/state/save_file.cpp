/*
 * Turns a GameState into the save record and back. Reading and writing both walk saved_fields(),
 * which keeps their line order the same, but only reading checks the values against their ranges.
 * Saving first tries the existing file on a scratch state to decide whether it deserves to become
 * the backup, then leaves the replacement to write_file_atomically.
 */
#include "state/save_file.h"

#include "state/reset.h"
#include "state/save_ranges.h"
#include "state/score_report.h"
#include "state/state_fields.h"

#include <memory>

namespace verusora {

std::filesystem::path save_file_path(const std::filesystem::path& game_dir) {
    return game_dir / "dat" / "10.wav";
}

std::filesystem::path save_backup_path(const std::filesystem::path& save) {
    std::filesystem::path backup = save;
    backup += ".bak";
    return backup;
}

void read_save_record(GameState& s, TextReader& in) {
    in.require_whole_lines();
    for (const StateField& f : saved_fields())
        for (int i = 0; i < f.count; ++i) {
            FieldRef r = f.at(s, i);
            if (auto* str = std::get_if<std::string*>(&r)) {
                **str = in.read_string();
                continue;
            }
            // Taken before read_int moves on, so a range error names the line that held the value.
            int line = in.line();
            int32_t v = in.read_int();
            // The dereference relies on saved_range returning none for strings only, and those
            // were handled above.
            ValueRange range = *saved_range(f, i, r);
            if (!range.holds(v))
                throw in.error_at(line, std::string(f.name) + " の値 " + std::to_string(v) +
                                            " は範囲 " + std::to_string(range.lo) + "～" +
                                            std::to_string(range.hi) + " の外です");
            if (auto* i32 = std::get_if<int32_t*>(&r))
                **i32 = v;
            else
                *std::get<uint8_t*>(r) = static_cast<uint8_t>(v);
        }
}

std::string save_record_bytes(GameState& s) {
    TextWriter out;
    for (const StateField& f : saved_fields())
        for (int i = 0; i < f.count; ++i) out.write_from(f.at(s, i));
    return out.bytes();
}

// The values go into a scratch state, so the running game is untouched. Only file_error means
// "does not load"; other exceptions, such as running out of memory, pass through.
bool save_file_loads(const std::filesystem::path& file) {
    try {
        TextReader in(file);
        auto scratch = std::make_unique<GameState>();
        read_save_record(*scratch, in);
        return true;
    } catch (const file_error&) {
        return false;
    }
}

void write_save_file(GameState& s, const std::filesystem::path& file,
                     const std::function<void()>& before_commit) {
    // A damaged save never becomes the backup: the one kept before it stays.
    std::filesystem::path backup = save_file_loads(file) ? save_backup_path(file) : "";
    // An empty backup path makes write_file_atomically keep no backup. The record is built in full
    // before that call starts writing.
    write_file_atomically(file, save_record_bytes(s), before_commit, backup);
}

void save_game(GameState& s, const Tables& t, const GameFiles& files) {
    write_save_file(s, files.save);
    write_score_report(s, t, files.report);
}

void remove_stale_save_temps(const GameFiles& files) {
    remove_stale_temp_files(files.save);
    remove_stale_temp_files(save_backup_path(files.save));
    remove_stale_temp_files(files.report);
}

// The reset must come first: it sets the maxima of 60 and 5 that are copied here.
void new_game_record(GameState& s, Random& random) {
    reset_game(s, random);
    s.hero_hp = s.hero_max_hp;
    s.hero_mp = s.hero_max_mp;
}

} // namespace verusora
