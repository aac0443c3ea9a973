// The home-screen icon of the browser build: two cards of the board, one face down (the
// card back's blue and gold), one face up with crossed swords, on the night sky of the
// battle. Drawn edge to edge so a phone may mask it to its own shape; everything that
// matters stays inside the centre circle of 80%.

#include "Families.h"
#include "Symbols.h"

#include <cmath>

namespace lumora::artgen {

namespace {

void card(cairo_t* cr, double s, double cx, double cy, double angle, bool faceUp) {
    const double w = s * 0.34, h = s * 0.46;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    roundRect(cr, -w / 2 + s * 0.012, -h / 2 + s * 0.02, w, h, s * 0.04);
    setColor(cr, pal::outline.withAlpha(0.45));
    cairo_fill(cr);
    roundRect(cr, -w / 2, -h / 2, w, h, s * 0.04);
    if (faceUp) {
        fillStroke(cr, pal::parchment, pal::goldRim, s * 0.018);
        sym::crossedSwords(cr, 0, 0, w * 0.8, pal::steel);
    } else {
        fillGradientStroke(cr, -h / 2, h / 2, pal::cardBack.lighter(0.25), pal::cardBack.darker(0.2), pal::goldRim,
                           s * 0.018);
        sym::gemStone(cr, 0, 0, w * 0.5, pal::gem);
    }
    cairo_restore(cr);
}

void appIcon(cairo_t* cr, double s) {
    cairo_rectangle(cr, 0, 0, s, s);
    setLinear(cr, 0, 0, 0, s, pal::skyTop, pal::skyBottom);
    cairo_fill(cr);
    circle(cr, s / 2, s * 0.55, s * 0.36);
    setRadial(cr, s / 2, s * 0.55, s * 0.05, s * 0.36, pal::gold.withAlpha(0.35), pal::gold.withAlpha(0.0));
    cairo_fill(cr);
    card(cr, s, s * 0.40, s * 0.52, -0.22, false);
    card(cr, s, s * 0.60, s * 0.50, 0.18, true);
}

} // namespace

void addAppIconJobs(JobList& jobs) {
    for (int size : {192, 512}) {
        const std::string path = "Web/Icon" + std::to_string(size);
        jobs.push_back({path, [path, size](const AssetSink& sink) {
                            writeSingle(sink, path, SpriteSpec{"", size, size, 0.5, 0.5, -1,
                                                               [size](cairo_t* cr, double, double) {
                                                                   appIcon(cr, size);
                                                               }});
                        }});
    }
}

} // namespace lumora::artgen
