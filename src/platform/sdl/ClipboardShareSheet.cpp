/*
 * Joins the text and the link with a newline, drops the newline when there is no link, and reports
 * a failed copy as false.
 */
#include "platform/sdl/ClipboardShareSheet.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace lumora {

bool ClipboardShareSheet::Share(const std::string& text, const std::string& link) {
    const std::string both = link.empty() ? text : text + "\n" + link;
    if (SDL_SetClipboardText(both.c_str()) != 0) {
        Log::Warn("share: could not copy to the clipboard ({})", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace lumora
