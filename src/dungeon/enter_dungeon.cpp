/*
 * Starts a dungeon or special battle by saving the game, closing the map view and copying the
 * chosen row into GameState; a number without a row returns before anything is saved or changed.
 */
#include "dungeon/enter_dungeon.h"

#include "dungeon/dungeon_table.h"
#include "shell/drawing.h"
#include "shell/message.h"
#include "shell/picture_effects.h"
#include "shell/sound.h"
#include "state/save_file.h"

namespace verusora {

void enter_dungeon(Game& g, int n) {
    const DungeonEntry* row = dungeon_entry(n);
    if (!row) return;
    MainForm& f = g.form;
    GameState& s = g.state;
    // The save comes before the dungeon fields are set, so it holds the state from before the
    // entry.
    save_game(s, g.tables, g.files());
    play_sound(g, sound::walk);
    f.map_box.hide();
    f.my_box.hide();
    f.spacial_box.hide();
    // The picture closes in to black from its edges.
    close_to_black(g);
    f.d_state.show();
    s.dungeon_distance = 1;
    s.dungeon_number = n;
    s.dungeon_name = row->name;
    s.dungeon_length = row->length;
    s.dungeon_tier = row->tier;
    s.dungeon_boss = row->boss;
    if (row->extra) s.dungeon_extra = *row->extra;
    // The entry message is shown with no delay, and the player's setting is put back afterwards.
    int delay = s.message_delay_ms;
    s.message_delay_ms = 0;
    show_message(g, "････" + s.hero_name + "は" + s.dungeon_name + "に侵入した");
    s.message_delay_ms = delay;
    f.danjyon_box.show();
}

} // namespace verusora
