#pragma once
#include <functional>
#include <string>

namespace lumora::sim {

// Runs tasks 0..count-1 in `jobs` worker processes (forked from this one, so each starts with
// the process's state as it is now and keeps its own game state) and hands their answers back
// in task order, whatever finishes first: the caller's output is the same for any number of
// jobs. Worker w takes tasks w, w + jobs, w + 2 x jobs...; with one job the tasks run here, one
// after another, through the same answer path.
//
// `work(task, worker)` returns the task's answer as bytes; `answer(task, bytes)` is called in
// this process for task 0, 1, 2... as soon as each and all before it are in.
// Returns false with the reason when a worker could not be started or stopped before giving
// every answer it owed (a crash): then answers after the gap are never handed on.
bool RunInWorkers(int count, int jobs, const std::function<std::string(int task, int worker)>& work,
                  const std::function<void(int task, std::string&& answer)>& answer, std::string* error);

}  // namespace lumora::sim
