#include "shell/form/item_panels.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"

#include <string>

namespace verusora {
namespace {

Control& panel(MainForm& f, Control& c, const char* name, int top, int w, int h,
               const char* caption) {
    Control& p = define_control(f, c, name, Kind::panel, nullptr, 156, top, w, h, caption);
    p.visible = false;
    return p;
}

Control& hidden(Control& c) {
    c.visible = false;
    return c;
}

} // namespace

void define_item_shop_controls(MainForm& f) {
    DEF(item_box, Kind::panel, nullptr, 360, 660, 345, 205, "アイテム").visible = false;
    Control& yado = panel(f, f.yado_box, "yado_box", 680, 201, 205, "やどや");
    hidden(DEF(yado_b, Kind::button, &yado, 8, 150, 185, 23, "月の部屋"));
    DEF(Button20, Kind::button, &yado, 120, 176, 73, 23, "出る");
    Control& dougu = panel(f, f.dougu_box, "dougu_box", 700, 393, 205, "こびとのどうぐや");
    hidden(DEF(dougu_b, Kind::button, &dougu, 200, 120, 120, 23, "ヂャウ・ﾌﾚﾝｽﾞ"));
    hidden(DEF(dougu_bl, Kind::label, &dougu, 324, 124, 64, 14));
    hidden(DEF(dougu_b2, Kind::button, &dougu, 200, 146, 120, 23));
    hidden(DEF(dougu_b2l, Kind::label, &dougu, 324, 150, 64, 14));
    DEF(Button31, Kind::button, &dougu, 312, 176, 73, 23, "出る");
}

} // namespace verusora
