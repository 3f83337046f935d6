#pragma once
// Loading: the save file first, then the twelve data tables in their order.

#include "state/file_error.h"
#include "state/game_files.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/tables.h"

#include <filesystem>

namespace verusora {

// Reads the tables from dat_dir in order. The first failure throws file_error at once; the
// tables after the failing one keep what they held.
void load_tables(Tables& t, const std::filesystem::path& dat_dir);
void load_table(Tables& t, const TableLayout& layout, const std::filesystem::path& dat_dir);

// The save file, then the tables. A save file that does not exist yet is a new game
// (new_game_record); a damaged one throws, leaving the tables unread, with an error that names
// the bad line and the backup of the previous save when there is one.
void load_game(GameState& s, Tables& t, const GameFiles& files, Random& random);

} // namespace verusora
