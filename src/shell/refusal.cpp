/*
 * Answers a refused action and takes payments; a refusal returns only after its message has been
 * typed out.
 */
#include "shell/refusal.h"

#include "shell/message.h"
#include "shell/sound.h"
#include "state/numbers.h"

namespace verusora {

void refuse(Game& g, const std::string& text) {
    play_sound(g, sound::refused);
    show_message(g, text);
}

void refuse_money(Game& g, const std::string& text) {
    refuse(g, text);
}

bool pay(Game& g, int32_t price, const std::string& refusal) {
    // A price equal to the money held is accepted and leaves 0.
    if (g.state.money < price) {
        refuse_money(g, refusal);
        return false;
    }
    sub(g.state.money, price);
    play_sound(g, sound::accepted);
    return true;
}

} // namespace verusora
