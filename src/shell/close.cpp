#include "shell/close.h"

#include "state/file_error.h"
#include "state/save_file.h"

namespace verusora {

bool close_window(Game& g) {
    if (g.closed) return true;
    if (!g.form.start_box.visible && !g.form.open_box.visible) {
        try {
            save_game(g.state, g.tables, g.game_dir);
        } catch (const file_error& e) {
            g.platform.error(e.what());
            return false;
        }
        g.platform.alert("ＡＵＴＯセーブ完了\r\rまたね★");
    }
    g.closed = true;
    g.platform.close_main_window();
    return true;
}

} // namespace verusora
