#include "tests/support/TestFolder.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

namespace {

// "Suite-Test" of the running test, with the parts that name parameterised cases made safe for a
// file name; "process" outside a test (a suite's set-up, a helper program).
std::string RunningTestName() {
    const ::testing::TestInfo* const test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        test == nullptr ? std::string("process") : std::string(test->test_suite_name()) + "-" + test->name();
    std::ranges::replace(name, '/', '-');
    return name;
}

} // namespace

TestFolder::TestFolder() {
    static int s_made = 0;
    m_path = std::filesystem::temp_directory_path() /
             ("zet-" + RunningTestName() + "-" + std::to_string(::getpid()) + "-" + std::to_string(++s_made));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TestFolder::~TestFolder() {
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}
