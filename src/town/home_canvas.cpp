/*
 * Hands out a control's picture for drawing, backed by white.
 */
#include "town/home_canvas.h"

namespace verusora {

PictureEdit canvas(Control& c) {
    return c.edit_canvas(0xFFFFFF);
}

} // namespace verusora
