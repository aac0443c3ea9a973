/*
 * Builds UI objects for scenes and panels in code. Node creates the child and sets its place and
 * size, and the image, text, slider, button and popup builders start from it and then add their
 * component. The returned pointers belong to the object tree under the given parent, so callers
 * use them to adjust or wire the parts further. ExtendBackdrop puts two more pictures around a
 * canvas, named after the canvas's own sheet.
 */
#include "scenes/UiBuild.h"

#include <utility>

#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenAnchor.h"

namespace lumora::ui {

GameObject* Node(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* o = parent->CreateChild(name);
    o->transform.localPosition = {pos.x, pos.y, 0.0f};
    o->transform.size = size;
    return o;
}

Image* MakeImage(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Sprite sprite, Color color) {
    Image* img = Node(parent, name, pos, size)->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    return img;
}

Text* MakeText(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
               float fontSize, Color color) {
    Text* t = Node(parent, name, pos, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    // Text is outlined unless the caller switches it off on the returned component, as the volume
    // rows do for their dark ink.
    t->outline = true;
    return t;
}

Button* MakeButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& caption,
                   std::function<void()> onClick, Sprite sprite) {
    GameObject* o = Node(parent, name, pos, size);
    Image* img = o->AddComponent<Image>();
    img->sprite = std::move(sprite);
    Button* b = o->AddComponent<Button>();
    if (onClick) b->AddListener(std::move(onClick));
    // The font follows the button's height: 120 high gives 48. An empty caption creates no Label
    // child, so code that looks the label up must pass a caption.
    if (!caption.empty()) MakeText(o, "Label", {0, 0}, size, caption, size.y * 0.4f);
    return b;
}

Slider* MakeSlider(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill) {
    Slider* s = Node(parent, name, pos, size)->AddComponent<Slider>();
    s->fillColor = fill;
    return s;
}

GameObject* MakePopup(GameObject* parent, const std::string& name, Vec2 panelSize, const std::string& title) {
    GameObject* popup = Node(parent, name, {0, 0}, {kCanvasWidth, kScreenCoverHeight});
    Image* shade = popup->AddComponent<Image>();
    shade->color = Color::Hex(0x000000, 0.6f);
    shade->raycastTarget = true;
    MakeImage(popup, "Panel", {0, 0}, panelSize, {"UI/PanelParchment", 0});
    // The title's centre sits 90 under the panel's top edge: a panel 1000 high puts it at y = 410.
    if (!title.empty()) MakeText(popup, "Title", {0, panelSize.y * 0.5f - 90.0f}, {panelSize.x - 80, 100}, title, 64.0f);
    // Hidden only once built; whoever adds the contents must call SetActive(true) to show it.
    popup->SetActive(false);
    return popup;
}

void ExtendBackdrop(GameObject* canvas) {
    const Image* backdrop = canvas->GetComponent<Image>();
    if (!backdrop) return;
    const Vec2 size = canvas->transform.size;
    // Pictures drawn for it: a mirrored copy would show whatever the picture holds near its
    // edge a second time (the moon and the sun above, the card board's frame below).
    const float extra = kTallestCanvasHeight - kCanvasHeight;
    // Half the canvas plus half the strip makes the edges meet: with a canvas 2000 high and 400
    // extra, the centre is at 1200 and the strip spans 1000 to 1400. The backdrop's tint is passed
    // on so no seam shows.
    MakeImage(canvas, "BackdropAbove", {0, (size.y + extra) * 0.5f}, {size.x, extra},
              {SkyAbove(backdrop->sprite.sheet), 0}, backdrop->color);
    MakeImage(canvas, "BackdropBelow", {0, -(size.y + extra) * 0.5f}, {size.x, extra},
              {GroundBelow(backdrop->sprite.sheet), 0}, backdrop->color);
}

std::string SkyAbove(const std::string& backdrop) { return backdrop + "Above"; }
std::string GroundBelow(const std::string& backdrop) { return backdrop + "Below"; }

void AnchorTop(GameObject* row) { row->AddComponent<ScreenAnchor>(); }

}  // namespace lumora::ui
