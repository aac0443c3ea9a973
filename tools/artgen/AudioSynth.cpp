// Music loops and sound effects, synthesised from a few simple voices.
// Music is peak-normalised well below the effects so a battle's hits always
// sit on top of the loop; loops wrap their note tails round to the start so
// they repeat without a click.

#include "Families.h"
#include "Hash.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace lumora::artgen {

namespace {
// Every voice turns seconds into frames with this rate, and AssetSink::writeSound expects 44100 Hz
// samples, so changing it here alone would shift the pitch and speed of every sound.
constexpr double kRate = 44100.0;
constexpr double kTau = 2 * M_PI;
constexpr double kMusicPeak = 0.42;  // about -7.5 dBFS
constexpr double kEffectPeak = 0.89; // about -1 dBFS

// Equal temperament around A4: note 69 gives 440 Hz, and each 12 steps double or halve it, so 57
// gives 220 Hz. Fractional notes work too.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Mixing target for the voices, which add into it and never overwrite, so they may overlap in any
// order. An empty right channel is what marks a sound as mono; toPcm and addSound both rely on
// that test.
struct Buffer {
    std::vector<double> left, right;
    bool loop = false;
    explicit Buffer(std::size_t frames, bool stereo = false) : left(frames, 0.0), right(stereo ? frames : 0, 0.0) {}
    std::size_t size() const { return left.size(); }
    // Adds a sample at a frame; loops wrap, one-shots drop what runs past the end.
    void add(std::size_t frame, double v, double pan = 0.0) {
        if (frame >= size()) {
            if (!loop) return;
            // In a loop of 920348 frames, frame 920350 lands on frame 2, which is how the tail of
            // the last note sounds under the first.
            frame %= size();
        }
        // Mono ignores pan. In stereo the two squared gains add up to 1, so loudness holds as a
        // voice moves: pan 0 gives 0.707 on both sides, pan 0.25 gives 0.61 left and 0.79 right.
        // Pan must stay within -1 to 1, or the square root yields NaN and toPcm throws.
        if (right.empty()) {
            left[frame] += v;
        } else {
            left[frame] += v * std::sqrt(0.5 * (1.0 - pan));
            right[frame] += v * std::sqrt(0.5 * (1.0 + pan));
        }
    }
};

double envelope(double t, double attack, double decay, double sustain, double length, double release) {
    if (t < 0) return 0;
    double e;
    if (t < attack) e = t / attack;
    else if (t < attack + decay) e = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    else e = sustain;
    // The release scales whatever level the earlier stages give, so a note shorter than its attack
    // and decay still fades without a jump. The gain is zero from length + release onwards.
    if (t > length) e *= std::max(0.0, 1.0 - (t - length) / release);
    return e;
}

// Scales the whole buffer so its loudest sample hits peakTarget, then interleaves the channels.
// The volumes passed to voices therefore matter only relative to each other within one sound;
// doubling them all changes nothing in the result.
std::vector<std::int16_t> toPcm(const Buffer& b, double peakTarget) {
    // The tiny starting value keeps an all-zero buffer from dividing by zero; it comes out as
    // zeros.
    double peak = 1e-9;
    for (const std::vector<double>* ch : {&b.left, &b.right})
        for (double v : *ch) {
            // A runaway voice must fail the build, not write a silent file.
            if (!std::isfinite(v)) throw std::runtime_error("non-finite sample in synthesised audio");
            peak = std::max(peak, std::abs(v));
        }
    // One gain serves both channels, taken from the louder of the two, so the stereo balance
    // survives.
    const double gain = peakTarget / peak;
    const bool stereo = !b.right.empty();
    std::vector<std::int16_t> out;
    out.reserve(b.size() * (stereo ? 2 : 1));
    auto conv = [gain](double v) {
        // A target of 0.42 puts the loudest sample at 13762 of 32767. The clamp matters only for a
        // target above 1 or a rounding overshoot, which would otherwise overflow the 16-bit cast.
        const double s = std::clamp(v * gain, -1.0, 1.0) * 32767.0;
        return static_cast<std::int16_t>(std::lround(s));
    };
    for (std::size_t i = 0; i < b.size(); ++i) {
        out.push_back(conv(b.left[i]));
        if (stereo) out.push_back(conv(b.right[i]));
    }
    return out;
}

// ---- voices -------------------------------------------------------------

// A soft pulse lead: odd harmonics with a touch of vibrato.
void leadNote(Buffer& b, double start, double dur, double note, double vol, double pan) {
    const double f = midiHz(note);
    const std::size_t s0 = static_cast<std::size_t>(start * kRate);
    const double release = 0.12;
    // The note runs past dur to leave room for its release. The envelope starts releasing at 92%
    // of dur, which separates repeated notes of the same pitch.
    const std::size_t n = static_cast<std::size_t>((dur + release) * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = i / kRate;
        const double vib = 1.0 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.2);
        // The vibrato changes the frequency from sample to sample, so phase is summed step by
        // step; computing it as frequency times t would bend the pitch further and further as t
        // grows. The vibrato is 0.4% deep and fades in over the first 0.2 s.
        phase += kTau * f * vib / kRate;
        const double wave = std::sin(phase) + 0.33 * std::sin(3 * phase) + 0.15 * std::sin(5 * phase) + 0.08 * std::sin(7 * phase);
        b.add(s0 + i, vol * wave * envelope(t, 0.012, 0.1, 0.7, dur * 0.92, release), pan);
    }
}

