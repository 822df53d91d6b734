// main() of every end-to-end test executable: GoogleTest, plus a screenshot of the desktop
// at the first failed check of every test (saved under the build folder's e2e-shots).
#include <gtest/gtest.h>

#include "tests/e2e/bench/bench.h"

namespace {

class ScreenshotOnFailure : public ::testing::EmptyTestEventListener {
    // At the first failed check of a test, while its windows are still there (by the end of
    // the test its bench objects have closed them).
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed() || shotTaken_) return;
        shotTaken_ = true;
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!info) return;
        const std::string path = e2e::SaveScreenshot(std::string(info->test_suite_name()) + "." + info->name());
        if (!path.empty()) printf("screenshot of the failure: %s\n", path.c_str());
    }
    void OnTestStart(const ::testing::TestInfo&) override { shotTaken_ = false; }

    bool shotTaken_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenshotOnFailure);
    return RUN_ALL_TESTS();
}
