#pragma once
// Declaring a control of a window at its design place. DEF(member, kind, parent, l, t, w, h,
// caption) names the control after its member, so the registry and the code cannot disagree;
// DEF_AS(member, name, ...) registers it under another name: the window's own generic name that
// scripts and recordings know (Button27), while the code calls it by its role (advance_button).
// NAMED(member) and NAMED_AS(member, name) hand a helper the control with that name, and
// DEF_AT(array, i, prefix, number, ...) declares an element of a control array named prefix +
// number (Image1, aiko_b3).

#include "shell/form/control.h"

#include <string>

namespace verusora {

// A control and the name it goes by in its window's registry.
struct Named {
    Control& control;
    std::string name;
};

// An element of a control array: prefix + number + suffix.
Named element(Control& c, const char* prefix, int number, const char* suffix = "");

Control& define_control(Window& w, Named c, Kind kind, Control* parent, int left, int top,
                        int width, int height, std::string caption = {});
Timer& define_timer(Window& w, Timer& t, const char* name, int interval_ms, bool enabled);
// A shop panel of the shop area (left edge 156), hidden until its shop opens.
Control& define_shop_panel(Window& w, Named c, int top, int width, int height, const char* caption);
// Starts the control hidden.
Control& hidden(Control& c);

} // namespace verusora

#define NAMED(member)                                                                              \
    ::verusora::Named {                                                                            \
        f.member, #member                                                                          \
    }
#define NAMED_AS(member, name)                                                                     \
    ::verusora::Named {                                                                            \
        f.member, name                                                                             \
    }
#define DEF(member, ...) ::verusora::define_control(f, NAMED(member), __VA_ARGS__)
#define DEF_AS(member, name, ...) ::verusora::define_control(f, NAMED_AS(member, name), __VA_ARGS__)
#define DEF_AT(array, i, prefix, number, ...)                                                      \
    ::verusora::define_control(f, ::verusora::element(f.array[i], prefix, number), __VA_ARGS__)
#define DEF_TIMER(member, ...) ::verusora::define_timer(f, f.member, #member, __VA_ARGS__)
#define DEF_TIMER_AS(member, name, ...) ::verusora::define_timer(f, f.member, name, __VA_ARGS__)
