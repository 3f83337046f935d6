#include "shell/close.h"

#include "shell/form/modes.h"
#include "state/file_error.h"
#include "state/save_file.h"

namespace verusora {
namespace {

void close_for_good(Game& g) {
    g.closed = true;
    g.platform.close_main_window();
}

} // namespace

// The title screen and the opening have nothing to save.
bool wants_save(const Game& g) {
    return !on_title_or_opening(g.form);
}

bool close_window(Game& g) {
    if (g.closed) return true;
    if (wants_save(g)) {
        try {
            save_game(g.state, g.tables, g.files());
            g.platform.alert("ＡＵＴＯセーブ完了\r\rまたね★");
        } catch (const file_error& e) {
            g.platform.error(e.what());
            // A window that can never close traps the player: let them leave unsaved.
            if (!g.platform.confirm_default_no(
                    "セーブできませんでした。セーブせずに終了しますか？"))
                return false;
        }
    }
    close_for_good(g);
    return true;
}

std::string close_window_for_signal(Game& g) {
    if (g.closed) return {};
    std::string failure;
    if (wants_save(g)) {
        try {
            save_game(g.state, g.tables, g.files());
        } catch (const file_error& e) {
            failure = e.what();
        }
    }
    close_for_good(g);
    return failure;
}

} // namespace verusora
