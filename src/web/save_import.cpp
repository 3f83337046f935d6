#include "web/save_import.h"

#include "state/file_error.h"
#include "state/game_state.h"
#include "state/safe_file.h"
#include "state/save_file.h"
#include "state/text_file.h"

namespace verusora::web {

std::string import_save(const std::filesystem::path& upload, const std::filesystem::path& save) {
    try {
        const std::string bytes = read_file_bytes(upload);
        GameState scratch;
        TextReader in(bytes, save.filename().string());
        try {
            read_save_record(scratch, in);
        } catch (const file_error& e) {
            return std::string("セーブファイルが壊れています。\r") + e.what();
        }
        // The very bytes brought, so the save travels unchanged.
        write_file_atomically(save, bytes, {}, save_backup_path(save));
    } catch (const file_error& e) {
        return e.what();
    }
    return {};
}

} // namespace verusora::web