void bassNote(Buffer& b, double start, double dur, double note, double vol) {
    const double f = midiHz(note);
    const std::size_t s0 = static_cast<std::size_t>(start * kRate);
    const std::size_t n = static_cast<std::size_t>((dur + 0.06) * kRate);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = i / kRate;
        const double ph = std::fmod(f * t, 1.0);
        // A triangle between -1 and 1 that starts at its top (ph = 0 gives 1, ph = 0.5 gives -1).
        // The 5 ms attack in the envelope hides that starting step.
        const double tri = 4 * std::abs(ph - 0.5) - 1;
        b.add(s0 + i, vol * (0.7 * tri + 0.3 * std::sin(kTau * f * t)) * envelope(t, 0.005, 0.15, 0.6, dur * 0.9, 0.06));
    }
}

// The 0.3 s release sounds under the slow attack of the next bar's chord, so consecutive chords
// blend into each other.
void padChord(Buffer& b, double start, double dur, std::initializer_list<double> notes, double vol) {
    const std::size_t s0 = static_cast<std::size_t>(start * kRate);
    const std::size_t n = static_cast<std::size_t>((dur + 0.3) * kRate);
    int k = 0;
    for (double note : notes) {
        const double f = midiHz(note);
        // Three notes spread to -0.5, 0 and 0.5. A fourth would sit hard right at 1.0, and a fifth
        // would leave the range Buffer::add can take.
        const double pan = (k++ - 1) * 0.5;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = i / kRate;
            b.add(s0 + i, vol * (std::sin(kTau * f * t) + 0.2 * std::sin(kTau * 2 * f * t)) * envelope(t, 0.25, 0.3, 0.8, dur, 0.3), pan);
        }
    }
}

void kick(Buffer& b, double start, double vol) {
    const std::size_t s0 = static_cast<std::size_t>(start * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.22 * kRate); ++i) {
        const double t = i / kRate;
        // The pitch drops from 140 Hz towards 50 Hz, reaching about 54 Hz after 0.1 s; this fast
        // fall gives the drum its punch.
        phase += kTau * (50 + 90 * std::exp(-t * 30)) / kRate;
        b.add(s0 + i, vol * std::sin(phase) * std::exp(-t * 14));
    }
}

// A decaying burst of noise. The generator is the caller's and each hit draws one value per frame,
// so adding a hit or changing its length alters the noise of all later hits that share it.
void noiseHit(Buffer& b, Rng& rng, double start, double dur, double vol, double brightness, double pan) {
    const std::size_t s0 = static_cast<std::size_t>(start * kRate);
    double low = 0;
    // Coefficient of a one-pole low-pass at 2000 Hz, about 0.25 at this rate.
    const double a = 1 - std::exp(-kTau * 2000 / kRate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(dur * kRate); ++i) {
        const double t = i / kRate;
        const double x = rng.range(-1, 1);
        low += a * (x - low);
        // The noise is split into what the filter keeps and what it removes: brightness 1 leaves
        // only the hiss above the cutoff, 0 only the dull part below.
        const double v = brightness * (x - low) + (1 - brightness) * low;
        // Dividing by dur makes every hit fade to exp(-6), about 0.25% of its start, whatever its
        // length.
        b.add(s0 + i, vol * v * std::exp(-t * 6 / dur), pan);
    }
}

