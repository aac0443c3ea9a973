#pragma once
#include "data/OutfitData.h"
#include "data/WeaponData.h"
#include "heroes/CharacterInEditor.h"
#include "heroes/HeroStatsView.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"

namespace lumora {

// The hero stats panel: each hero's figure with the shield and defence of the outfit it wears,
// the attack bonus of its weapon and the weapon's status effect as a coloured word. Lives for
// the whole run (one instance); refreshed when the player leaves hero customization. Before its
// first frame it registers its three figures with the equipment inventory, so a saved
// customization redraws them too.
class HeroTab : public Component, public HeroStatsView {
public:
    static inline Ref<HeroTab> instance;

    Ref<GameObject> archerGO, warriorGO, axemanGO;                   // (scene) the hero display objects
    Ref<CharacterInEditor> archerManager, warriorManager, axemanManager;  // (scene) their figures
    Color standardText = Color::Hex(0x3A2A1A);  // (scene) status word colours
    Color poisonText = Color::Hex(0x3E9A3A);
    Color bleedText = Color::Hex(0xB3202A);
    Color witherText = Color::Hex(0x6A3FA0);
    Ref<Text> archerSheild, archerDefence, archerAttack, archerStatus;     // (scene)
    Ref<Text> warriorSheild, warriorDefence, warriorAttack, warriorStatus;  // (scene)
    Ref<Text> axemanSheild, axemanDefence, axemanAttack, axemanStatus;     // (scene)

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Refreshes all twelve labels from what the figures wear, archer, warrior, axeman.
    void UpdateText() override;

    // The status word of a weapon on this panel and its colour.
    struct Status {
        const char* text;
        Color color;
    };
    Status StatusOf(const WeaponData& weapon) const;

    bool discarded() const { return discarded_; }

private:
    void UpdateHero(const char* title, CharacterInEditor* figure, const std::vector<WeaponData*>& weapons,
                    const Ref<Text>& sheild, const Ref<Text>& defence, const Ref<Text>& attack,
                    const Ref<Text>& status);
    bool discarded_ = false;
};

}  // namespace lumora
