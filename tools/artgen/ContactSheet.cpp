// A review picture: a sample of every family read back from the generated
// tree (so it shows exactly what the game loads), plus assembled hero figures
// to check that the body parts and their pivots fit together.

#include "CatalogNames.h"
#include "Families.h"
#include "Generator.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

namespace lumora::artgen {

namespace fs = std::filesystem;

namespace {

// Pastes finished pictures into one labelled PNG so that a gap or a badly placed part shows at a
// glance. A loaded picture pairs a PNG surface with the sprite rectangles from its JSON and owns
// that surface, so it stays behind a unique_ptr and must not be copied. The sheet walks its
// section list twice, first to measure the height and then to paint, and both walks have to count
// cells alike. Hero figures come last, posed from separate parts that are hung on joints by their
// pivots.
struct Picture {
    cairo_surface_t* surface = nullptr;
    std::vector<SpriteRect> sprites;
    ~Picture() {
        if (surface) cairo_surface_destroy(surface);
    }
};

// Returns null when either the PNG or the JSON is absent, and callers test for that. Malformed
// JSON is a different case: the parser throws and the sheet is abandoned.
std::unique_ptr<Picture> loadPicture(const fs::path& root, const std::string& path) {
    const fs::path png = root / (path + ".png"), json = root / (path + ".json");
    if (!fs::exists(png) || !fs::exists(json)) return nullptr;
    auto pic = std::make_unique<Picture>();
    pic->surface = cairo_image_surface_create_from_png(png.c_str());
    std::ifstream in(json);
    const nlohmann::json doc = nlohmann::json::parse(in);
    // Only the border may be left out of an entry, and it then becomes -1; the other keys are
    // expected to be there.
    for (const auto& s : doc["sprites"])
        pic->sprites.push_back(SpriteRect{s["name"], s["x"], s["y"], s["w"], s["h"], s["pivotX"], s["pivotY"],
                                          s.value("border", -1)});
    return pic;
}

// Draws one sprite of a picture scaled to fit a box, centred in it.
void drawSpriteFit(cairo_t* cr, const Picture& pic, const SpriteRect& s, double x, double y, double w, double h) {
    // Takes the tighter of the two fits but never enlarges beyond double. A 40x40 sprite in a
    // 146x146 box could grow 3.65 times, is held at 2, and so is drawn 80 wide with 33 free on
    // either side.
    const double scale = std::min({w / s.w, h / s.h, 2.0});
    cairo_save(cr);
    cairo_translate(cr, x + (w - s.w * scale) / 2, y + (h - s.h * scale) / 2);
    cairo_scale(cr, scale, scale);
    // The surface holds the whole sheet, shifted so that this sprite starts at the origin. Without
    // the clip its neighbours on the sheet would be painted as well.
    cairo_rectangle(cr, 0, 0, s.w, s.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, pic.surface, -s.x, -s.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Places a sprite so that its pivot lands on (x, y).
void drawAtPivot(cairo_t* cr, const Picture& pic, int index, double x, double y, double angle = 0, double sx = 1,
                 double sy = 1, const Color* tint = nullptr) {
    // An index past the end draws nothing, so a picture with fewer parts leaves a gap in the
    // figure and doesn't fail.
    if (!pic.surface || index >= static_cast<int>(pic.sprites.size())) return;
    const SpriteRect& s = pic.sprites[static_cast<std::size_t>(index)];
    cairo_save(cr);
    // Cairo applies these to a point in reverse: first the pivot moves to the origin, then come
    // scale, rotation and the move to (x, y). That is why the sprite turns and mirrors about its
    // pivot. Pivots are fractions of the size, so 0.5 on a 40 wide sprite shifts it by 20.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -s.pivotX * s.w, -s.pivotY * s.h);
    cairo_rectangle(cr, 0, 0, s.w, s.h);
    cairo_clip(cr);
    if (tint) {
        // Multiply-tint the way the game colours hair: mask by the sprite, multiply the colour.
        cairo_push_group(cr);
        cairo_set_source_surface(cr, pic.surface, -s.x, -s.y);
        cairo_paint(cr);
        // Multiplying darkens each channel by the tint, so 0.5 grey under a 0.8 tint gives 0.4.
        // Where the sprite is clear, this operator leaves the plain tint colour, so the group is
        // now a filled rectangle and needs cutting out again.
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr, tint->r, tint->g, tint->b);
        cairo_paint(cr);
        // Popping the group also restores the drawing state, so the multiply operator ends here.
        // The returned pattern belongs to this function and is destroyed below.
        cairo_pattern_t* colored = cairo_pop_group(cr);
        cairo_push_group(cr);
        cairo_set_source(cr, colored);
        cairo_paint(cr);
        // Keeps the tinted pixels only as far as the sprite's own alpha allows. It has to happen
        // inside a second group, because on the sheet itself it would erase the parts already
        // painted within the clip.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(cr, pic.surface, -s.x, -s.y);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        cairo_pattern_destroy(colored);
    } else {
        cairo_set_source_surface(cr, pic.surface, -s.x, -s.y);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

// Chooses what fills a cell: with eachSprite every sprite gets its own, with firstSpriteOnly just
// the first sprite is shown, and with neither the whole sheet goes into one cell. The flag
// eachSprite is tested first. Cell sizes exclude the label and the gaps.
struct Section {
    std::string title;
    std::vector<std::string> paths;
    double cellW, cellH;
    bool eachSprite;
    bool firstSpriteOnly = false;
};

} // namespace

// A hero figure from an armour set, a weapon, the head and a hair style; the
// same joint layout the game's figure uses is described in docs/art.md.
void drawHeroFigure(cairo_t* cr, const fs::path& root, double x, double y, double scale, const std::string& outfit,
                    const std::string& weapon, bool bow, int headIndex, int hairStyle, const Color& hairColor) {
    auto set = loadPicture(root, "ArmourSets/" + outfit);
    auto wpn = loadPicture(root, "Weapons/" + weapon);
    auto head = loadPicture(root, "Heroes/Head");
    auto hair = loadPicture(root, "Hair/Hair_" + std::to_string(hairStyle));
    // The figure can't stand without its armour set, so nothing is drawn; a missing weapon, head
    // or hair is merely left out.
    if (!set) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // Joint positions in figure units, feet on y = 0, facing right.
    const double hipY = -118, kneeY = -64, waistY = -112, shoulderY = -200, neckY = -206;
    const double hipL = -14, hipR = 14, shL = -30, shR = 30;
    groundShadow(cr, 0, 0, 60, 12);
    // These are indices into the sprite list of the armour set, so their order must match the
    // order in its JSON. Adding a name in the middle shifts every part after it.
    enum { ArmL, ArmR, Finger, ForearmL, ForearmR, HandL, HandR, Leg, Pelvis, Shin, SleeveR, Torso };
    // Back arm (right), legs, body, front arm (left) and weapon.
    drawAtPivot(cr, *set, ArmR, shR, shoulderY, -0.15);
    drawAtPivot(cr, *set, ForearmR, shR + 6, shoulderY + 44, -0.35);
    drawAtPivot(cr, *set, HandR, shR + 20, shoulderY + 84);
    // One leg and one shin sprite serve both sides. The right pair is painted first and therefore
    // lies behind the left.
    drawAtPivot(cr, *set, Leg, hipR, hipY, -0.05);
    drawAtPivot(cr, *set, Shin, hipR + 3, kneeY, 0.05);
    drawAtPivot(cr, *set, Leg, hipL, hipY, 0.08);
    drawAtPivot(cr, *set, Shin, hipL - 4, kneeY, -0.02);
    drawAtPivot(cr, *set, Pelvis, 0, hipY);
    drawAtPivot(cr, *set, Torso, 0, waistY);
    if (head) drawAtPivot(cr, *head, headIndex, 0, neckY);
    // Hangs on the same neck point as the head and follows it, so the hair covers the head. It is
    // the only part that gets a tint.
    if (hair) drawAtPivot(cr, *hair, 0, 0, neckY, 0, 1, 1, &hairColor);
    // Waits until after the torso so that the sleeve covers the shoulder joint, while the rest of
    // that arm stays behind the body.
    drawAtPivot(cr, *set, SleeveR, shR, shoulderY);
    // Works out to (-44, -112) in figure units; the weapon, the front hand and the finger are all
    // placed relative to it.
    const double handX = shL - 14, handY = shoulderY + 88;
    if (wpn && bow) {
        // A bow uses sprite 1 twice, the second time flipped vertically about its pivot, and
        // sprite 2 at the same point, here (10, -142). Other weapons use sprite 0 alone.
        drawAtPivot(cr, *wpn, 1, handX + 54, handY - 30, 0.0);
        drawAtPivot(cr, *wpn, 1, handX + 54, handY - 30, 0.0, 1, -1);
        drawAtPivot(cr, *wpn, 2, handX + 54, handY - 30);
    }
    drawAtPivot(cr, *set, ArmL, shL, shoulderY, 0.2);
    // A negative angle turns counter-clockwise on screen, so with a bow a part hanging from its
    // pivot swings to the right, the way the figure faces.
    drawAtPivot(cr, *set, ForearmL, shL - 9, shoulderY + 44, bow ? -1.2 : 0.3);
    // Sits between the forearm and the hand in paint order, so that the hand and finger close over
    // the grip.
    if (wpn && !bow) drawAtPivot(cr, *wpn, 0, handX, handY - 4, 0.5);
    drawAtPivot(cr, *set, HandL, bow ? handX + 48 : handX, bow ? handY - 34 : handY);
    drawAtPivot(cr, *set, Finger, bow ? handX + 50 : handX + 2, bow ? handY - 28 : handY + 6);
    cairo_restore(cr);
}

// A picture that can't be found doesn't stop the sheet: it gets an empty cell labelled as missing.
// A failed write throws.
void writeContactSheet(const fs::path& root, const fs::path& file) {
    std::vector<Section> sections;
    {
        Section cards{"Cards", {}, 120, 160, false};
        for (const char* n : {"Back", "Face", "X2", "SHIELD", "HP", "WARRIOR1", "WARRIOR2", "WARRIOR3", "ARCHER1",
                              "ARCHER2", "ARCHER3", "MAGE1", "MAGE2", "MAGE3", "ALLATTACK", "Ice", "Mud", "Matched"})
            cards.paths.push_back(std::string("Cards/") + n);
        cards.paths.push_back("Icons/Swap");
        sections.push_back(cards);
    }
    {
        Section armour{"Armour sets (sheets)", {}, 500, 110, false};
        for (const char* n : {"Rags1", "LeatherJacket", "ChainmailLightArmor", "GoldLion", "DarkKnight", "Robe"})
            armour.paths.push_back(std::string("ArmourSets/") + n);
        sections.push_back(armour);
    }
    {
        Section weapons{"Weapons", {}, 90, 190, true};
        for (const char* n : {"Warrior/RustySword", "Warrior/Katana", "Warrior/Zweihander", "Warrior/MagicSword",
                              "Warrior/Machete", "Warrior/Bilbo", "Axeman/WoodcutterAxe", "Axeman/BlackHammer",
                              "Axeman/Scythe", "Axeman/Morgenstern", "Axeman/WarClub", "Axeman/DreadCleaver",
                              "Axeman/HorseLordSickle", "Axeman/OldPoleaxe", "Archer/FamilyBow", "Archer/GoldDragon"})
            weapons.paths.push_back(std::string("Weapons/") + n);
        sections.push_back(weapons);
    }
    {
        Section hair{"Hair (untinted)", {}, 80, 80, false};
        for (int i = 1; i <= kHairStyles; ++i) hair.paths.push_back("Hair/Hair_" + std::to_string(i));
        sections.push_back(hair);
    }
    {
        Section monsters{"Monsters", {}, 130, 130, true};
        for (const std::string& m : {std::string("Slime"), std::string("Wolf"), std::string("DragonElder")})
            monsters.paths.push_back("Monsters/" + m);
        sections.push_back(monsters);
        // Shows one sprite for every monster and boss, whereas the section before it unfolds all
        // sprites of three samples.
        Section idle{"Monster idle", {}, 130, 130, false, true};
        for (const std::string& m : monsterNames()) idle.paths.push_back("Monsters/" + m);
        for (const std::string& m : bossNames()) idle.paths.push_back("Monsters/" + m);
        sections.push_back(idle);
    }
    {
        Section ui{"UI", {}, 150, 150, false};
        for (const char* n : {"PanelParchment", "PanelDark", "Button", "ButtonGreen", "ButtonRed", "BarBack",
                              "BarFillRed", "BarFillGold", "BarFillSteel", "StarOn", "StarOff", "LevelComplete",
                              "LevelCompleteDone", "Lock", "BossMarker", "Focus", "Fade"})
            ui.paths.push_back(std::string("UI/") + n);
        sections.push_back(ui);
        Section icons{"Icons", {}, 80, 80, false};
        for (const char* n : {"Poison", "Bleeding", "Withering", "SpecialIce", "SpecialSwap", "SpecialMud",
                              "SpecialPoison", "SpecialBleed", "SpecialWither", "Reveal", "NextCard", "Potion", "Kill",
                              "Coin", "Gem", "Heart", "Chest", "Shield", "Pause", "Timer", "Turns", "Sound", "Music"})
            icons.paths.push_back(std::string("Icons/") + n);
        sections.push_back(icons);
        Section screens{"Screens", {"UI/BackgroundBattle", "UI/BackgroundMenu", "UI/Splash"}, 300, 533, false};
        sections.push_back(screens);
    }

    const double sheetW = 2000, margin = 24, titleH = 44, labelH = 18;
    // Lay out once to find the height.
    double y = margin;
    std::vector<double> sectionY;
    for (const Section& s : sections) {
        sectionY.push_back(y);
        std::size_t cells = 0;
        for (const std::string& p : s.paths) {
            if (!s.eachSprite) {
                ++cells;
                continue;
            }
            auto pic = loadPicture(root, p);
            // A missing picture still counts as one cell, because the painting pass gives it one
            // for its label.
            cells += pic ? pic->sprites.size() : 1;
        }
        // For the cards, 1952 / 130 gives 15 cells a row, so 19 pictures need 2 rows and the
        // section takes 44 + 2 * 188 + 10 = 430. The lower limit of 1 prevents a division by zero
        // when a cell is wider than the sheet.
        const int perRow = std::max(1, static_cast<int>((sheetW - 2 * margin) / (s.cellW + 10)));
        const double rows = std::ceil(static_cast<double>(cells) / perRow);
        y += titleH + rows * (s.cellH + labelH + 10) + 10;
    }
    const double figuresY = y;
    y += titleH + 420 + margin;
    // The surface has a fixed size once created, which is why the height had to be measured
    // beforehand.
    Canvas canvas(static_cast<int>(sheetW), static_cast<int>(y));
    cairo_t* cr = canvas.cr();
    setLinear(cr, 0, 0, 0, y, pal::skyTop, pal::skyBottom);
    cairo_paint(cr);
    for (std::size_t si = 0; si < sections.size(); ++si) {
        const Section& s = sections[si];
        // Text is centred on its x, so adding half the title's width makes it start at the left
        // margin.
        drawText(cr, Font::Display, 30, s.title, margin + textWidth(cr, Font::Display, 30, s.title) / 2,
                 sectionY[si] + 20, pal::gold);
        // Must stay the same formula as in the measuring pass, or rows would run into the next
        // section.
        const int perRow = std::max(1, static_cast<int>((sheetW - 2 * margin) / (s.cellW + 10)));
        int cell = 0;
        auto place = [&](const Picture* pic, const SpriteRect* sprite, const std::string& label) {
            // Column is the remainder and row the whole quotient: with 15 a row, cell 17 lands in
            // column 2 of row 1, at x = 24 + 2 * 130 = 284.
            const double cx = margin + (cell % perRow) * (s.cellW + 10);
            const double cy = sectionY[si] + titleH + (cell / perRow) * (s.cellH + labelH + 10);
            roundRect(cr, cx, cy, s.cellW, s.cellH, 6);
            setColor(cr, Color{1, 1, 1, 0.05});
            cairo_fill(cr);
            if (pic && sprite) drawSpriteFit(cr, *pic, *sprite, cx + 2, cy + 2, s.cellW - 4, s.cellH - 4);
            std::string text = label.size() > 22 ? label.substr(0, 22) : label;
            drawText(cr, Font::Text, 12, text, cx + s.cellW / 2, cy + s.cellH + 9, pal::lightText);
            ++cell;
        };
        for (const std::string& p : s.paths) {
            auto pic = loadPicture(root, p);
            if (!pic) {
                place(nullptr, nullptr, "MISSING " + leafName(p));
                continue;
            }
            if (s.eachSprite) {
                for (const SpriteRect& sr : pic->sprites) place(pic.get(), &sr, leafName(p) + ":" + sr.name);
            } else if (s.firstSpriteOnly) {
                place(pic.get(), &pic->sprites.front(), leafName(p));
            } else {
                // A made-up rectangle over the full surface lets the ordinary sprite drawing show
                // an entire sheet. Its pivot values play no part there.
                const SpriteRect whole{leafName(p), 0, 0, cairo_image_surface_get_width(pic->surface),
                                       cairo_image_surface_get_height(pic->surface), 0.5, 0.5, -1};
                place(pic.get(), &whole, leafName(p));
            }
        }
    }
    drawText(cr, Font::Display, 30, "Hero figures", margin + 100, figuresY + 20, pal::gold);
    // The head is an index from 0 into the head sprites, while hair is the number in the file
    // name. The bow flag must agree with the weapon, since it decides which of its sprites are
    // drawn.
    struct Fig {
        const char* outfit;
        const char* weapon;
        bool bow;
        int head;
        int hair;
        Color color;
    };
    const Fig figs[] = {
        {"Rags1", "Warrior/RustySword", false, 0, 3, Color::hex(0x6B3E1E)},
        {"Rags2", "Archer/FamilyBow", true, 1, 9, Color::hex(0xE8C060)},
        {"Rags3", "Axeman/WoodcutterAxe", false, 2, 17, Color::hex(0xB03A1A)},
        {"KnightArmor", "Warrior/KnightSword", false, 0, 12, Color::hex(0x202020)},
        {"RangerArmor", "Archer/RangerBow", true, 1, 21, Color::hex(0x8A5030)},
        {"VikingRoughArmor3", "Axeman/VikingAxe", false, 2, 25, Color::hex(0xD8D0C0)},
        {"FireWizardArmor", "Warrior/MagicSword", false, 0, 6, Color::hex(0x5A2A6A)},
        {"DarkKnight", "Axeman/TitanHammer", false, 2, 1, Color::hex(0x303848)},
        {"GoldLion", "Archer/GoldDragon", true, 1, 27, Color::hex(0xC87830)},
    };
    // Nine figures 210 apart run from x = 134 to 1814. A tenth would land at 2024, beyond the 2000
    // wide sheet, so a longer list needs a smaller step or a second row.
    double fx = margin + 110;
    for (const Fig& f : figs) {
        drawHeroFigure(cr, root, fx, figuresY + titleH + 390, 1.15, f.outfit, f.weapon, f.bow, f.head, f.hair, f.color);
        drawText(cr, Font::Text, 13, f.outfit, fx, figuresY + titleH + 408, pal::lightText);
        fx += 210;
    }
    const std::vector<std::uint8_t> png = canvas.encodePng();
    // Binary mode keeps bytes that look like line ends unchanged, which a PNG depends on.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace lumora::artgen
