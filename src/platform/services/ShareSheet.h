#pragma once
#include <string>
#include <utility>
#include <vector>

namespace lumora {

// Shares a text and a link. The desktop build copies both to the clipboard.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual bool Share(const std::string& text, const std::string& link) = 0;
    // What the game should tell the player after a share went through, when the sheet itself
    // shows nothing (a copy to the clipboard); empty when the sheet speaks for itself.
    virtual std::string DoneNotice() const { return {}; }
};

// Opens a link in the system browser or store.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool Open(const std::string& url) = 0;
};

// Opens links with xdg-open, started directly with an argument vector (no shell, so nothing in
// the link can become a command). Only http and https links are opened. Each started program
// is waited for on a small thread of its own, so none is left behind as a zombie however long
// it runs. `program` is for tests (a stand-in that exits at once).
class XdgLinkOpener final : public LinkOpener {
public:
    explicit XdgLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool Open(const std::string& url) override;
    // Programs started and not yet reaped.
    int running() const;

private:
    std::string program_;
};

// Remembers what it was asked to do; for tests and headless runs.
class RecordingLinkOpener final : public LinkOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class RecordingShareSheet final : public ShareSheet {
public:
    bool Share(const std::string& text, const std::string& link) override {
        shared.push_back(text + "\n" + link);
        return true;
    }
    std::string DoneNotice() const override { return notice; }
    std::vector<std::string> shared;
    std::string notice;  // as the clipboard sheet would say it, when a test sets it
};

}  // namespace lumora
