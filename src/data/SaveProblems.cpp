/*
 * Queues save problems for the whole process until Take empties the queue. The causes of failed
 * writes sit in a second list that Take leaves alone, so a repeated cause stays quiet until Reset.
 */
#include "data/SaveProblems.h"

#include <algorithm>
#include <cerrno>

namespace lumora {
namespace {

std::vector<SaveProblem>& Queue() {
    static std::vector<SaveProblem> queue;
    return queue;
}
std::vector<SaveProblem::Cause>& CausesTold() {
    static std::vector<SaveProblem::Cause> told;
    return told;
}

}  // namespace

SaveProblem::Cause SaveProblems::CauseOf(int errorCode) {
    switch (errorCode) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // a file-size limit refuses the bytes as a full disk does
            return SaveProblem::Cause::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return SaveProblem::Cause::NotAllowed;
        default:
            return SaveProblem::Cause::Other;
    }
}

void SaveProblems::Report(SaveProblem problem) {
    if (problem.kind == SaveProblem::Kind::WriteFailed) {
        auto& told = CausesTold();
        // Only the cause is compared, not the path: after DiskFull for one file, DiskFull for
        // another is dropped, while NotAllowed still gets queued.
        if (std::find(told.begin(), told.end(), problem.cause) != told.end()) return;
        told.push_back(problem.cause);
    }
    Queue().push_back(std::move(problem));
}

std::vector<SaveProblem> SaveProblems::Take() {
    std::vector<SaveProblem> out;
    // Swapping with the empty local leaves the queue empty, so each problem is handed out once.
    out.swap(Queue());
    return out;
}

bool SaveProblems::Pending() { return !Queue().empty(); }

void SaveProblems::Reset() {
    Queue().clear();
    CausesTold().clear();
}

}  // namespace lumora
