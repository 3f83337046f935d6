/*
 * Switches the form from the dungeon view back to the map, saves the game, then reports the exit
 * in a message whose delay is held at zero.
 */
#include "dungeon/leave_dungeon.h"

#include "shell/drawing.h"
#include "shell/message.h"
#include "state/file_error.h"
#include "state/save_file.h"

namespace verusora {

void leave_dungeon(Game& g) {
    MainForm& f = g.form;
    GameState& s = g.state;
    f.d_state.hide();
    f.map_box.show();
    f.danjyon_box.hide();
    for (int i = 0; i <= 25; ++i) {
        // d falls from 100 at i = 0 to 0 at i = 25, so the last pass covers the picture.
        int d = 4 * (25 - i);
        Rect r{d, d, f.cg.width - d, f.cg.height - d};
        stretch_copy(f.bakmap.picture, r, *f.cg.edit_canvas(), r);
        g.platform.repaint();
        g.platform.sleep(1);
    }
    try {
        save_game(s, g.tables, g.files());
    } catch (const file_error& e) {
        g.platform.error(e.what());
    }
    int delay = s.message_delay_ms;
    s.message_delay_ms = 0;
    show_message(g, "････" + s.hero_name + "は" + s.dungeon_name + "から地上へ出た");
    s.message_delay_ms = delay;
}

} // namespace verusora
