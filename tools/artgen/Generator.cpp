/*
 * Gathers the jobs of all families into one list, keeps those whose path has the wanted prefix and
 * runs them on a pool of threads. The workers share one atomic index into the list, which must not
 * change once they start. The first exception is held under a mutex and thrown again only after
 * the threads are joined.
 */
#include "Generator.h"

#include "Families.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace lumora::artgen {

JobList allJobs() {
    JobList jobs;
    addFontJobs(jobs);
    addCardJobs(jobs);
    addFxJobs(jobs);
    addArmourJobs(jobs);
    addWeaponJobs(jobs);
    addHairJobs(jobs);
    addMonsterJobs(jobs);
    addStageMonsterJobs(jobs);
    addBossJobs(jobs);
    addStageJobs(jobs);
    addUiJobs(jobs);
    addIconJobs(jobs);
    addAudioJobs(jobs);
    addAppIconJobs(jobs);
    return jobs;
}

std::size_t generate(const std::filesystem::path& outDir, unsigned threads, const std::string& only) {
    initFonts();
    JobList all = allJobs();
    JobList jobs;
    for (Job& j : all)
        if (only.empty() || j.path.rfind(only, 0) == 0) jobs.push_back(std::move(j));
    // The slowest jobs (music, full-screen pictures) go first so no worker is
    // left alone with a long job at the end.
    std::stable_partition(jobs.begin(), jobs.end(), [](const Job& j) {
        return j.path.rfind("Audio/", 0) == 0 || j.path == "UI/BackgroundBattle" || j.path == "UI/BackgroundMenu" ||
               j.path == "UI/Splash" || j.path.rfind("Stages/", 0) == 0;
    });
    const AssetSink sink(outDir);
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto worker = [&] {
        for (;;) {
            // fetch_add gives each index to one worker only, and an index past the end stops that
            // worker.
            const std::size_t i = next.fetch_add(1);
            if (i >= jobs.size()) return;
            try {
                jobs[i].run(sink);
            } catch (...) {
                // A failed job does not stop the rest, and failures after the first are dropped.
                std::lock_guard<std::mutex> lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
    return jobs.size();
}

} // namespace lumora::artgen
