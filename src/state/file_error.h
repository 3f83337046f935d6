#pragma once
// A data file or the save file could not be read or written. The message is for the player's
// error box.

#include <stdexcept>

namespace verusora {

struct file_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace verusora
