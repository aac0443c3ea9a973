#pragma once
#include <string>
#include <vector>

namespace lumora {

// Shares a text and a link. The desktop build copies both to the clipboard.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual bool Share(const std::string& text, const std::string& link) = 0;
};

// Opens a link in the system browser or store.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool Open(const std::string& url) = 0;
};

// Opens links with xdg-open, started directly with an argument vector (no shell, so nothing in
// the link can become a command). Only http and https links are opened.
class XdgLinkOpener final : public LinkOpener {
public:
    bool Open(const std::string& url) override;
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
    std::vector<std::string> shared;
};

}  // namespace lumora
