/*
 * Lets tests run outside tools. RunProcess points a child's standard output at a pipe, reads it to
 * the end and then collects the exit code; HaveProgram uses it to ask the shell whether a tool is
 * installed.
 */
#pragma once
// Runs a program with a fixed argument vector (no shell) and collects its standard output.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace lumora::test {

struct ProcessResult {
    // Stays -1 when the pipe or the spawn fails, or when a signal ended the child.
    int exitCode = -1;
    std::string out;
};

inline ProcessResult RunProcess(const std::vector<std::string>& argv) {
    ProcessResult r;
    int pipefd[2];
    if (::pipe(pipefd) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipefd[1]);
    if (rc != 0) {
        ::close(pipefd[0]);
        return r;
    }
    // Reads before waiting: a child that fills the pipe would otherwise block and never exit. End
    // of file arrives only because the parent's write end is closed.
    char buf[4096];
    ssize_t n;
    while ((n = ::read(pipefd[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<size_t>(n));
    ::close(pipefd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline bool HaveProgram(const std::string& name) {
    return RunProcess({"sh", "-c", "command -v " + name + " >/dev/null"}).exitCode == 0;
}

}  // namespace lumora::test