struct Note {
    double note; // MIDI number; negative for a rest
    double beats;
};

// A song in 4/4. chords needs at least bars entries of four or more notes each, since renderSong
// indexes them unchecked. The melody's beats should total bars * 4: a longer one wraps over the
// opening, a shorter one leaves the end without a lead.
struct Song {
    const char* name;
    double bpm;
    int bars;
    std::vector<Note> melody;
    std::vector<std::vector<double>> chords; // one per bar, the first note is the bass root
    int drive;                               // 0 gentle, 1 driving, 2 fanfare
};

Buffer renderSong(const Song& s) {
    const double beat = 60.0 / s.bpm;
    const double length = s.bars * 4 * beat;
    // The length is rounded to the nearest frame: 8 bars at 92 bpm last 20.87 s, or 920348 frames.
    Buffer b(static_cast<std::size_t>(std::llround(length * kRate)), true);
    // Must be set before any voice is added, because Buffer::add drops frames past the end while
    // it is false.
    b.loop = true;
    Rng rng(s.name);
    double t = 0;
    for (const Note& n : s.melody) {
        // Any note that isn't above 0 counts as a rest, and time still moves on by its beats.
        if (n.note > 0) leadNote(b, t, n.beats * beat, n.note, 0.30, 0.25);
        t += n.beats * beat;
    }
    for (int bar = 0; bar < s.bars; ++bar) {
        const std::vector<double>& ch = s.chords[static_cast<std::size_t>(bar)];
        const double bt = bar * 4 * beat;
        const double root = ch[0];
        padChord(b, bt, 4 * beat, {ch[1], ch[2], ch[3]}, s.drive == 1 ? 0.05 : 0.07);
        if (s.drive == 1) {
            // Driving songs play eight half-beat notes per bar, alternating between the root and
            // the octave above it.
            for (int e = 0; e < 8; ++e) bassNote(b, bt + e * beat / 2, beat / 2, root + (e % 2 ? 12 : 0), 0.28);
        } else {
            // Other songs hold the root for 1.5 beats, step to the fifth (7 semitones up) for half
            // a beat, then return to the root for the last two.
            bassNote(b, bt, 1.5 * beat, root, 0.32);
            bassNote(b, bt + 1.5 * beat, 0.5 * beat, root + 7, 0.22);
            bassNote(b, bt + 2 * beat, 2 * beat, root, 0.3);
        }
        // Drums by drive: 0 has soft kicks on the first and third beats, 1 kicks on all four, 2
        // kicks on the first and third but harder. Drives 1 and 2 add a noise hit on the second
        // and fourth beats, and every song has a short hiss halfway through each beat, a little to
        // the left.
        for (int q = 0; q < 4; ++q) {
            const double qt = bt + q * beat;
            if (s.drive == 1 || q % 2 == 0) kick(b, qt, s.drive == 0 ? 0.35 : 0.5);
            if (s.drive >= 1 && q % 2 == 1) noiseHit(b, rng, qt, 0.14, 0.22, 0.4, 0.0);
            noiseHit(b, rng, qt + beat / 2, 0.05, s.drive == 0 ? 0.05 : 0.09, 1.0, -0.4);
        }
    }
    return b;
}

// The melody fills exactly 32 beats, matching 8 bars of 4, and its closing rest counts towards
// that. Keep the total when editing notes.
Song menuSong() {
    // D dorian, unhurried.
    return Song{"menu_music",
                92,
                8,
                {{69, 1}, {74, 1}, {72, 1}, {69, 1}, {71, 1.5}, {69, 0.5}, {67, 2}, {65, 1}, {69, 1}, {74, 1},
                 {76, 1}, {72, 2}, {67, 1}, {64, 1}, {62, 1}, {65, 1}, {69, 1}, {72, 1}, {71, 1}, {67, 1},
                 {74, 2}, {72, 1}, {69, 1}, {64, 1}, {67, 1}, {62, 3}, {-1, 1}},
                {{38, 62, 65, 69}, {43, 62, 67, 71}, {38, 62, 65, 69}, {36, 60, 64, 67},
                 {38, 62, 65, 69}, {43, 62, 67, 71}, {45, 60, 64, 69}, {38, 62, 65, 69}},
                0};
}

