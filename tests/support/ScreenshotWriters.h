#pragma once
// Which test writes which screenshot. The window tests run side by side under `ctest -j`, each in
// a process of its own, into one $LUMORA_SCREENSHOT_DIR: two tests keeping a picture under one
// name race, and one of the two pictures is lost. So every name a test writes is noted:
//   - within one process (the program run by hand), a second test writing a name fails at once;
//   - under ctest, each test adds its names to its own file in LUMORA_SCREENSHOT_WRITERS_DIR,
//     which ctest empties before the window tests and scripts/check_screenshot_names.py reads
//     after them (ScreenshotNames.NoTwoTestsWriteOneName).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace lumora::test {

inline void NoteScreenshotWriter(const std::string& file) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return;
    const std::string test = std::string(info->test_suite_name()) + "." + info->name();

    static std::map<std::string, std::string> writers;
    const auto [seen, first] = writers.emplace(file, test);
    EXPECT_TRUE(first || seen->second == test) << file << " is written by " << seen->second << " too";

#ifdef LUMORA_SCREENSHOT_WRITERS_DIR
    std::string own = test;  // a parameterised test's name holds slashes
    for (char& c : own)
        if (c == '/') c = '~';
    std::error_code ec;
    std::filesystem::create_directories(LUMORA_SCREENSHOT_WRITERS_DIR, ec);
    std::ofstream(std::string(LUMORA_SCREENSHOT_WRITERS_DIR) + "/" + own, std::ios::app) << file << '\t' << test << '\n';
#endif
}

}  // namespace lumora::test
