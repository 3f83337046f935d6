#include "town/home_canvas.h"

namespace verusora {

Picture& canvas(Control& c) {
    Picture& p = c.edit_picture();
    if (p.empty()) p.resize(c.width, c.height, 0xFFFFFF);
    return p;
}

} // namespace verusora
