#include "battle/BannerGate.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lumora {

namespace {

// Whether a component draws (an Image or a Text). That is a matter of its type alone, so the
// casts are made once per type seen rather than for every component of every banner each frame.
bool Draws(const Component& c) {
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(c);
    for (const auto& [t, draws] : known)
        if (t == type) return draws;
    const bool draws = dynamic_cast<const Image*>(&c) || dynamic_cast<const Text*>(&c);
    known.emplace_back(type, draws);
    return draws;
}

void SetDrawn(GameObject& o, bool drawn) {
    for (const auto& c : o.components())
        if (Draws(*c)) c->enabled = drawn;
    for (const auto& child : o.children()) SetDrawn(*child, drawn);
}

// Whether SetDrawn(o, drawn) would leave every flag as it is.
bool ShowsDrawn(const GameObject& o, bool drawn) {
    for (const auto& c : o.components())
        if (Draws(*c) && c->enabled != drawn) return false;
    for (const auto& child : o.children())
        if (!ShowsDrawn(*child, drawn)) return false;
    return true;
}

}  // namespace

GameObject* BannerGate::Drawn() const {
    GameObject* best = nullptr;
    long newest = 0;
    for (size_t i = 0; i < banners.size() && i < shownAt_.size(); ++i)
        if (banners[i] && banners[i]->activeSelf() && shownAt_[i] > newest) {
            newest = shownAt_[i];
            best = banners[i].get();
        }
    return best;
}

Component::FrameWork BannerGate::QuietFrameWork() const {
    if (shownAt_.size() != banners.size()) return FrameWork::Animates;
    for (size_t i = 0; i < banners.size(); ++i) {
        const bool on = banners[i] && banners[i]->activeSelf();
        if (on != (shownAt_[i] != 0)) return FrameWork::Animates;
    }
    // The pass's own count is all it would change, and a skipped count keeps the order of the
    // banners' turning on, which is all the count is read for.
    GameObject* drawn = Drawn();
    for (const Ref<GameObject>& b : banners)
        if (GameObject* g = b.get(); g && !ShowsDrawn(*g, g == drawn || !g->activeSelf())) return FrameWork::Animates;
    return FrameWork::IdleUntilEvent;
}

void BannerGate::OnGUI() {
    ++frame_;
    shownAt_.resize(banners.size(), 0);
    for (size_t i = 0; i < banners.size(); ++i) {
        const bool on = banners[i] && banners[i]->activeSelf();
        if (!on) shownAt_[i] = 0;
        else if (shownAt_[i] == 0) shownAt_[i] = frame_;
    }
    GameObject* drawn = Drawn();
    for (const Ref<GameObject>& b : banners)
        if (GameObject* g = b.get()) SetDrawn(*g, g == drawn || !g->activeSelf());
}

}  // namespace lumora
