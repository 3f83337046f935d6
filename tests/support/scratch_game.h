#pragma once
// A copy of the built game folder's dat/ in a scratch folder, for tests that save or edit files.

#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace verusora::test {

class ScratchGameDir {
  public:
    ScratchGameDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = new_scratch_dir("verusora-" + std::string(info->test_suite_name()) + "-" +
                                info->name() + "-");
        std::filesystem::copy(std::filesystem::path(GAME_DIR) / "dat", path_ / "dat");
    }
    ~ScratchGameDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchGameDir(const ScratchGameDir&) = delete;
    ScratchGameDir& operator=(const ScratchGameDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace verusora::test
