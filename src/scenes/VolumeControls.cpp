/*
 * Assembles two volume rows and a mute button under a panel and hands back pointers to them. Row
 * makes a slider from 0 to 1 whose own colours are clear, and SliderLook is given the pictures and
 * the value text to work on. Build stacks the rows downwards from musicY, then gives VolumeMute
 * both sliders and the button's label, so it must come after them.
 */
#include "scenes/VolumeControls.h"

#include <string>
#include <utility>

#include "platform/ui/SliderLook.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {

const Color kInk = Color::Hex(0x3A2A1A);

Slider* Row(GameObject* panel, const std::string& name, const std::string& caption, const char* icon, float y,
            std::function<void(float)> onChange) {
    ui::MakeImage(panel, name + "Icon", {-340, y}, {100, 100}, {icon, 0});
    Text* c = ui::MakeText(panel, name + "Caption", {10, y + 48}, {VolumeControls::kBarWidth, 44}, caption, 36.0f, kInk);
    c->outline = false;
    c->align = TextAlign::Left;

    // The slider's rectangle is the touch target; the track, fill and handle are drawn on it.
    Slider* s = ui::MakeSlider(panel, name, {10, y - 10}, {VolumeControls::kBarWidth, 120}, Color::Clear());
    s->backColor = Color::Clear();
    s->interactable = true;
    s->SetMinValue(0.0f);
    s->SetMaxValue(1.0f);
    GameObject* bar = s->gameObject();
    ui::MakeImage(bar, "Track", {0, 0}, {VolumeControls::kBarWidth, 40}, {"UI/BarBack", 0});
    Image* fill = ui::MakeImage(bar, "Fill", {0, 0}, {VolumeControls::kBarWidth, 40}, {"UI/BarFillGold", 0});
    Image* handle = ui::MakeImage(bar, "Handle", {0, 0}, {76, 76}, {"UI/SliderHandle", 0});
    Text* value = ui::MakeText(panel, name + "Value", {340, y - 10}, {150, 64}, "", 44.0f, kInk);
    value->outline = false;
    value->font = FontFace::Display;

    SliderLook* look = bar->AddComponent<SliderLook>();
    look->slider = s;
    look->fill = fill;
    look->handle = handle->gameObject();
    look->value = value;
    // Attached after the range is set, so nothing done to the slider while the row is built
    // reaches the handler.
    s->onValueChanged = std::move(onChange);
    return s;
}

}  // namespace

VolumeControls VolumeControls::Build(GameObject* panel, float musicY, std::function<void(float)> onMusic,
                                     std::function<void(float)> onSound) {
    VolumeControls c;
    c.music = Row(panel, "MusicVolSlider", "Music", "Icons/Music", musicY, std::move(onMusic));
    c.sound = Row(panel, "SoundEffectSlider", "Sound Effects", "Icons/Sound", musicY - kRowPitch, std::move(onSound));
    // With musicY = 200 the rows stand at 200 and 50 and the button at -110. It gets no click
    // handler here because the VolumeMute it toggles is added to the button afterwards.
    c.mute = ui::MakeButton(panel, "SoundButton", {0, musicY - 2 * kRowPitch - 10}, {460, 120}, VolumeMute::kMute, {});
    VolumeMute* mute = c.mute->gameObject()->AddComponent<VolumeMute>();
    mute->music = c.music;
    mute->sound = c.sound;
    // MakeButton creates Label only for a non-empty caption, so this lookup relies on kMute having
    // text.
    mute->label = c.mute->gameObject()->FindChild("Label")->GetComponent<Text>();
    Ref<VolumeMute> ref(mute);
    // The Ref is tested at each tap, so a tap does nothing once the VolumeMute is gone.
    c.mute->AddListener([ref] {
        if (ref) ref->Toggle();
    });
    return c;
}

}  // namespace lumora
