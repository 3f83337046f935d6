/*
 * Ties the dungeon buttons to their game functions; the handlers hold g by reference, so it must
 * stay in place while they can run.
 */
#include "world/bind_dungeon.h"

#include "world/dungeon_events.h"
#include "world/walking.h"

namespace verusora {

void bind_dungeon_handlers(Game& g) {
    MainForm& f = g.form;
    f.advance_button.on_click = [&g] { advance_click(g); };
    f.go_back_button.on_click = [&g] { go_back_click(g); };
    f.sira_b.on_click = [&g] { search_click(g); };
    f.sira2_b.on_click = [&g] { look_click(g); };
    f.wana_b.on_click = [&g] { disarm_click(g); };
    f.d_wana_b.on_click = [&g] { trap_box_click(g); };
}

} // namespace verusora
