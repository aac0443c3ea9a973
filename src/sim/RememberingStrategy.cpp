#include "sim/RememberingStrategy.h"

namespace lumora::sim {

namespace {

bool IsAttack(CardType k) {
    return k == CardType::ALLATTACK || (k >= CardType::WARRIOR1 && k <= CardType::MAGE3);
}

// Which remembered pair to take first: the potion when the party is hurt, then the all-heroes
// attack, the hero attacks, the shield, and the potion last.
int PairPriority(CardType k, const BoardView& view) {
    const bool hurt = view.maxHp > 0 && view.hp * 2 < view.maxHp;
    if (k == CardType::HP) return hurt ? 0 : 4;
    if (k == CardType::ALLATTACK) return 1;
    if (IsAttack(k)) return 2;
    if (k == CardType::SHIELD) return 3;
    return 5;
}

}  // namespace

const SeenCard* RememberingStrategy::Pick(const std::vector<const SeenCard*>& from) {
    if (from.empty()) return nullptr;
    return from[static_cast<size_t>(random_.Int(0, static_cast<int>(from.size()) - 1))];
}

Action RememberingStrategy::Decide(const BoardView& view) { return DecideCards(view); }

Action RememberingStrategy::DecideCards(const BoardView& view) {
    const int up = view.CountUpInPlay();
    if (up >= 2) return Action::Wait();  // a pair is being resolved

    // Scratch lists kept between decisions: a decision allocates nothing once they have grown.
    std::vector<Known>& known = known_;
    std::vector<const SeenCard*>& unknown = unknown_;
    std::vector<const SeenCard*>& tappable = tappable_;
    known.clear();
    unknown.clear();
    tappable.clear();
    const SeenCard* wild = nullptr;
    for (const SeenCard& c : view.cards) {
        if (!c.Tappable()) continue;
        tappable.push_back(&c);
        CardType k;
        if (memory_.Recall(c.id, k)) {
            known.push_back({&c, k});
            if (k == CardType::X2) wild = &c;
        } else {
            unknown.push_back(&c);
        }
    }
    if (tappable.empty()) return Action::Wait();

    if (up == 1) {
        const SeenCard* first = view.FirstUpInPlay();
        if (first->kind == CardType::X2) {
            // The wild card finds the partner itself: turn a remembered attack card, or any.
            std::vector<const SeenCard*>& attacks = attacks_;
            attacks.clear();
            for (const Known& k : known)
                if (IsAttack(k.kind)) attacks.push_back(k.card);
            if (const SeenCard* c = Pick(attacks)) return Action::Tap(*c);
            return Action::Tap(*Pick(tappable));
        }
        for (const Known& k : known)
            if (k.kind == first->kind && k.card->id != first->id) return Action::Tap(*k.card);
        if (wild) return Action::Tap(*wild);
        if (const SeenCard* c = Pick(unknown)) return Action::Tap(*c);
        return Action::Tap(*Pick(tappable));
    }

    // No card up: a remembered pair, best first.
    const SeenCard* best = nullptr;
    int bestPriority = 99;
    for (size_t i = 0; i < known.size(); ++i) {
        if (known[i].kind == CardType::X2) continue;
        for (size_t j = i + 1; j < known.size(); ++j) {
            if (known[j].kind != known[i].kind) continue;
            const int p = PairPriority(known[i].kind, view);
            if (p < bestPriority) {
                bestPriority = p;
                best = known[i].card;
            }
        }
    }
    if (best) return Action::Tap(*best);
    if (wild && tappable.size() > 1) return Action::Tap(*wild);
    if (const SeenCard* c = Pick(unknown)) return Action::Tap(*c);
    // Everything tappable is remembered and unpaired (partners frozen): turn one anyway.
    return Action::Tap(*Pick(tappable));
}

void RememberingStrategy::OnCardTaken(uint64_t, bool secondOfTurn) {
    if (secondOfTurn) memory_.EndTurn(random_);
}

}  // namespace lumora::sim