// Also 32 beats for 8 bars; at 140 bpm that is exactly 604800 frames. Drive 1 selects the
// eighth-note bass, the quieter pad and a kick on every beat.
Song battleSong() {
    // E phrygian, driving eighths.
    return Song{"battle_music",
                140,
                8,
                {{76, .5}, {71, .5}, {76, .5}, {77, .5}, {79, 1}, {77, .5}, {76, .5}, {77, 1}, {76, .5},
                 {74, .5}, {72, 1}, {69, 1}, {71, .5}, {76, .5}, {79, .5}, {76, .5}, {83, 1}, {81, .5},
                 {79, .5}, {74, 1.5}, {76, .5}, {77, 1}, {74, 1}, {72, .5}, {76, .5}, {79, .5}, {76, .5},
                 {72, 1}, {67, 1}, {74, .5}, {77, .5}, {81, .5}, {77, .5}, {74, 1}, {69, 1}, {76, 1},
                 {79, .5}, {77, .5}, {76, .5}, {74, .5}, {72, .5}, {74, .5}, {76, 3}, {-1, 1}},
                {{40, 64, 67, 71}, {41, 65, 69, 72}, {40, 64, 67, 71}, {38, 62, 65, 69},
                 {36, 60, 64, 67}, {38, 62, 65, 69}, {40, 64, 67, 71}, {40, 64, 67, 71}},
                1};
}

// 16 beats for 4 bars. renderSong makes this one wrap like the other songs, so its tails also fold
// back to the start.
Song winSong() {
    // C mixolydian fanfare.
    return Song{"win_music",
                116,
                4,
                {{67, .5}, {72, .5}, {76, .5}, {79, .5}, {84, 1.5}, {79, .5}, {81, 1}, {79, .5}, {77, .5},
                 {76, 1}, {74, 1}, {76, .5}, {77, .5}, {79, .5}, {81, .5}, {82, 1}, {79, 1}, {84, 3}, {-1, 1}},
                {{36, 60, 64, 67}, {41, 65, 69, 72}, {34, 62, 65, 70}, {36, 60, 64, 67}},
                2};
}

// ---- effects ------------------------------------------------------------

Buffer bowShot() {
    Buffer b(static_cast<std::size_t>(0.45 * kRate));
    Rng rng("player_atk_bow");
    // Plucked string (Karplus-Strong).
    const std::size_t period = static_cast<std::size_t>(kRate / 98.0);
    // The line holds one period of the string, 450 samples for 98 Hz, and its noise filling is the
    // pluck.
    std::vector<double> line(period);
    for (double& v : line) v = rng.range(-1, 1);
    for (std::size_t i = 0, k = 0; i < static_cast<std::size_t>(0.3 * kRate); ++i) {
        const std::size_t next = (k + 1) % period;
        const double v = line[k];
        // Averaging neighbouring samples dulls the string on every pass, and the factor just below
        // 0.5 also takes off about 0.6% per trip, so the tone dies away instead of ringing on.
        line[k] = 0.497 * (line[k] + line[next]);
        k = next;
        b.add(i, 0.8 * v * std::exp(-9.0 * static_cast<double>(i) / kRate));
    }
    // The arrow's whoosh: band-passed noise sweeping down.
    double low = 0, lower = 0;
    // The cutoff falls from 3400 Hz to about 800 Hz. Subtracting a second, slower low-pass takes
    // out the rumble, leaving a band. The half-sine swell ends at t = 0.4, and the min holds it at
    // practically zero after that.
    for (std::size_t i = static_cast<std::size_t>(0.03 * kRate); i < b.size(); ++i) {
        const double t = i / kRate - 0.03;
        const double fc = 3000 * std::exp(-t * 5) + 400;
        const double a = 1 - std::exp(-kTau * fc / kRate);
        const double x = rng.range(-1, 1);
        low += a * (x - low);
        lower += (a * 0.25) * (low - lower);
        b.add(i, 0.7 * (low - lower) * std::sin(M_PI * std::min(1.0, t / 0.4)));
    }
    return b;
}

