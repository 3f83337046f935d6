#pragma once
// A save the player brings to the page: read with the same range-checked loader as a continue,
// and only when it loads whole put in place of the save (atomically, the old one kept as
// 10.wav.bak). A damaged file is refused with the loader's own words and nothing is written.

#include <filesystem>
#include <string>

namespace verusora::web {

// Empty when the save was put in place; else the error box's text.
std::string import_save(const std::filesystem::path& upload, const std::filesystem::path& save);

} // namespace verusora::web
