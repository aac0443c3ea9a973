#pragma once
// What every monster figure shares: the four poses (idle, attack, hit, death), the outline and
// shading rules, and the small parts (eyes, mouths, horns). A figure only draws its
// body, feet on y = 0, about 100 units tall, facing left towards the heroes.

#include "Assets.h"
#include "Canvas.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace lumora::artgen::monster {

enum class Eyes { Open, Angry, Squint, Dead };
// How a figure dies: melts flat, slumps where it stands, or falls over backwards.
enum class Fall { Squash, Slump, Backwards };

struct Pose {
    double lean = 0;      // radians about the feet; negative leans towards the heroes
    double dx = 0, dy = 0;
    double sx = 1, sy = 1;
    double mouth = 0.2;   // 0 closed .. 1 wide open
    Eyes eyes = Eyes::Open;
    double flash = 0;     // white-red hit flash strength
    double grey = 0;      // desaturation when dead
    double alpha = 1;
    bool streaks = false; // motion lines of an attack
    bool impact = false;  // spark burst of a hit
    bool fallen = false;  // lying down
};

using Body = std::function<void(cairo_t*, const Pose&)>;

Pose poseFor(int index, Fall fall);
// One pose of a figure into a W x H sprite: shadow, body, hit flash, death wash, streaks, sparks.
void drawPosed(cairo_t* cr, int poseIndex, Fall fall, double W, double H, const Body& body);

// A figure's colours, as its row in a table gives them.
struct Colours {
    Color body, belly, accent, eye;
};
// A row of a table of figures drawn each by a function of its own: its sheet's name, how it
// dies, its colours.
struct Figure {
    const char* name;
    void (*draw)(cairo_t*, const Colours&, const Pose&);
    Fall fall;
    std::uint32_t body, belly, accent, eye;
};
// The jobs that write the sheets "Monsters/<name>" of `figures`, sprites of `size` x `size`.
void addFigureJobs(JobList& jobs, std::span<const Figure> figures, int size);

// The job that writes a figure's sheet `path`: its four poses, each a `size` x `size` sprite
// with its pivot on the feet line.
void addPosedSheetJob(JobList& jobs, const std::string& path, int size, Fall fall, Body body);
// The names of a table of figures (each row has a `name`), in its order.
template <class Table>
std::vector<std::string> namesOf(const Table& table) {
    std::vector<std::string> names;
    for (const auto& row : table) names.emplace_back(row.name);
    return names;
}

void outlineFill(cairo_t* cr, const Color& c);
void gradFill(cairo_t* cr, double y0, double y1, const Color& c);
// The current path shaded from `inner` (radius r0 about cx, cy) to `outer` (radius r1), and outlined.
void radialFill(cairo_t* cr, double cx, double cy, double r0, double r1, const Color& inner, const Color& outer);
void eyePair(cairo_t* cr, const Color& eye, const Pose& p, double x1, double x2, double y, double r);
void mouthArc(cairo_t* cr, double x, double y, double w, double open);
void horn(cairo_t* cr, double x, double y, double len, double dir, const Color& c);

inline constexpr double kGround = 0.88; // feet line, as a fraction of the sprite height (the pivot)

} // namespace lumora::artgen::monster
