/*
 * Blackens cg with a rectangle growing from its centre.
 */
#include "shell/picture_effects.h"

#include "shell/drawing.h"

namespace verusora {

void close_to_black(Game& g) {
    Control& cg = g.form.cg;
    for (int i = 0; i <= 25; ++i) {
        // A width of 100 gives margins 50, 48, 46, down to 0.
        int dx = cg.width * (25 - i) / 50, dy = cg.height * (25 - i) / 50;
        fill_rect(*cg.edit_canvas(), {dx, dy, cg.width - dx, cg.height - dy}, 0x000000);
        g.platform.repaint();
        g.platform.sleep(1);
    }
}

} // namespace verusora
