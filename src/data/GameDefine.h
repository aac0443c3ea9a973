#pragma once
#include <string>
#include <vector>

#include "data/GameTypes.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/ui/Sprite.h"

namespace lumora {

// The definition of one card kind: its face picture and its (unused by play) value.
struct CardModule {
    CardType type = CardType::X2;
    Sprite sprite;
    int value = 0;
};

// The definitions holder: card template and definitions, the swap icon, the monster templates
// and the deal list. Survives scene changes; the first one created loads every save record.
class GameDefine : public Component {
public:
    GameDefine();

    static Ref<GameDefine> instance;

    ObjectTemplate cardTemplate;                    // scene-wired
    std::vector<CardModule> listCard;               // scene-wired
    std::vector<ObjectTemplate> listMonsterTemplate;  // scene-wired
    ObjectTemplate changeIconTemplate;              // scene-wired
    // The deal list, built by the constructor; shuffled in place before each deal.
    std::vector<CardType> listCardTypeCreate;

    // First entry of listCard of that kind, or nullptr.
    const CardModule* GetCardModuleByType(CardType type) const;
    // First template of listMonsterTemplate with exactly that name, or nullptr.
    const ObjectTemplate* GetMonsterTemplateByName(const std::string& name) const;

    void Awake() override;
};

}  // namespace lumora
