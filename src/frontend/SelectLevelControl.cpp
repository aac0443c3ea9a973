/*
 * Sends both scene changes through the faded loader, which drops a request made while another load
 * runs.
 */
#include "frontend/SelectLevelControl.h"

#include "data/GameManager.h"
#include "frontend/LoadSceneFading.h"
#include "platform/core/Engine.h"

namespace lumora {

void SelectLevelControl::Awake() { instance = this; }

void SelectLevelControl::MenuClick() {
    // Ends any pause before leaving; the fade itself waits on real time.
    engine().time().timeScale = 1.0f;
    LoadSceneFading::LoadScene("scn_menu");
}

void SelectLevelControl::ShowShop() {
    if (GameObject* shop = shopPopup.get()) shop->SetActive(true);
}

void SelectLevelControl::Play() { LoadSceneFading::LoadScene("scn_play"); }

}  // namespace lumora
