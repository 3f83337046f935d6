#pragma once
// Random names: the name panel's offer, the pet's name and the enemies' names.

#include "shell/game.h"

#include <string>

namespace verusora {

// A line of the name list, or now and then (and always for an empty line) a name built from
// four random syllables.
std::string random_name(Game& g);

} // namespace verusora
