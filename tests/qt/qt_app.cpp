#include "qt_app.h"

#include <gtest/gtest.h>

namespace verusora::test {
namespace {

// The application goes before the program's statics do, and its font caches with it.
class DeleteApplication : public ::testing::Environment {
  public:
    void TearDown() override { delete QApplication::instance(); }
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new DeleteApplication);

} // namespace
} // namespace verusora::test
