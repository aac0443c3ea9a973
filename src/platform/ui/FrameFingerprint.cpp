/*
 * Feeds the window size, the focus frame and then the drawable components met by Engine::Walk into
 * one running digest. Placement is rounded before it is added, while component fields such as
 * colours and the slider's share go in unrounded. A field that the renderer starts to read has to
 * be added here too, or a change in it alone leaves the digest as it was.
 */
#include "platform/ui/FrameFingerprint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/Digest.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lumora {

namespace {

// The Add overloads below would hide those of Digest without the using declaration.
class FrameDigest : public Digest {
public:
    using Digest::Add;
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(const Sprite& s) {
        Add(s.sheet);
        Add(s.index);
    }
};

}  // namespace

uint64_t FrameFingerprint(const Engine& engine, int outputWidth, int outputHeight, const Rect* focus) {
    FrameDigest d;
    // Placement counts in whole pixels of the window (the canvas is letter-boxed into it): an
    // idle bob of a few hundredths of a pixel a frame is drawn once it adds up to a pixel.
    const float k = std::max(std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight), 1e-3f);
    // In a 540x960 window k is 0.5, so 100 and 100.8 canvas units both give 50, while 101 gives
    // 51.
    auto pixels = [k](float canvasUnits) { return static_cast<long>(std::lround(canvasUnits * k)); };
    d.Add(outputWidth);
    d.Add(outputHeight);
    // Added even without a focus frame, so its absence differs from a rectangle of zeros.
    d.Add(focus != nullptr);
    if (focus) {
        d.Add(focus->x);
        d.Add(focus->y);
        d.Add(focus->w);
        d.Add(focus->h);
    }
    engine.Walk([&](GameObject& o) {
        // Placement is added once per object, before its first enabled component that is not an
        // overlay. An overlay spans the window, so its object's rectangle does not matter.
        bool placed = false;
        for (const auto& c : o.components()) {
            if (!c->enabled) continue;
            const Component* comp = c.get();
            // Each cast is skipped once an earlier one has matched, so a component counts as one
            // kind at most.
            auto* overlay = dynamic_cast<const Overlay*>(comp);
            auto* image = overlay ? nullptr : dynamic_cast<const Image*>(comp);
            auto* slider = overlay || image ? nullptr : dynamic_cast<const Slider*>(comp);
            auto* text = overlay || image || slider ? nullptr : dynamic_cast<const Text*>(comp);
            if (!overlay && !image && !slider && !text) continue;
            if (!placed && !overlay) {
                placed = true;
                const Rect r = o.WorldRect();
                const Vec3 s = o.WorldScale();
                float rot = 0;
                for (const GameObject* g = &o; g; g = g->parent()) rot += g->transform.localRotation;
                d.Add(pixels(r.x));
                d.Add(pixels(r.y));
                d.Add(pixels(r.w));
                d.Add(pixels(r.h));
                // Scale counts in thousandths: 1.0004 and 1.0 both give 1000.
                d.Add(std::lround(s.x * 1000.0f));
                d.Add(std::lround(s.y * 1000.0f));
                d.Add(std::lround(rot * 10.0f));
                // The look can come from a Button further up, so a parent being dimmed changes the
                // digest of its label as well.
                d.Add(LookOf(o));
            }
            if (overlay) {
                // The letter marks the kind, keeping an overlay's fields apart from those of an
                // image, slider or text.
                d.Add('O');
                d.Add(overlay->texture);
                d.Add(overlay->color);
                d.Add(overlay->alpha);
                d.Add(overlay->drawDepth);
            } else if (image) {
                d.Add('I');
                d.Add(image->sprite);
                d.Add(image->color);
                d.Add(image->preserveAspect);
                d.Add(image->fillAmount);
            } else if (slider) {
                d.Add('S');
                d.Add(slider->normalizedValue());
                d.Add(slider->fillColor);
                d.Add(slider->backColor);
            } else {
                d.Add('T');
                d.Add(text->text);
                d.Add(text->color);
                d.Add(text->fontSize);
                d.Add(text->font);
                d.Add(text->align);
                d.Add(text->outline);
            }
        }
    });
    return d.value();
}

}  // namespace lumora
