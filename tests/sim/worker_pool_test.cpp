// Worker processes: answers in task order whatever finishes first, and a worker that dies is a
// failure, never a shorter result.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "sim/WorkerPool.h"

namespace lumora::sim {
namespace {

TEST(WorkerPool, AnswersComeBackInTaskOrderForAnyNumberOfJobs) {
    for (int jobs : {1, 2, 5, 40}) {
        std::vector<int> order;
        std::string joined;
        std::string error;
        const bool ok = RunInWorkers(
            23, jobs,
            [](int task, int worker) {
                // Early tasks take longest, so later ones finish first in other workers; big
                // answers cross the pipe in several reads.
                volatile long spin = 0;
                for (long i = 0; i < (23 - task) * 200000L; ++i) spin = spin + i;
                (void)worker;
                return std::to_string(task) + ":" + std::string(static_cast<size_t>(task) * 9000, 'x');
            },
            [&](int task, std::string&& answer) {
                order.push_back(task);
                EXPECT_EQ(answer, std::to_string(task) + ":" + std::string(static_cast<size_t>(task) * 9000, 'x'));
            },
            &error);
        EXPECT_TRUE(ok) << error;
        ASSERT_EQ(order.size(), 23u) << jobs << " jobs";
        for (int i = 0; i < 23; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i) << jobs << " jobs";
    }
}

TEST(WorkerPool, EachWorkerTakesEveryJobsthTask) {
    std::vector<int> workerOf;
    std::string error;
    ASSERT_TRUE(RunInWorkers(
        7, 3, [](int, int worker) { return std::to_string(worker); },
        [&](int, std::string&& answer) { workerOf.push_back(std::stoi(answer)); }, &error))
        << error;
    EXPECT_EQ(workerOf, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
}

TEST(WorkerPool, AWorkerThatDiesFailsTheRunAndNothingAfterTheGapIsHandedOn) {
    std::vector<int> got;
    std::string error;
    const bool ok = RunInWorkers(
        6, 2,
        [](int task, int) {
            if (task == 3) ::raise(SIGKILL);
            return std::to_string(task);
        },
        [&](int task, std::string&&) { got.push_back(task); }, &error);
    EXPECT_FALSE(ok);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2}));
    EXPECT_NE(error.find("3 of 6"), std::string::npos) << error;
    EXPECT_NE(error.find("signal 9"), std::string::npos) << error;
}

}  // namespace
}  // namespace lumora::sim