Buffer swordSwing() {
    Buffer b(static_cast<std::size_t>(0.42 * kRate));
    Rng rng("player_atk_sword_axe");
    double low = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.25 * kRate); ++i) {
        const double t = i / kRate;
        // The cutoff climbs from 500 Hz to 4500 Hz at mid-swing and back, in step with the
        // loudness, so the swing seems to pass by.
        const double fc = 500 + 4000 * std::sin(M_PI * t / 0.25);
        const double a = 1 - std::exp(-kTau * fc / kRate);
        low += a * (rng.range(-1, 1) - low);
        b.add(i, 0.9 * low * std::sin(M_PI * t / 0.25));
    }
    // The blade lands: a short metallic ring.
    const double partials[] = {1.0, 2.76, 5.4, 8.9};
    // The ring starts at 0.16 s, before the swing has died down at 0.25 s, and the noise hit below
    // shares that start so both read as one blow. The partials aren't whole multiples of 520 Hz,
    // which makes it metallic, and higher ones start weaker and fade faster.
    for (std::size_t i = static_cast<std::size_t>(0.16 * kRate); i < b.size(); ++i) {
        const double t = i / kRate - 0.16;
        double v = 0;
        for (int k = 0; k < 4; ++k) v += std::sin(kTau * 520 * partials[k] * t) * std::exp(-t * (14 + 8 * k)) / (k + 1);
        b.add(i, 0.6 * v);
    }
    noiseHit(b, rng, 0.16, 0.06, 0.5, 0.8, 0);
    return b;
}

// A thud whose pitch falls from lowStart towards lowEnd, with a noise burst over the first half.
// For 220 to 70 Hz the pitch is near 95 Hz after 0.1 s.
Buffer impact(const char* name, double lowStart, double lowEnd, double dur, double noiseAmt, double brightness) {
    Buffer b(static_cast<std::size_t>(dur * kRate));
    Rng rng(name);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / kRate;
        phase += kTau * (lowEnd + (lowStart - lowEnd) * std::exp(-t * 18)) / kRate;
        b.add(i, std::sin(phase) * std::exp(-t * 9));
    }
    noiseHit(b, rng, 0, dur * 0.5, noiseAmt, brightness, 0);
    return b;
}

Buffer playerHit() {
    Buffer b = impact("player_hit", 150, 55, 0.38, 0.6, 0.3);
    // A short grunt under the thud.
    for (std::size_t i = static_cast<std::size_t>(0.02 * kRate); i < static_cast<std::size_t>(0.2 * kRate); ++i) {
        const double t = i / kRate - 0.02;
        // As f is multiplied by t again to get the phase, the heard pitch falls twice as fast as f
        // does: from 210 Hz to about 124 Hz over the 0.18 s.
        const double f = 210 - 240 * t;
        const double sq = std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 3 * f * t);
        b.add(i, 0.25 * sq * std::sin(M_PI * t / 0.18));
    }
    return b;
}

Buffer enemyAttack() {
    Buffer b(static_cast<std::size_t>(0.6 * kRate));
    Rng rng("enemy_atk");
    double low = 0;
    const double a = 1 - std::exp(-kTau * 900 / kRate);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / kRate;
        const double f = 78 + 14 * std::sin(kTau * 3 * t);
        const double saw = 2 * std::fmod(f * t, 1.0) - 1;
        // A 28 Hz tremolo moving the saw's level between 0.2 and 1.0 gives the growl its
        // roughness; the filtered noise is left steady.
        const double am = 0.6 + 0.4 * std::sin(kTau * 28 * t);
        low += a * (rng.range(-1, 1) - low);
        const double env = std::sin(M_PI * std::min(1.0, t / 0.55));
        b.add(i, env * (0.6 * saw * am + 0.8 * low));
    }
    return b;
}

Buffer heal() {
    Buffer b(static_cast<std::size_t>(1.0 * kRate));
    const double notes[] = {72, 76, 79, 84, 88};
    for (int k = 0; k < 5; ++k) {
        const double f = midiHz(notes[k]);
        const std::size_t s0 = static_cast<std::size_t>(k * 0.1 * kRate);
        // Notes enter 0.1 s apart and each rings to the end of the buffer, so they pile up into a
        // chord. The last starts at 0.4 s and has faded to about 9% by the end.
        for (std::size_t i = 0; s0 + i < b.size(); ++i) {
            const double t = i / kRate;
            // The overtones sit slightly off 2 and 4 times the pitch, which gives the bell-like
            // colour.
            const double bell = std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 2.01 * f * t) + 0.1 * std::sin(kTau * 3.98 * f * t);
            b.add(s0 + i, 0.4 * bell * std::min(1.0, t / 0.005) * std::exp(-t * 4));
        }
    }
    return b;
}

