#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/SimOptions.h"

namespace lumora::sim {
namespace {

std::optional<SimOptions> Parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string e;
    bool help = false;
    auto o = SimOptions::Parse(args, error ? error : &e, &help);
    return o;
}

TEST(SimOptions, ReadsEveryOption) {
    auto o = Parse({"--levels", "3-7", "--runs", "12", "--seed", "-5", "--strategy", "greedy-powerups", "--memory",
                    "0.25", "--data-dir", "/tmp/x", "--save-progress", "--json", "--cap-seconds", "90"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->firstLevel, 3);
    EXPECT_EQ(o->lastLevel, 7);
    EXPECT_EQ(o->runs, 12);
    EXPECT_EQ(o->seed, -5);
    EXPECT_EQ(o->strategy, "greedy-powerups");
    EXPECT_DOUBLE_EQ(o->memory, 0.25);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_TRUE(o->saveProgress);
    EXPECT_TRUE(o->json);
    EXPECT_DOUBLE_EQ(o->gameSecondsCap, 90.0);

    auto one = Parse({"--level", "4"});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->firstLevel, 4);
    EXPECT_EQ(one->lastLevel, 4);
    EXPECT_EQ(one->runs, 1);
    EXPECT_EQ(one->strategy, "perfect");
    EXPECT_FALSE(one->json);
}

TEST(SimOptions, RefusesBadCommandLines) {
    const std::vector<std::vector<std::string>> bad = {
        {},                                          // no level
        {"--level", "0"},                            // levels count from 1
        {"--levels", "5-2"},                         // backwards range
        {"--levels", "5"},                           // not a range
        {"--level", "1", "--runs", "0"},             // no battles
        {"--level", "1", "--strategy", "cheater"},   // unknown strategy
        {"--level", "1", "--memory", "1.5"},         // memory above 1
        {"--level", "1", "--seed"},                  // missing value
        {"--level", "1", "--frobnicate"},            // unknown option
        {"--level", "x"},                            // not a number
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(Parse(args, &error)) << ::testing::PrintToString(args);
        EXPECT_FALSE(error.empty()) << ::testing::PrintToString(args);
    }
}

}  // namespace
}  // namespace lumora::sim
