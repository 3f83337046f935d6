/*
 * Orders siblings by layer, then by when they were last shown, then panels by area, then by
 * registry place, each test deciding only where those before it tie.
 */
#include "front/stacking.h"

namespace verusora {

Layer layer_of(Kind k) {
    switch (k) {
    case Kind::panel:
        return Layer::panel;
    case Kind::label:
    case Kind::picture:
    case Kind::gauge:
        return Layer::graphic;
    default:
        return Layer::windowed;
    }
}

bool stacks_below(const Control& a, std::size_t index_a, const Control& b, std::size_t index_b) {
    const Layer la = layer_of(a.kind);
    const Layer lb = layer_of(b.kind);
    if (la != lb) return la < lb;
    if (a.shown_order != b.shown_order) return a.shown_order < b.shown_order;
    if (la == Layer::panel) {
        // Widened before multiplying, so the product of two large int sides cannot overflow.
        const long long area_a = static_cast<long long>(a.width) * a.height;
        const long long area_b = static_cast<long long>(b.width) * b.height;
        if (area_a != area_b) return area_a > area_b;
    }
    return index_a < index_b;
}

} // namespace verusora
