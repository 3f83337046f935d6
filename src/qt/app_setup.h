#pragma once
// What every Qt application of the game sets alike: its name and a fixed widget style, so
// the window looks the same on every desktop.

namespace verusora {

void set_up_application();

} // namespace verusora
