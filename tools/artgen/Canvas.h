#pragma once
// Thin helpers over cairo: an owned ARGB surface, the path shapes every family
// uses, outlined fills, soft glows and text in the game's two typefaces.

#include "Palette.h"

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace lumora::artgen {

struct Pt {
    double x, y;
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    std::vector<std::uint8_t> encodePng() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

enum class Font { Display, Text, TextBold };

// Font files the art and the game share.
const char* fontFile(Font font);
// Loads the faces once; call before drawing text from several threads.
void initFonts();

void setColor(cairo_t* cr, const Color& c);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void polygon(cairo_t* cr, std::initializer_list<Pt> pts);
void polygon(cairo_t* cr, const std::vector<Pt>& pts);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);

// Fills the current path and strokes it with an outline (path consumed).
void fillStroke(cairo_t* cr, const Color& fill, const Color& line, double lineWidth);
// Fills the current path with a vertical gradient, then outlines it (path consumed).
void fillGradientStroke(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom, const Color& line,
                        double lineWidth);
void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& c0, const Color& c1);
void setRadial(cairo_t* cr, double cx, double cy, double r0, double r1, const Color& c0, const Color& c1);
// A soft halo around the current path (path kept): wide, faint strokes.
void glowPath(cairo_t* cr, const Color& c, double width, int steps = 6);
// A soft drop shadow under an ellipse, for standing figures and icons.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);

// Text centred on (cx, cy) with an optional dark outline under the fill.
void drawText(cairo_t* cr, Font font, double size, const std::string& text, double cx, double cy, const Color& fill,
              const Color& line = Color{0, 0, 0, 0}, double lineWidth = 0);
double textWidth(cairo_t* cr, Font font, double size, const std::string& text);

} // namespace lumora::artgen
