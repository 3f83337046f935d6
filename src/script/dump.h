#pragma once
// `dump`: the whole state, the controls that show and the message line, for a script's author.

#include "shell/game.h"

#include <ostream>

namespace verusora::script {

void dump(Game& g, std::ostream& out);

} // namespace verusora::script
