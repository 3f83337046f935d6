#pragma once
// A save the player brings to the page: read with the same range-checked loader as a continue,
// and only when it loads whole put in place of the save (atomically, the old one kept as
// 10.wav.bak). A damaged file is refused with the loader's own words and nothing is written.

#include <filesystem>
#include <string>

namespace verusora::web {

// The file's bytes when it is a whole save; else throws file_error with the error box's text.
std::string checked_save(const std::filesystem::path& upload);
// Puts the checked bytes in place of the save. Throws file_error; the save is then as it was.
void put_save(const std::string& bytes, const std::filesystem::path& save);

} // namespace verusora::web
