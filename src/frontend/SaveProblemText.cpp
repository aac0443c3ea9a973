/*
 * Turns a batch of save problems into finished message texts, with line breaks already placed for
 * the notice. SaveProblemMessages walks the batch once: most kinds become a message on the spot,
 * while files kept aside are collected and merged by KeptAside after the loop. The helpers hold no
 * state, so the same batch gives the same texts.
 */
#include "frontend/SaveProblemText.h"

#include <filesystem>

namespace lumora {
namespace {

constexpr const char* kRecover = "docs/save-files.md says how to recover";

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The cause picks both the opening sentence and the remedy; the warning between them is shared.
// Causes without their own case name the file that failed instead.
std::string WriteFailed(const SaveProblem& p) {
    std::string first, todo;
    switch (p.cause) {
        case SaveProblem::Cause::DiskFull:
            first = "Progress could not be saved: the disk is full";
            todo = "Free some disk space";
            break;
        case SaveProblem::Cause::NotAllowed:
            first = "Progress could not be saved: the game may not\nwrite its save folder";
            todo = "Let it write there";
            break;
        default:
            first = "Progress could not be saved: writing " + FileName(p.path) + " failed";
            todo = "Check the save folder";
            break;
    }
    return first + ".\nProgress since then is lost if the game closes\nbefore a save succeeds. " + todo +
           ":\nthe game keeps trying.";
}

// Needs at least one entry, which the caller checks. The names shown come from detail, not path.
std::string KeptAside(const std::vector<const SaveProblem*>& kept) {
    if (kept.size() == 1)
        return "A save file that could not be read was kept\naside as\n" + FileName(kept[0]->detail) +
               ";\nits part of the game started over.\n" + kRecover + " it.";
    std::string text = std::to_string(kept.size()) + " save files that could not be read were kept\naside, as";
    // Keeps the list to three lines: three files are all named, while five give two names and "and
    // 3 more".
    const size_t listed = kept.size() <= 3 ? kept.size() : 2;
    for (size_t i = 0; i < listed; ++i) {
        text += '\n';
        text += FileName(kept[i]->detail);
    }
    if (listed < kept.size()) text += "\nand " + std::to_string(kept.size() - listed) + " more";
    return text + ";\ntheir parts of the game started over.\n" + kRecover + " them.";
}

}  // namespace

// The cut text is exactly maxChars long: with 44, 14 characters of the start, 3 dots and 27 of the
// end. Limits below 8 leave the path whole.
std::string ShortPath(const std::string& path, size_t maxChars) {
    if (path.size() <= maxChars || maxChars < 8) return path;
    const size_t head = maxChars / 3;
    const size_t tail = maxChars - head - 3;
    return path.substr(0, head) + "..." + path.substr(path.size() - tail);
}

std::vector<std::string> SaveProblemMessages(const std::vector<SaveProblem>& problems) {
    std::vector<std::string> out;
    // Points into problems, so it is valid only while the caller's batch lives.
    std::vector<const SaveProblem*> kept;
    for (const SaveProblem& p : problems) {
        switch (p.kind) {
            case SaveProblem::Kind::WriteFailed:
                out.push_back(WriteFailed(p));
                break;
            case SaveProblem::Kind::FolderRemade:
                out.push_back("The save folder was deleted while the game ran.\nIt was made again and your progress\nwritten back to it.");
                break;
            case SaveProblem::Kind::KeptAside:
                kept.push_back(&p);
                break;
            case SaveProblem::Kind::NotKeptAside:
                out.push_back("A save file that could not be read, " + FileName(p.path) +
                              ",\ncould not be kept aside either: it is left as\nit is and this run's progress in it is not\nsaved. " +
                              kRecover + " it.");
                break;
            case SaveProblem::Kind::FolderUnusable:
                out.push_back("The save folder cannot be used:\n" + ShortPath(p.path) +
                              "\nNothing of this run is kept. Start the game\nwith --data-dir on a folder it may write;\n"
                              "docs/save-files.md says more.");
                break;
        }
    }
    // Goes first, wherever in the batch those files were reported; the other messages keep their
    // order.
    if (!kept.empty()) out.insert(out.begin(), KeptAside(kept));
    return out;
}

}  // namespace lumora
