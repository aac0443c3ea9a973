// The game's typefaces: the same files the art is drawn with.

#include "Families.h"

namespace lumora::artgen {

void addFontJobs(JobList& jobs) {
    const struct {
        Font font;
        const char* path;
    } fonts[] = {{Font::Display, "Fonts/Display.otf"}, {Font::Text, "Fonts/Text.ttf"}, {Font::TextBold, "Fonts/TextBold.ttf"}};
    for (const auto& f : fonts) {
        const Font font = f.font;
        const std::string path = f.path;
        jobs.push_back({path, [font, path](const AssetSink& sink) { sink.copyFile(fontFile(font), path); }});
    }
}

} // namespace lumora::artgen
