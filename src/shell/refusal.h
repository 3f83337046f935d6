#pragma once
// A refusal: the refusal sound and the reason on the message line; nothing else changes.

#include "shell/game.h"

#include <cstdint>
#include <string>

namespace verusora {

inline constexpr const char* short_of_money = "お金が足りないヨ";

void refuse(Game& g, const std::string& text);
void refuse_money(Game& g, const std::string& text = short_of_money);

// Takes the price with the purchase sound when the hero has it; refuses with the text otherwise.
bool pay(Game& g, int32_t price, const std::string& refusal = short_of_money);

} // namespace verusora
