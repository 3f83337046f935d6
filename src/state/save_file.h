#pragma once
// The one saved game, dat/10.wav: 3319 lines, one value per line, in save order.

#include "state/game_files.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/tables.h"
#include "state/text_file.h"

#include <filesystem>
#include <functional>
#include <string>

namespace verusora {

std::filesystem::path save_file_path(const std::filesystem::path& game_dir);
// Where each save keeps the save it replaces: 10.wav.bak beside it.
std::filesystem::path save_backup_path(const std::filesystem::path& save);

// Reads the saved fields in order. Every line must be there, end in CR LF and hold a value in
// its field's range (save_ranges.h); the first that does not throws file_error naming its line.
// Values read before it stay in the state; the bad one is not stored.
void read_save_record(GameState& s, TextReader& in);
std::string save_record_bytes(GameState& s);
// True when the file reads as a whole save record.
bool save_file_loads(const std::filesystem::path& file);

// Replaces the save file, keeping the previous one (when it loads) as its backup.
void write_save_file(GameState& s, const std::filesystem::path& file,
                     const std::function<void()>& before_commit = {});

// The save file, then the score report. Throws file_error; when the save file fails the
// report is not written.
void save_game(GameState& s, const Tables& t, const GameFiles& files);

// What a crash left of the temporary files of the save, its backup and the report.
void remove_stale_save_temps(const GameFiles& files);

// The new-game values (the reset) with the hero's HP and MP full: what a first start with no
// save file plays from, and what the shipped dat/10.wav holds.
void new_game_record(GameState& s, Random& random);

} // namespace verusora
