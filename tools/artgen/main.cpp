// artgen --out DIR [--threads N] [--only PREFIX] [--contact-sheet FILE] [--card-faces FILE.png]
// Writes the game's whole art and audio tree into DIR.

#include "CardFaceSheet.h"
#include "Generator.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

// Exits with 2 when an option is unknown or lacks its value or when the output directory is empty,
// and with 1 when generating or drawing a sheet throws a std::exception.
int main(int argc, char** argv) {
    std::string out, only, contact, cardFaces;
    // Stays 0 without --threads, and generate() receives that 0 as it is.
    unsigned threads = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves the loop's own i onto the value, so the loop's ++i then lands on the next option;
        // call it once per option. It takes whatever follows, even another option: "--out --only"
        // sets out to "--only".
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "artgen: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--out") out = value();
        else if (arg == "--only") only = value();
        else if (arg == "--contact-sheet") contact = value();
        else if (arg == "--card-faces") cardFaces = value();
        else if (arg == "--threads") threads = static_cast<unsigned>(std::stoul(value()));
        else {
            std::fprintf(stderr, "usage: artgen --out DIR [--threads N] [--only PREFIX] [--contact-sheet FILE] [--card-faces FILE.png]\n");
            return 2;
        }
    }
    // Catches an explicit empty value as well as a missing --out.
    if (out.empty()) {
        std::fprintf(stderr, "artgen: --out DIR is required\n");
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const std::size_t count = lumora::artgen::generate(out, threads, only);
        // Taken before the sheets are drawn, so the printed time covers generate() alone.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("artgen: %zu assets in %.2f s -> %s\n", count, seconds, out.c_str());
        if (!contact.empty()) {
            lumora::artgen::writeContactSheet(out, contact);
            std::printf("artgen: contact sheet -> %s\n", contact.c_str());
        }
        if (!cardFaces.empty()) {
            // The colour sheet and, beside it, the same without colour ("-grey" before ".png").
            std::string grey = cardFaces;
            const std::size_t dot = grey.rfind(".png");
            // With "faces.png" dot is 5, giving "faces-grey.png"; without ".png" the suffix goes
            // at the end, so "faces" becomes "faces-grey".
            grey.insert(dot == std::string::npos ? grey.size() : dot, "-grey");
            lumora::artgen::writeCardFaceSheet(out, cardFaces, false);
            lumora::artgen::writeCardFaceSheet(out, grey, true);
            std::printf("artgen: card faces -> %s, %s\n", cardFaces.c_str(), grey.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
