/*
 * Fills the state and the data tables at the start of a game. load_game takes the state from the
 * save, or from a new-game record when there is none, and then reads the tables.
 */
#include "state/load.h"

#include "state/save_file.h"
#include "state/text_file.h"

#include <system_error>

namespace verusora {

void load_table(Tables& t, const TableLayout& layout, const std::filesystem::path& dat_dir) {
    TextReader in(dat_dir / layout.file);
    for (int r = 0; r < layout.count; ++r)
        for (const TableField& f : layout.fields) in.read_into(f.at(t, r));
}

void load_tables(Tables& t, const std::filesystem::path& dat_dir) {
    // Raised before reading, so the refresh sees a change even if a file fails halfway.
    ++t.generation;
    for (const TableLayout& layout : table_layouts()) load_table(t, layout, dat_dir);
}

void load_game(GameState& s, Tables& t, const GameFiles& files, Random& random) {
    const std::filesystem::path& save = files.save;
    std::error_code ec;
    // A failed check is not taken for a missing save: the file is then opened anyway.
    if (!std::filesystem::exists(save, ec) && !ec) {
        new_game_record(s, random);
    } else {
        TextReader in(save);
        try {
            read_save_record(s, in);
        } catch (const file_error& e) {
            std::string text = std::string("セーブファイルが壊れています。\r") + e.what();
            std::filesystem::path backup = save_backup_path(save);
            if (std::filesystem::exists(backup, ec))
                text += "\r前回のセーブが残っています：" + backup.string();
            throw file_error(text);
        }
    }
    load_tables(t, files.dat_dir());
}

} // namespace verusora
