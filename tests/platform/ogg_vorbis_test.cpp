#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/OggVorbis.h"
#include "platform/io/Resources.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

namespace lumora {
namespace {

using test::TempDir;

// 0.2 s at 22050 Hz, 4410 frames: a 440 Hz sine on the left, 660 Hz on the right, both at half
// scale (made with: sox -R -n -r 22050 -c 2 -C 5 two_tones.ogg synth 0.2 sine 440 sine 660 vol 0.5).
std::string TwoTones() {
    std::ifstream in(std::string(LUMORA_SOURCE_DIR) + "/tests/platform/data/two_tones.ogg", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sign changes of one channel, and its peak.
struct ChannelLook {
    int crossings = 0;
    float peak = 0;
};
ChannelLook Look(const AudioClip& clip, int channel) {
    ChannelLook look;
    const auto& d = clip.data();
    float last = 0;
    for (size_t i = static_cast<size_t>(channel); i < d.size(); i += static_cast<size_t>(clip.channels())) {
        if ((d[i] > 0) != (last > 0) && i >= static_cast<size_t>(clip.channels())) ++look.crossings;
        look.peak = std::max(look.peak, std::fabs(d[i]));
        last = d[i];
    }
    return look;
}

TEST(OggVorbisTest, DecodesEveryFrameOfEachChannelInItsPlace) {
    const std::string bytes = TwoTones();
    ASSERT_GT(bytes.size(), 1000u);
    auto clip = DecodeOggVorbis("two_tones", bytes);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "two_tones");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 4410);  // exactly the frames encoded: a loop keeps its length
    ASSERT_EQ(clip->data().size(), 4410u * 2);
    // A sine of f Hz crosses zero 2 f times a second: 176 on the left, 264 on the right in 0.2 s.
    // Swapped or mixed channels, a wrong rate or a lost block all move these.
    const ChannelLook left = Look(*clip, 0), right = Look(*clip, 1);
    EXPECT_NEAR(left.crossings, 176, 3);
    EXPECT_NEAR(right.crossings, 264, 3);
    EXPECT_NEAR(left.peak, 0.5f, 0.05f);
    EXPECT_NEAR(right.peak, 0.5f, 0.05f);
}

TEST(OggVorbisTest, BytesThatAreNoVorbisStreamGiveNoClip) {
    const std::string good = TwoTones();
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"a WAV file's start", "RIFF" + std::string(4, '\0') + "WAVEfmt "},
        {"the page mark and nothing else", "OggS"},
        {"the page mark then junk", "OggS" + std::string(4000, 'x')},
        {"only the first page", good.substr(0, 60)},
    };
    for (const auto& [what, bytes] : cases) EXPECT_EQ(DecodeOggVorbis("x", bytes), nullptr) << what;
    // A stream cut short keeps what it holds, never more than was encoded.
    auto cut = DecodeOggVorbis("cut", good.substr(0, good.size() * 2 / 3));
    if (cut) {
        EXPECT_LT(cut->samples(), 4410);
    }
}

TEST(OggVorbisTest, ResourcesTakeTheOggFileBeforeTheWavAndTheSidecarWithoutDecoding) {
    TempDir dir;
    // The same sound in both forms: the WAV is 4 frames of 8 kHz mono, the Ogg 4410 of 22 kHz stereo.
    const std::string wav = test::MonoWav16(8000, {1000, 1000, 1000, 1000});
    Write(dir.File("Audio/both.wav"), wav);
    Write(dir.File("Audio/both.ogg"), TwoTones());
    Write(dir.File("Audio/both.json"), R"({"channels":2,"frequency":22050,"samples":4410})");
    Write(dir.File("Audio/wav_only.wav"), wav);
    Write(dir.File("Audio/ogg_only.ogg"), TwoTones());

    Resources decoded(dir.path(), /*decodeAudio=*/true);
    auto both = decoded.LoadClip("Audio/both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->samples(), 4410);
    EXPECT_EQ(both->sourcePath, dir.File("Audio/both.ogg"));
    auto wavOnly = decoded.LoadClip("Audio/wav_only");
    ASSERT_NE(wavOnly, nullptr);
    EXPECT_EQ(wavOnly->samples(), 4);
    EXPECT_EQ(wavOnly->sourcePath, dir.File("Audio/wav_only.wav"));
    auto oggOnly = decoded.LoadClip("Audio/ogg_only");
    ASSERT_NE(oggOnly, nullptr);
    EXPECT_EQ(oggOnly->frequency(), 22050);
    EXPECT_EQ(decoded.LoadClip("Audio/none"), nullptr);

    // Headless: the length from the sidecar, the samples left silent.
    Resources lengths(dir.path());
    auto sidecar = lengths.LoadClip("Audio/both");
    ASSERT_NE(sidecar, nullptr);
    EXPECT_EQ(sidecar->samples(), 4410);
    EXPECT_TRUE(sidecar->data().empty());
}

}  // namespace
}  // namespace lumora
