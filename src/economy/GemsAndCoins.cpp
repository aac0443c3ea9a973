/*
 * Formats the saved coin and gem balances into whichever of the two labels exist, changing nothing
 * else.
 */
#include "economy/GemsAndCoins.h"

#include "data/GameManager.h"
#include "platform/core/Format.h"

namespace lumora {

void GemsAndCoins::Refresh() {
    if (Text* t = coinsText.get()) t->text = FormatThousands(GameManager::gameSaveData.coin);
    if (Text* t = gemsText.get()) t->text = FormatThousands(GameManager::gameSaveData.gem);
}

}  // namespace lumora
