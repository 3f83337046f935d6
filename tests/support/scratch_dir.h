#pragma once
// A new, empty folder of the test's own under the temporary folder. Named by mkdtemp, not by
// the process id: every suite run under node has the same one, and suites run side by side.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace verusora::test {

inline std::filesystem::path new_scratch_dir(const std::string& prefix) {
    std::string name = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("no scratch folder for " + prefix);
    return name;
}

} // namespace verusora::test
