#pragma once
// The soak's check after every action: what the game would save now must load again, every
// field within the range the save loader accepts, and read back to the same record.

#include "state/game_state.h"

#include <string>

namespace verusora::script {

// Empty when the record is sound; otherwise what is wrong with it.
std::string saved_record_problem(GameState& s);

} // namespace verusora::script
