// The window's caches against a long session. The sheet cache, past its budget, lets go of the
// sheets drawn longest ago, never one drawn in the frame just ended, and decodes a let-go sheet
// again when it is next drawn (sheets of 32x32 pixels, 4 KB decoded, in a fresh folder). The
// label cache drops labels not drawn for 300 frames even when the frames drawn are few and far
// between. A software renderer on a surface, no window.
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/Resources.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "support/TempDir.h"

namespace lumora {
namespace {

constexpr int kSide = 32;
constexpr size_t kSheetBytes = kSide * kSide * 4;

class DrawnCachesTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        for (const char* name : {"A", "B", "C", "D"}) {
            SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
            ASSERT_NE(picture, nullptr);
            SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 40, 40, 255));
            ASSERT_EQ(IMG_SavePNG(picture, dir_.File(std::string(name) + ".png").c_str()), 0) << IMG_GetError();
            SDL_FreeSurface(picture);
            std::ofstream(dir_.File(std::string(name) + ".json"))
                << R"({"width":32,"height":32,"sprites":[{"name":"all","x":0,"y":0,"w":32,"h":32}]})";
        }
        resources_ = std::make_unique<Resources>(dir_.path());
    }
    void TearDown() override {
        cache_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    // One drawn frame of the sheets named, then its end.
    void Frame(TextureCache& cache, const std::vector<std::string>& sheets) {
        for (const auto& s : sheets) {
            TextureCache::Resolved r;
            EXPECT_TRUE(cache.Resolve(resources_.get(), Sprite{s, 0}, r)) << s;
            EXPECT_NE(r.texture, nullptr) << s;
        }
        cache.EndFrame();
    }
    std::string Held(const TextureCache& cache) const {
        std::string held;
        for (const char* s : {"A", "B", "C", "D"})
            if (cache.Holds(s)) held += s;
        return held;
    }

    test::TempDir dir_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<TextureCache> cache_;
};

TEST_F(DrawnCachesTest, PastTheBudgetTheSheetsDrawnLongestAgoGoFirst) {
    // Room for two and a half sheets.
    cache_ = std::make_unique<TextureCache>(renderer_, kSheetBytes * 5 / 2);
    TextureCache& cache = *cache_;
    struct Step {
        std::vector<std::string> drawn;
        const char* held;  // after the frame's end
    };
    const Step steps[] = {
        {{"A"}, "A"},
        {{"B"}, "AB"},
        {{"C"}, "BC"},            // A, drawn longest ago, goes
        {{"B"}, "BC"},            // within the budget: nothing goes
        {{"D"}, "BD"},            // C was drawn before B last was
        {{"A", "C", "D"}, "ACD"},  // over the budget, but all three were drawn in this frame
        {{"B"}, "BD"},            // back within it: A and C go, D (drawn with them) stays as the budget allows
    };
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE("frame " + std::to_string(++n));
        Frame(cache, s.drawn);
        EXPECT_EQ(Held(cache), s.held);
        EXPECT_EQ(cache.TextureBytes(), std::string(s.held).size() * kSheetBytes);
    }
}

TEST_F(DrawnCachesTest, LabelsNotDrawnFor300FramesGoWhateverFramesAreDrawn) {
    TextCache texts(renderer_, "");
    ASSERT_FALSE(texts.FontFile(FontFace::Text).empty()) << "no font to draw with";
    TextCache::Label l;
    // A still screen is drawn only when it changes: frames 7, 401 and 463, none a multiple of 60.
    struct Drawn {
        long frame;
        std::vector<const char*> labels;
        size_t held;  // after the frame's end
    };
    const Drawn frames[] = {
        {7, {"Gone", "Kept"}, 2},
        {401, {"Kept"}, 1},  // "Gone", last drawn 394 frames ago, goes; "Kept", drawn in this frame, stays
        {463, {"Kept"}, 1},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(f.frame));
        texts.BeginFrame(f.frame);
        for (const char* text : f.labels) ASSERT_TRUE(texts.Get(text, FontFace::Text, 30, false, TextAlign::Center, l));
        texts.EndFrame(f.frame);
        EXPECT_EQ(texts.LabelCount(), f.held);
    }
    // The label kept is the one drawn: getting it again makes no new one.
    ASSERT_TRUE(texts.Get("Kept", FontFace::Text, 30, false, TextAlign::Center, l));
    EXPECT_EQ(texts.LabelCount(), 1u);
}

// The browser fetches the later stages' pictures after the start: a sheet whose manifest is
// there but whose picture is not yet is drawn once the picture arrives. A picture that is there
// but does not decode is tried once and stays undrawn.
TEST_F(DrawnCachesTest, APictureThatArrivesLateIsDrawnAndABrokenOneIsTriedOnce) {
    cache_ = std::make_unique<TextureCache>(renderer_);
    TextureCache& cache = *cache_;
    ASSERT_EQ(std::rename(dir_.File("A.png").c_str(), dir_.File("A.later").c_str()), 0);
    std::ofstream(dir_.File("B.png"), std::ios::trunc) << "not a picture";
    TextureCache::Resolved r;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(cache.Resolve(resources_.get(), Sprite{"A", 0}, r)) << "frame " << frame;
        EXPECT_FALSE(cache.Resolve(resources_.get(), Sprite{"B", 0}, r)) << "frame " << frame;
        cache.EndFrame();
    }
    EXPECT_FALSE(cache.Holds("A")) << "a picture not there yet is not remembered as broken";
    ASSERT_EQ(std::rename(dir_.File("A.later").c_str(), dir_.File("A.png").c_str()), 0);
    ASSERT_TRUE(cache.Resolve(resources_.get(), Sprite{"A", 0}, r));
    EXPECT_NE(r.texture, nullptr);
    // The broken one is remembered: mending the file does not bring it back in this session.
    std::filesystem::copy_file(dir_.File("A.png"), dir_.File("B.png"), std::filesystem::copy_options::overwrite_existing);
    EXPECT_FALSE(cache.Resolve(resources_.get(), Sprite{"B", 0}, r));
}

}  // namespace
}  // namespace lumora
#endif
