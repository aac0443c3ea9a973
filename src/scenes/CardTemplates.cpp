#include "scenes/CardTemplates.h"

#include "battle/Card.h"
#include "battle/CardDamage.h"
#include "battle/CardFeel.h"
#include "battle/CardTier.h"
#include "battle/FirstBattleTeacher.h"
#include "battle/FxSprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace lumora {

namespace {

// Returns the Image so a caller can keep the component or go on to its object. The white default
// leaves the sprite's colours as they are.
Image* Picture(GameObject* parent, const char* name, Vec2 pos, Vec2 size, Sprite sprite, Color color = Color::White()) {
    GameObject* o = parent->CreateChild(name);
    o->transform.localPosition = {pos.x, pos.y, 0.0f};
    o->transform.size = size;
    Image* img = o->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    return img;
}

// The two plates of a hero card's bottom strip (card units, centre origin, y up): 70 units tall,
// 50 on the canvas at the board's scale, their figures 78 units (56 on the canvas, digits about
// 33 tall: 12 px on a phone 390 px wide).
constexpr float kPlateX = 44.0f, kPlateY = -82.0f;
constexpr Vec2 kPlateSize{84.0f, 70.0f};
constexpr float kPlateFigureSize = 78.0f;

GameObject* Plate(GameObject* face, const char* name, float x, Sprite sprite) {
    GameObject* plate = Picture(face, name, {x, kPlateY}, kPlateSize, std::move(sprite))->gameObject();
    plate->SetActive(false);
    return plate;
}

// The figure on a plate: its box is taller than the plate so the text is never shrunk to fit.
Text* PlateFigure(GameObject* plate, const char* name, Color color) {
    GameObject* o = plate->CreateChild(name);
    o->transform.size = {kPlateSize.x, kPlateFigureSize * 1.4f};
    Text* t = o->AddComponent<Text>();
    t->fontSize = kPlateFigureSize;
    t->font = FontFace::Display;
    t->color = color;
    t->outline = true;
    return t;
}

GameObject* BuildCard(Engine& engine, GameObject* parent) {
    const Vec2 full{CardTemplates::kCardWidth, CardTemplates::kCardHeight};
    GameObject* root = engine.CreateObject(CardTemplates::kCard, parent);
    root->transform.size = full;
    Card* card = root->AddComponent<Card>();
    Button* tap = root->AddComponent<Button>();
    card->col2D = tap;
    Ref<Card> self(card);
    // Its effects (a "not now" on a tap the game does not take, sparkles, the miss shake...).
    Ref<CardFeel> feel;
    if (Effects::enabled) {
        feel = root->AddComponent<CardFeel>();
        feel->card = self;
    }
    tap->AddListener([self, feel] {
        if (!self) return;
        const bool wasDown = self->faceType() == CardFaceType::FACE_DOWN;
        self->CardSelected();
        if (feel) feel->Tapped(wasDown);
        // A frozen card says for how long, in words: the ice alone does not.
        if (FirstBattleTeacher* teacher = FirstBattleTeacher::instance.get();
            teacher && wasDown && self->faceType() == CardFaceType::FACE_DOWN)
            teacher->CardStayedDown(*self);
    });

    card->notActiveCard = Picture(root, "Back", {0, 0}, full, {"Cards/Back", 0})->gameObject();

    GameObject* face = root->CreateChild("Face");
    face->transform.size = full;
    card->activeCard = face;
    card->currentIcon = Picture(face, "Icon", {0, 0}, full, {});
    card->currentIcon2 = Picture(face, "Icon2", {-62, 86}, {42, 56}, {});
    card->activeBackgroundSprite = Picture(face, "Background", {0, 0}, full, {}, Color::Clear());
    // The bottom strip of a hero card: which of its hero's cards it is, and the pair's damage,
    // each on a plate large enough to read on a phone.
    CardTier* tier = face->AddComponent<CardTier>();
    tier->card = self;
    tier->plate = Plate(face, "TierPlate", -kPlateX, {"UI/Plate", 0});
    tier->numeral = PlateFigure(tier->plate.get(), "Numeral", Color::Hex(0xF4EEDC));
    CardDamage* damage = face->AddComponent<CardDamage>();
    damage->card = self;
    damage->plate = Plate(face, "DamagePlate", kPlateX, {"UI/PanelDark", 0});
    damage->number = PlateFigure(damage->plate.get(), "Number", Color::Hex(0xFFE08A));
    face->SetActive(false);

    GameObject* ice = Picture(root, "Ice", {0, 0}, full, {"Cards/Ice", 0})->gameObject();
    ice->SetActive(false);
    card->icedCard = ice;
    GameObject* mud = Picture(root, "Mud", {0, 0}, full, {"Cards/Mud", 0})->gameObject();
    mud->SetActive(false);
    card->lockedCard = mud;

    card->matchedSprite = {"Cards/Matched", 0};
    card->cardValue = 0;  // the value comes from the card attack table when the card is first shown
    return root;
}

GameObject* BuildSwapIcon(Engine& engine, GameObject* parent) {
    GameObject* root = engine.CreateObject(CardTemplates::kSwapIcon, parent);
    root->transform.size = {96, 96};
    root->AddComponent<Image>()->sprite = {"Icons/Swap", 0};
    return root;
}

}  // namespace

void CardTemplates::Register(Engine& engine) {
    engine.RegisterTemplate(kCard, BuildCard);
    engine.RegisterTemplate(kSwapIcon, BuildSwapIcon);
}

}  // namespace lumora
