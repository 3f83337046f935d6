/*
 * Gives controls and timers their design values and appends a pointer to each to the window's
 * lists, so defining one twice would list it twice.
 */
#include "shell/form/define.h"

namespace verusora {

Named element(Control& c, const char* prefix, int number, const char* suffix) {
    // Prefix "help_h" with number 3 and no suffix gives "help_h3".
    return {c, prefix + std::to_string(number) + suffix};
}

Control& define_control(Window& w, Named named, Kind kind, Control* parent, int left, int top,
                        int width, int height, std::string caption) {
    Control& c = named.control;
    c.name = std::move(named.name);
    c.kind = kind;
    c.parent = parent;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.caption = std::move(caption);
    // Font and colour are copied from the window at this moment, so the window's own must be set
    // before its controls are defined; a later change there does not reach the control.
    c.font = w.font;
    c.color = w.color;
    // Labels are see-through unless made opaque; a see-through picture hides the colour of its
    // bottom-left pixel.
    c.transparent = kind == Kind::label;
    // These pointers lead into the window itself, so it must stay at one address for as long as
    // its controls are used.
    c.show_clock = &w.show_clock;
    c.window_changes = &w.changes;
    c.window_blind_changes = &w.blind_changes;
    w.controls.push_back(&c);
    return c;
}

Timer& define_timer(Window& w, Timer& t, const char* name, int interval_ms, bool enabled) {
    t.name = name;
    t.interval_ms = interval_ms;
    t.enabled = enabled;
    t.window_changes = &w.changes;
    w.timers.push_back(&t);
    return t;
}

Control& define_shop_panel(Window& w, Named c, int top, int width, int height,
                           const char* caption) {
    return hidden(
        define_control(w, std::move(c), Kind::panel, nullptr, 156, top, width, height, caption));
}

Control& hidden(Control& c) {
    c.visible = false;
    return c;
}

} // namespace verusora
