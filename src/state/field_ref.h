#pragma once
// A pointer to one value of the state or of a data table, as the save file, the loader and
// the scenario driver see it: a string, a 32-bit integer or a byte.

#include <cstdint>
#include <string>
#include <variant>

namespace verusora {

using FieldRef = std::variant<std::string*, int32_t*, uint8_t*>;

} // namespace verusora