Buffer shieldUp() {
    Buffer b(static_cast<std::size_t>(0.75 * kRate));
    const double partials[] = {1.0, 2.32, 4.25, 6.63};
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / kRate;
        double v = 0;
        for (int k = 0; k < 4; ++k) v += std::sin(kTau * 330 * partials[k] * t) * std::exp(-t * (5 + 5 * k)) / (1 + k * 0.6);
        // A rising shimmer as the shield settles.
        const double sweep = std::sin(kTau * (600 * t + 900 * t * t)) * 0.25 * std::sin(M_PI * t / 0.75);
        b.add(i, 0.6 * v + sweep);
    }
    Rng rng("player_shield");
    noiseHit(b, rng, 0, 0.04, 0.6, 0.9, 0);
    return b;
}

Buffer uiClick() {
    Buffer b(static_cast<std::size_t>(0.05 * kRate));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / kRate;
        // The main tone is down to about 0.25% after 50 ms, so the buffer can stop there without
        // an audible cut.
        b.add(i, std::sin(kTau * 1750 * t) * std::exp(-t * 120) + 0.4 * std::sin(kTau * 3500 * t) * std::exp(-t * 200));
    }
    return b;
}

Buffer cardFlip() {
    Buffer b(static_cast<std::size_t>(0.13 * kRate));
    Rng rng("card_flip");
    double low = 0, lower = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / kRate;
        // The cutoff drops from 5000 Hz to 1100 Hz over the 0.13 s. It would reach zero near 0.167
        // s, so the floor of 0.05 below keeps the filter moving if the sound is made longer.
        const double a = 1 - std::exp(-kTau * (5000 - 30000 * t) / kRate);
        low += std::max(0.05, a) * (rng.range(-1, 1) - low);
        lower += 0.02 * (low - lower);
        const double env = std::min(1.0, t / 0.008) * std::exp(-t * 38);
        b.add(i, (low - lower) * env);
    }
    return b;
}

// Only queues the work; synthesis happens when the job runs. The lambda copies path, make and peak
// because this function's arguments are gone by then.
void addSound(JobList& jobs, const std::string& name, std::function<Buffer()> make, double peak) {
    const std::string path = "Audio/" + name;
    jobs.push_back({path, [path, make, peak](const AssetSink& sink) {
                        const Buffer b = make();
                        // The channel count uses the same test as toPcm, so it matches how the
                        // samples were interleaved.
                        sink.writeSound(path, toPcm(b, peak), b.right.empty() ? 1 : 2);
                    }});
}
} // namespace

void addAudioJobs(JobList& jobs) {
    addSound(jobs, "menu_music", [] { return renderSong(menuSong()); }, kMusicPeak);
    addSound(jobs, "battle_music", [] { return renderSong(battleSong()); }, kMusicPeak);
    addSound(jobs, "win_music", [] { return renderSong(winSong()); }, kMusicPeak);
    addSound(jobs, "player_atk_bow", bowShot, kEffectPeak);
    addSound(jobs, "player_atk_sword_axe", swordSwing, kEffectPeak);
    addSound(jobs, "player_hit", playerHit, kEffectPeak);
    addSound(jobs, "enemy_atk", enemyAttack, kEffectPeak);
    addSound(jobs, "enemy_hit", [] { return impact("enemy_hit", 220, 70, 0.36, 0.9, 0.7); }, kEffectPeak);
    addSound(jobs, "player_heal", heal, kEffectPeak);
    addSound(jobs, "player_shield", shieldUp, kEffectPeak);
    // Interface sounds peak at 0.71 rather than 0.89, about 2 dB under the battle effects.
    addSound(jobs, "ui_click", uiClick, kEffectPeak * 0.8);
    addSound(jobs, "card_flip", cardFlip, kEffectPeak * 0.8);
}

} // namespace lumora::artgen
