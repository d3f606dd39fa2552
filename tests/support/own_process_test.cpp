#include "support/own_process_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {
// Ends the process the body ran in with its result: the failures on the
// error stream and status 1 when there were any.
[[noreturn]] void ExitWithTheTestsResult() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) {
        const testing::TestPartResult& part = result.GetTestPartResult(i);
        if (part.failed()) std::fprintf(stderr, "%s:%d: %s\n", part.file_name(), part.line_number(), part.message());
    }
    std::exit(result.Failed() ? 1 : 0);
}
}  // namespace

void RunInOwnProcess(const std::function<void()>& body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            body();
            ExitWithTheTestsResult();
        },
        testing::ExitedWithCode(0), "");
}
