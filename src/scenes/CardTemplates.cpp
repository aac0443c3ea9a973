#include "scenes/CardTemplates.h"

#include "battle/Card.h"
#include "battle/CardDamage.h"
#include "battle/CardFeel.h"
#include "battle/FirstBattleTeacher.h"
#include "battle/FxSprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace lumora {

namespace {

Image* Picture(GameObject* parent, const char* name, Vec2 pos, Vec2 size, Sprite sprite, Color color = Color::White()) {
    GameObject* o = parent->CreateChild(name);
    o->transform.localPosition = {pos.x, pos.y, 0.0f};
    o->transform.size = size;
    Image* img = o->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    return img;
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
    // The pair's damage in the top corner, read from the card as it changes.
    CardDamage* damage = face->AddComponent<CardDamage>();
    damage->card = self;
    GameObject* plate = Picture(face, "DamagePlate", {58, 90}, {54, 50}, {"UI/PanelDark", 0})->gameObject();
    damage->plate = plate;
    Text* number = plate->AddComponent<Text>();
    number->fontSize = 40.0f;
    number->font = FontFace::Display;
    number->color = Color::Hex(0xFFE08A);
    number->outline = true;
    damage->number = number;
    plate->SetActive(false);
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
