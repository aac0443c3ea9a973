#pragma once
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace lumora {

// Whether the battle's effects are drawn. Read when the play scene is built; off, the scene has
// none of them (the game plays the same either way: effects only decorate).
struct Effects {
    static inline bool enabled = true;
};

// One passing effect picture: moves from `from` to `to` (bowed upward by `arc`), scales, turns
// and fades over `duration` seconds after `delay`, then removes itself. Game time for what
// decorates the battle's timed sequences (it stands still with them while paused), real time
// for what decorates the cards' real-time flips and taps. It never takes pointer hits and
// nothing in the game looks it up.
class FxSprite : public Component {
public:
    Vec2 from{}, to{};
    float arc = 0.0f;
    float scaleFrom = 1.0f, scaleTo = 1.0f;
    float alphaFrom = 1.0f, alphaTo = 0.0f;
    float rotationFrom = 0.0f, rotationTo = 0.0f;
    float duration = 0.5f;
    float delay = 0.0f;
    bool realTime = false;

    void Start() override { Apply(0.0f); }
    void Update() override;
    // Animates, to the end: its last frame only removes its own object, which a quiet frame
    // finishes in that frame as a full one would.
    FrameWork QuietFrameWork() const override { return FrameWork::Animates; }
    float elapsed() const { return elapsed_; }

    // An effect picture under `layer` (its position is in the layer's space), smaller under
    // calm motion (platform/ui/Motion.h).
    static FxSprite* Spawn(GameObject* layer, const std::string& sheet, Vec2 size, Vec2 at);
    // Effect pictures made in this process, by picture (for tests and the simulator's figures).
    static inline std::map<std::string, long> spawned;

private:
    void Apply(float t);
    float elapsed_ = 0.0f;
    // Its picture, found once: the object's first Image, which stays first while it lives
    // (components only ever join at the end).
    Ref<Image> image_;
};

}  // namespace lumora
