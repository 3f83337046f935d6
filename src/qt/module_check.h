#pragma once
// A loadable module is looked at before dlopen maps it: a file cut short (an interrupted copy)
// would crash the loader with SIGBUS when it touches a page past the file's end.

#include <filesystem>
#include <string>

namespace verusora {

// Why the file is no whole ELF shared object of this machine's kind ("" when it is): its
// headers, and every part they place in the file, must lie within its size.
std::string module_file_problem(const std::filesystem::path& file);

} // namespace verusora
