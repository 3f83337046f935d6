#pragma once
// A dungeon's fixed foe: its boss or its Extra enemy.

#include <cstdint>
#include <string>

namespace verusora {

struct FoeTemplate {
    std::string name;
    std::string spirit_name;
    std::string speech; // typed out slowly when the foe shows up; "\r" breaks lines
    int32_t level = 0;
    int32_t max_hp = 0;
    int32_t max_mp = 0;
    int32_t attribute = 0;
    int32_t job = 0;
    int32_t spirit_value = 0;

    bool operator==(const FoeTemplate&) const = default;
};

} // namespace verusora
