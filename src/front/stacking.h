#pragma once
// How the controls of a window lie over each other, as every view draws them: of the controls
// at a point, the one on top is the one the mouse reaches.

#include "shell/form/control.h"

#include <cstddef>

namespace verusora {

// Stacking among siblings: pictures and labels lie under the other controls, which lie under
// the panels.
enum class Layer { graphic = 0, windowed = 1, panel = 2 };

Layer layer_of(Kind k);

// True when `a` lies under its sibling `b`. In a layer the one shown last is on top; of those
// never shown since the design, a larger panel lies under a smaller one in its area, else the
// registry's order holds (`index_a`, `index_b`: their places in the window's registry).
bool stacks_below(const Control& a, std::size_t index_a, const Control& b, std::size_t index_b);

} // namespace verusora
