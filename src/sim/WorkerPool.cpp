/*
 * Spreads numbered tasks over forked child processes and gathers their answers through one pipe
 * per child. Each child runs its share of the tasks and sends every answer as a header plus bytes;
 * the parent polls all pipes, cuts the incoming bytes back into answers and holds those that
 * arrive early until their turn. Once every pipe is closed it waits for the children, and their
 * exit statuses together with the number of answers handed on decide the result.
 */
#include "sim/WorkerPool.h"

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace lumora::sim {

namespace {

// An answer on a worker's pipe: task number and length (8 bytes each, this machine's order),
// then the bytes.
bool WriteAll(int fd, const char* data, size_t size) {
    // One write may take only part of the data, so the loop moves on by what was accepted; a call
    // interrupted by a signal is repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SendAnswer(int fd, int task, const std::string& answer) {
    const uint64_t header[2] = {static_cast<uint64_t>(task), answer.size()};
    return WriteAll(fd, reinterpret_cast<const char*>(header), sizeof header) &&
           WriteAll(fd, answer.data(), answer.size());
}

// The parent's record of one child. A pid of -1 means it was not forked, an fd of -1 that its pipe
// is closed.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string buffer;  // bytes read and not yet parsed into answers
};

// Parses whole answers out of a worker's buffer.
void TakeAnswers(Worker& w, std::map<int, std::string>& ready) {
    constexpr size_t kHeader = 2 * sizeof(uint64_t);
    size_t at = 0;
    // Reads cut the stream anywhere, so an incomplete answer stays for the next call. With 25
    // bytes buffered and a first answer of 3 bytes, 16 + 3 = 19 are consumed and 6 remain, too few
    // for a header.
    while (w.buffer.size() - at >= kHeader) {
        uint64_t header[2];
        std::memcpy(header, w.buffer.data() + at, kHeader);
        if (w.buffer.size() - at - kHeader < header[1]) break;
        ready[static_cast<int>(header[0])] = w.buffer.substr(at + kHeader, header[1]);
        at += kHeader + header[1];
    }
    w.buffer.erase(0, at);
}

}  // namespace

bool RunInWorkers(int count, int jobs, const std::function<std::string(int, int)>& work,
                  const std::function<void(int, std::string&&)>& answer, std::string* error) {
    // More jobs than tasks would leave workers idle: 8 jobs for 3 tasks become 3.
    jobs = std::max(1, std::min(jobs, count));
    if (count <= 0) return true;
    if (jobs == 1) {
        for (int task = 0; task < count; ++task) answer(task, work(task, 0));
        return true;
    }

    // Anything buffered now would be written again by every child at its exit.
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<Worker> workers(static_cast<size_t>(jobs));
    bool started = true;
    for (int w = 0; w < jobs; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) {
            started = false;
            break;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            started = false;
            break;
        }
        if (pid == 0) {
            ::close(fds[0]);
            // Drops the read ends inherited from earlier workers. Held open here, they would keep
            // those workers' writes from failing once the parent is gone.
            for (int v = 0; v < w; ++v) ::close(workers[static_cast<size_t>(v)].fd);
            bool ok = true;
            // With 3 jobs and 8 tasks, worker 1 runs 1, 4 and 7. A failed send ends the loop and
            // leads to exit status 3.
            for (int task = w; task < count && ok; task += jobs) ok = SendAnswer(fds[1], task, work(task, w));
            ::close(fds[1]);
            // No exit handlers and no stdio flush: they belong to the parent.
            ::_exit(ok ? 0 : 3);
        }
        ::close(fds[1]);
        // The parent's write end is closed before the next fork; a later child inheriting it would
        // delay this pipe's end-of-file until that child exits too.
        workers[static_cast<size_t>(w)].pid = pid;
        workers[static_cast<size_t>(w)].fd = fds[0];
    }
    if (!started) {
        // The pid check skips workers that were not forked; kill with -1 would signal every
        // process this one may signal.
        for (Worker& w : workers)
            if (w.pid > 0) {
                ::kill(w.pid, SIGKILL);
                ::close(w.fd);
                ::waitpid(w.pid, nullptr, 0);
            }
        if (error) *error = std::string("cannot start the worker processes: ") + std::strerror(errno);
        return false;
    }

    std::map<int, std::string> ready;
    int next = 0;
    size_t open = workers.size();
    std::vector<pollfd> polls;
    char chunk[1 << 16];
    while (open > 0) {
        polls.clear();
        for (const Worker& w : workers)
            if (w.fd >= 0) polls.push_back({w.fd, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (const pollfd& p : polls) {
            // A hang-up can come with bytes still in the pipe, so it also leads to a read; only a
            // read of 0 marks the end.
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w = *std::find_if(workers.begin(), workers.end(), [&](const Worker& x) { return x.fd == p.fd; });
            const ssize_t n = ::read(w.fd, chunk, sizeof chunk);
            if (n > 0) {
                w.buffer.append(chunk, static_cast<size_t>(n));
                TakeAnswers(w, ready);
            } else if (n == 0 || errno != EINTR) {
                ::close(w.fd);
                w.fd = -1;
                --open;
            }
        }
        // Hands on the unbroken run starting at `next`: with 3 and 4 waiting, the arrival of 2
        // releases all three.
        for (auto it = ready.find(next); it != ready.end(); it = ready.find(next)) {
            // The bytes are moved out first, since erasing the entry destroys its string.
            std::string bytes = std::move(it->second);
            ready.erase(it);
            answer(next++, std::move(bytes));
        }
    }
    bool clean = true;
    std::string why;
    // Collects every child's exit status; if several ended badly, the last one's reason is kept.
    for (size_t w = 0; w < workers.size(); ++w) {
        int status = 0;
        if (::waitpid(workers[w].pid, &status, 0) < 0) continue;
        if (WIFSIGNALED(status)) {
            clean = false;
            why = "worker " + std::to_string(w) + " was stopped by signal " + std::to_string(WTERMSIG(status));
        } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            clean = false;
            why = "worker " + std::to_string(w) + " exited with status " + std::to_string(WEXITSTATUS(status));
        }
    }
    // If worker 1 of 3 dies in task 4 of 10, tasks 0 to 3 are handed on and `next` stays at 4,
    // even if 5 and 6 arrived.
    if (next < count) {
        if (error)
            *error = "only " + std::to_string(next) + " of " + std::to_string(count) + " tasks answered" +
                     (why.empty() ? std::string() : " (" + why + ")");
        return false;
    }
    // A worker may fail after its last answer: all answers were then handed on, but the result is
    // still false.
    if (!clean) {
        if (error) *error = why;
        return false;
    }
    return true;
}

}  // namespace lumora::sim
