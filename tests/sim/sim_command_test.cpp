// The lumora-sim program itself: hostile command lines end at once with status 2 and a message.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace lumora::sim {
namespace {

struct Result {
    // Stays -1 when there is no exit code to report: the pipe did not open, or the command ended
    // on a signal. It can't be mistaken for the expected 2.
    int status = -1;
    std::string output;  // standard output and error together
};

// A shell runs the command and splits args at blanks. Standard error is folded into the pipe, so a
// message is found whichever stream carries it. Reading goes on to end of file before pclose,
// since closing the pipe early could kill a program that is still writing.
Result RunSim(const std::string& args) {
    Result r;
    const std::string cmd = std::string(LUMORA_SIM_BINARY) + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    const int status = ::pclose(p);
    // pclose gives a wait status, not the exit code: on Linux an exit with 2 arrives as 512 until
    // WEXITSTATUS unpacks it.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(SimCommand, HostileArgumentsEndWithStatusTwoAndSayWhy) {
    struct Case {
        const char* args;
        // The start of the message without the program's prefix, which the check below adds.
        const char* says;
    };
    const Case cases[] = {
        {"--levels 2147483647-2147483647", "--levels needs a range"},
        {"--seed 99999999999999999999 --level 1", "--seed needs an integer"},
        {"--seed 9223372036854775807 --level 1", "--seed needs an integer"},
        {"--level 4294967297", "--level needs a level number"},
        {"--level 1 --runs 4294967296", "--runs needs a count"},
        {"--level 1 --memory nan", "--memory needs a number from 0 to 1"},
        {"--level 1 --cap-seconds nan", "--cap-seconds needs a number"},
        {"--level 1 --jobs 0", "--jobs needs a count"},
    };
    for (const Case& c : cases) {
        const Result r = RunSim(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(std::string("lumora-sim: ") + c.says), std::string::npos) << c.args << "\n" << r.output;
    }
}

}  // namespace
}  // namespace lumora::sim
