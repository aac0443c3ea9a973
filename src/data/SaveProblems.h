#pragma once
#include <string>
#include <vector>

namespace lumora {

// Something about the saves that the player must be told on screen, not only in the log: the
// store reports it here and the notice on screen takes it (SaveProblemNotice).
struct SaveProblem {
    enum class Kind {
        WriteFailed,     // a save could not be written; it waits in memory and is tried again
        FolderRemade,    // the data folder vanished while the game ran and was made again
        KeptAside,       // a file that could not be read was kept under another name
        NotKeptAside,    // ... and could not be: it is left as it is and not written this run
        FolderUnusable,  // the data folder cannot be used at all: nothing of this run is kept
    };
    // A failed write's cause, as the player can act on it.
    enum class Cause { None, DiskFull, NotAllowed, Other };

    Kind kind = Kind::WriteFailed;
    Cause cause = Cause::None;
    std::string path;    // the file or folder concerned
    std::string detail;  // KeptAside: the name it is kept under; otherwise why, as logged

    friend bool operator==(const SaveProblem&, const SaveProblem&) = default;
};

class SaveProblems {
public:
    // What a failed write's errno means to the player: a full disk or quota, a folder or file the
    // game may not write, anything else.
    static SaveProblem::Cause CauseOf(int errorCode);

    // A failed write of a cause already reported this run is not reported again: the player is
    // told once, and the store keeps trying.
    static void Report(SaveProblem problem);
    // Everything reported since the last take, in order.
    static std::vector<SaveProblem> Take();
    static bool Pending();
    // Forgets what was reported and taken (a new run in tests and tools).
    static void Reset();
};

}  // namespace lumora
