/*
 * Runs one special technique by its code and returns whether the turn is still open; cry answers
 * for itself, while the others and unknown codes give true.
 */
#include "battle/tokushu.h"

#include "battle/turns.h"
#include "state/ids.h"

namespace verusora {

bool special_technique(Game& g, int t) {
    switch (t) {
    case technique::steal:
        steal(g);
        break;
    case technique::cry:
        return cry(g);
    case technique::card:
        make_card(g);
        break;
    case technique::eat:
        eat(g);
        break;
    case technique::stargazing:
        look_at_stars(g);
        break;
    case technique::kreuz_cross:
        kreuz_cross(g);
        break;
    default:
        break;
    }
    return true;
}

} // namespace verusora
