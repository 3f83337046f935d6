#include "shell/form/battle_panels.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"

namespace verusora {

void define_battle_controls(MainForm& f) {
    DEF(danjyon_box, Kind::panel, nullptr, 360, 52, 189, 153, "DANJYON").visible = false;
    DEF(battle_box, Kind::panel, nullptr, 360, 52, 189, 153, "BATTLE").visible = false;
    DEF(w_box, Kind::panel, nullptr, 552, 0, 153, 213, "こうげき").visible = false;
    DEF(m_box, Kind::panel, nullptr, 552, 0, 153, 213, "まほう").visible = false;
    DEF(t_box, Kind::panel, nullptr, 552, 0, 153, 213, "とくしゅ").visible = false;
    DEF(e_who_box, Kind::panel, nullptr, 552, 0, 153, 213, "ＷＨＯ").visible = false;
}

} // namespace verusora
