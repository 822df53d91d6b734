// main() of every end-to-end test executable: GoogleTest, plus a screenshot of the desktop
// for every failed test (saved under the build folder's e2e-shots).
#include <gtest/gtest.h>

#include "tests/e2e/bench/bench.h"

namespace {

class ScreenshotOnFailure : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (!info.result()->Failed()) return;
        const std::string path = e2e::SaveScreenshot(std::string(info.test_suite_name()) + "." + info.name());
        if (!path.empty()) printf("screenshot of the failure: %s\n", path.c_str());
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenshotOnFailure);
    return RUN_ALL_TESTS();
}
