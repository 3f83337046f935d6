/*
 * Splits a save's import into a trial load in memory and a write of the same bytes, so the caller
 * can still ask the player in between.
 */
#include "web/save_import.h"

#include "state/file_error.h"
#include "state/game_state.h"
#include "state/safe_file.h"
#include "state/save_file.h"
#include "state/text_file.h"

namespace verusora::web {

std::string checked_save(const std::filesystem::path& upload) {
    std::string bytes = read_file_bytes(upload);
    // Filled only to prove that the record reads, then dropped.
    GameState scratch;
    TextReader in(bytes, "10.wav");
    try {
        read_save_record(scratch, in);
    } catch (const file_error& e) {
        throw file_error(std::string("セーブファイルが壊れています。\r") + e.what());
    }
    return bytes;
}

void put_save(const std::string& bytes, const std::filesystem::path& save) {
    // The very bytes brought, so the save travels unchanged.
    write_file_atomically(save, bytes, {}, save_backup_path(save));
}

} // namespace verusora::web
