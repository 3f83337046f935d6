/*
 * Steps down from zoom_max in integer arithmetic, settling on zoom_min even when that does not
 * fit.
 */
#include "qt/zoom.h"

namespace verusora {

int fitting_zoom(QSize window, QSize available) {
    int z = zoom_max;
    // A 640x480 window on 1920x1080 ends at 1: zoom 2 passes in width (6400 against 7680) but
    // fails in height (4800 against 4320).
    while (z > zoom_min && (static_cast<long long>(window.width()) * z * 5 >
                                static_cast<long long>(available.width()) * 4 ||
                            static_cast<long long>(window.height()) * z * 5 >
                                static_cast<long long>(available.height()) * 4))
        --z;
    return z;
}

} // namespace verusora
