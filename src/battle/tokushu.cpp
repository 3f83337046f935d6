#include "battle/tokushu.h"

#include "battle/turns.h"

namespace verusora {

bool special_technique(Game& g, int technique) {
    switch (technique) {
    case 20:
        steal(g);
        break;
    case 21:
        return cry(g);
    case 22:
        make_card(g);
        break;
    case 23:
        eat(g);
        break;
    case 24:
        look_at_stars(g);
        break;
    case 25:
        kreuz_cross(g);
        break;
    default:
        break;
    }
    return true;
}

} // namespace verusora
