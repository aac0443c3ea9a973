/*
 * Builds the deal list in the constructor, so each holder has one, and answers card and monster
 * lookups by linear search, while Awake loads the save records only for the holder kept as the
 * instance.
 */
#include "data/GameDefine.h"
#include "platform/core/SingleInstance.h"

#include "data/GameManager.h"
#include "platform/core/Engine.h"

namespace lumora {

Ref<GameDefine> GameDefine::instance;

GameDefine::GameDefine() {
    static constexpr CardType kTwelve[] = {
        CardType::WARRIOR1, CardType::WARRIOR2, CardType::WARRIOR3, CardType::HP,
        CardType::ARCHER1,  CardType::ARCHER2,  CardType::ARCHER3,  CardType::SHIELD,
        CardType::MAGE1,    CardType::MAGE2,    CardType::MAGE3,    CardType::ALLATTACK};
    // Two passes over the twelve kinds plus one wild card give 2 * 12 + 1 = 25 entries.
    listCardTypeCreate.reserve(25);
    for (int pass = 0; pass < 2; ++pass)
        for (CardType t : kTwelve) listCardTypeCreate.push_back(t);
    listCardTypeCreate.push_back(CardType::X2);
}

const CardModule* GameDefine::GetCardModuleByType(CardType type) const {
    // The result points into listCard, so growing that vector can leave it dangling.
    for (const auto& m : listCard)
        if (m.type == type) return &m;
    return nullptr;
}

const ObjectTemplate* GameDefine::GetMonsterTemplateByName(const std::string& name) const {
    for (const auto& t : listMonsterTemplate)
        if (t.name == name) return &t;
    return nullptr;
}

void GameDefine::Awake() {
    // The first holder stays live; a later one loads nothing.
    if (!KeepFirstInstance(this, instance)) return;
    GameManager::LoadAllRecords();
}

}  // namespace lumora
