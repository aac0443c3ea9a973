/*
 * Checks how a list of command line words becomes a SimOptions, or is refused with a message. The
 * tests go through one helper, which returns an empty optional on refusal and can hand the message
 * back. Accepted lines are compared field by field, including the defaults of options left out.
 * Most refused lines stand in tables that a loop walks, so a new bad case is one more row. No
 * battle is run and the tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/SimOptions.h"

namespace lumora::sim {
namespace {

// Lets a test pass a braced list and leave out the outputs it does not need. The message goes to
// the caller's string when one is given, otherwise to a local one that is dropped, so the parser
// gets a valid pointer either way. The help flag is not passed on.
std::optional<SimOptions> Parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string e;
    bool help = false;
    auto o = SimOptions::Parse(args, error ? error : &e, &help);
    return o;
}

TEST(SimOptions, ReadsEveryOption) {
    // The seed shows that the word after an option is taken as its value even when it starts with
    // a dash: -5 is a number here, not an unknown option.
    auto o = Parse({"--levels", "3-7", "--runs", "12", "--seed", "-5", "--strategy", "greedy-powerups", "--memory",
                    "0.25", "--data-dir", "/tmp/x", "--save-progress", "--json", "--cap-seconds", "90"});
    // A refusal must end the test here, since the lines below read fields through the optional.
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

    // A single level fills both ends of the range, 4 to 4. The checks on options not given pin
    // their defaults, so a changed default has to be changed here too.
    auto one = Parse({"--level", "4"});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->firstLevel, 4);
    EXPECT_EQ(one->lastLevel, 4);
    EXPECT_EQ(one->runs, 1);
    EXPECT_EQ(one->strategy, "perfect");
    EXPECT_FALSE(one->json);
    EXPECT_TRUE(one->skipQuietFrames) << "quiet frames are skipped unless asked";
    EXPECT_FALSE(one->checkSkip);

    EXPECT_FALSE(Parse({"--level", "4", "--no-skip"})->skipQuietFrames);
    EXPECT_TRUE(Parse({"--level", "4", "--check-skip"})->checkSkip);
}

TEST(SimOptions, RefusesBadCommandLines) {
    // Rows aimed at another option still carry a valid level or --campaign. Without one the line
    // would be refused for naming no level, as the first row is, and the option under test would
    // prove nothing.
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
        {"--campaign", "--check-skip"},              // a checking run plays each battle twice from a new game
        {"--level", "1", "--save-progress", "--check-skip"},
    };
    for (const auto& args : bad) {
        // Declared inside the loop so that a message left by an earlier row cannot satisfy the
        // check for this one.
        std::string error;
        EXPECT_FALSE(Parse(args, &error)) << ::testing::PrintToString(args);
        EXPECT_FALSE(error.empty()) << ::testing::PrintToString(args);
    }
}

TEST(SimOptions, ReadsTheCampaignAndJobOptions) {
    auto o = Parse({"--campaign", "--attempts", "7", "--continues", "gems", "--jobs", "3"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->campaign);
    EXPECT_EQ(o->attempts, 7);
    EXPECT_EQ(o->continues, ContinuePolicy::Gems);
    EXPECT_EQ(o->jobs, 3);
    EXPECT_EQ(o->firstLevel, 1) << "a campaign without --levels plays the whole road";
    EXPECT_EQ(o->lastLevel, SimOptions::kMaxLevel);

    // An explicit range narrows the campaign instead of being overridden by its default of the
    // whole road.
    auto part = Parse({"--campaign", "--levels", "2-9", "--continues", "none"});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->firstLevel, 2);
    EXPECT_EQ(part->lastLevel, 9);
    EXPECT_EQ(part->continues, ContinuePolicy::None);
    EXPECT_EQ(part->attempts, 5);
    // The expected count is asked for at run time because it differs between machines.
    EXPECT_EQ(part->jobs, SimOptions::AvailableCores()) << "jobs default to the cores available";
    EXPECT_EQ(Parse({"--campaign"})->continues, ContinuePolicy::Videos);

    EXPECT_EQ(Parse({"--campaign"})->shop, ShopPolicy::Cards);
    // Each pair is checked both ways: the name must parse to the policy, and the policy must give
    // back the same name. A policy added to one direction only would fail here.
    for (const auto& [name, policy] : {std::pair{"cards", ShopPolicy::Cards}, std::pair{"all", ShopPolicy::All},
                                       std::pair{"none", ShopPolicy::None}}) {
        auto shop = Parse({"--campaign", "--shop", name});
        ASSERT_TRUE(shop) << name;
        EXPECT_EQ(shop->shop, policy) << name;
        // Compares the characters; both sides are C strings, and EXPECT_EQ would compare their
        // addresses.
        EXPECT_STREQ(ShopPolicyName(policy), name);
    }
    std::string error;
    // The word gems is valid for --continues but not for --shop, so the two options must not share
    // one list of names.
    EXPECT_FALSE(Parse({"--campaign", "--shop", "gems"}, &error));
    EXPECT_NE(error.find("'gems'"), std::string::npos) << error;
}

// Hostile or mistyped numbers: each is refused with a message naming the option and the value,
// never wrapped, truncated or read as something else.
TEST(SimOptions, RefusesNumbersOutOfRange) {
    struct Case {
        std::vector<std::string> args;
        const char* named;  // the option the message names
    };
    // Several rows sit one step outside a bound whose last good value is accepted at the end of
    // the test: runs 10000001 against 10000000, jobs 257 against 256, level 10000 against 9999.
    // The nan rows matter because every ordered comparison with NaN is false, so a check that only
    // asks whether a value is too small or too large lets it through.
    const Case cases[] = {
        {{"--levels", "2147483647-2147483647"}, "--levels"},  // would never end
        {{"--levels", "1-10000"}, "--levels"},
        {{"--levels", "-3-4"}, "--levels"},
        {{"--level", "4294967297"}, "--level"},  // would be level 1 once truncated
        {{"--level", "10000"}, "--level"},
        {{"--level", "99999999999999999999999"}, "--level"},
        {{"--level", "1", "--runs", "4294967296"}, "--runs"},  // would be 0 battles
        {{"--level", "1", "--runs", "10000001"}, "--runs"},
        {{"--level", "1", "--runs", "-1"}, "--runs"},
        {{"--level", "1", "--seed", "9223372036854775807"}, "--seed"},  // seed + run overflows
        {{"--level", "1", "--seed", "-9223372036854775808"}, "--seed"},
        {{"--level", "1", "--seed", "9007199254740993"}, "--seed"},
        {{"--level", "1", "--seed", "123456789012345678901234567890"}, "--seed"},
        {{"--level", "1", "--memory", "nan"}, "--memory"},
        {{"--level", "1", "--memory", "-nan"}, "--memory"},
        {{"--level", "1", "--memory", "inf"}, "--memory"},
        {{"--level", "1", "--memory", "-0.01"}, "--memory"},
        {{"--level", "1", "--cap-seconds", "nan"}, "--cap-seconds"},
        {{"--level", "1", "--cap-seconds", "inf"}, "--cap-seconds"},
        {{"--level", "1", "--cap-seconds", "1e300"}, "--cap-seconds"},
        {{"--level", "1", "--cap-seconds", "0"}, "--cap-seconds"},
        {{"--level", "1", "--jobs", "0"}, "--jobs"},
        {{"--level", "1", "--jobs", "257"}, "--jobs"},
        {{"--level", "1", "--jobs", "4294967297"}, "--jobs"},
        {{"--campaign", "--attempts", "0"}, "--attempts"},
        {{"--campaign", "--attempts", "1001"}, "--attempts"},
        {{"--campaign", "--continues", "always"}, "--continues"},
        {{"--campaign", "--save-progress"}, "--save-progress"},
        // Only plain decimal numbers: no blanks, plus signs or hexadecimal read as something else.
        {{"--level", " 1"}, "--level"},
        {{"--level", "+1"}, "--level"},
        {{"--levels", "1-+5"}, "--levels"},
        {{"--level", "1", "--runs", "0x10"}, "--runs"},
        {{"--level", "1", "--seed", " 5"}, "--seed"},
        {{"--level", "1", "--memory", "0x1"}, "--memory"},
        {{"--level", "1", "--memory", "0x.8p0"}, "--memory"},
        {{"--level", "1", "--memory", "."}, "--memory"},
        {{"--level", "1", "--memory", "5e"}, "--memory"},
        {{"--level", "1", "--cap-seconds", "+90"}, "--cap-seconds"},
        {{"--level", "1", "--cap-seconds", "90 "}, "--cap-seconds"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << ::testing::PrintToString(c.args);
        // Looking for the option's name proves the row was refused because of that option and not
        // for some other reason.
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
    // The bounds themselves are fine.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--levels", "9999-9999"}, {"--level", "1", "--runs", "10000000"},
          {"--level", "1", "--seed", "9007199254740992"}, {"--level", "1", "--seed", "-9007199254740992"},
          {"--level", "1", "--memory", "0"}, {"--level", "1", "--memory", "1"},
          {"--level", "1", "--cap-seconds", "1000000"}, {"--level", "1", "--jobs", "256"},
          {"--level", "1", "--memory", ".5"}, {"--level", "1", "--memory", "5e-1"}, {"--level", "1", "--memory", "1."},
          {"--level", "1", "--cap-seconds", "1E+2"}, {"--level", "1", "--seed", "-0"}})
        EXPECT_TRUE(Parse(args)) << ::testing::PrintToString(args);
}

}  // namespace
}  // namespace lumora::sim
