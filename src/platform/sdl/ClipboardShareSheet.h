#pragma once
#include "platform/services/ShareSheet.h"

namespace lumora {

// The desktop's share sheet: the text and the link go to the clipboard, one line each.
class ClipboardShareSheet final : public ShareSheet {
public:
    bool Share(const std::string& text, const std::string& link) override;
    // The clipboard shows nothing by itself, so the game says it.
    std::string DoneNotice() const override { return "Copied"; }
};

}  // namespace lumora
