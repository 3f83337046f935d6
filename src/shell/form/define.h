#pragma once
// Declaring a control of a window at its design place. DEF(member, kind, parent, l, t, w, h,
// caption) names the control after its member, so the registry and the code cannot disagree.

#include "shell/form/control.h"

namespace verusora {

Control& define_control(Window& w, Control& c, const char* name, Kind kind, Control* parent,
                        int left, int top, int width, int height, std::string caption = {});
Timer& define_timer(Window& w, Timer& t, const char* name, int interval_ms, bool enabled);
// A shop panel of the shop area (left edge 156), hidden until its shop opens.
Control& define_shop_panel(Window& w, Control& c, const char* name, int top, int width, int height,
                           const char* caption);
// Starts the control hidden.
Control& hidden(Control& c);

} // namespace verusora

#define DEF(member, ...) ::verusora::define_control(f, f.member, #member, __VA_ARGS__)
#define DEF_TIMER(member, ...) ::verusora::define_timer(f, f.member, #member, __VA_ARGS__)
