/*
 * Builds the main window by setting its own properties first, then letting each area register its
 * controls, and last its timers.
 */
#include "shell/form/main_form.h"

#include "shell/form/define.h"
#include "shell/form/roles.h"

namespace verusora {

MainForm::MainForm() {
    MainForm& f = *this;
    caption = "ヴェルミナ★ソラＭｅｒｉｄｉａ　ver1.4";
    color = 0x408080;
    // Must come before the define calls below, because each control copies this font and the
    // colour above when it is defined.
    font = {"ＭＳ Ｐゴシック", 12, true, 0x000000};
    // The design surface; start-up shrinks the window to its top part.
    width = 718;
    height = 590;
    client_width = 710;
    client_height = 555;

    define_permanent_controls(f);
    define_help_controls(f);
    define_title_controls(f);
    define_world_controls(f);
    define_battle_controls(f);
    define_item_shop_controls(f);
    define_shop_controls(f);
    define_home_controls(f);
    assign_roles(f);

    DEF_TIMER(Timer1, 75, true);
    DEF_TIMER(Timer2, 10, true);
    DEF_TIMER(Timer3, 50, true);
    DEF_TIMER(Timer4, 100, true);
    DEF_TIMER(Timer5, 70000, true);
    DEF_TIMER(Timer6, 10, false);
    DEF_TIMER(Timer7, 10, true);
    DEF_TIMER(Timer8, 10, false);
}

} // namespace verusora
