#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace lumora {

// Highlights one of three hero portraits: the chosen portrait's figure is shown and its
// background takes the selected picture. Hero numbers: 1 warrior, 2 archer, 3 axeman.
class CutsomCharacter : public Component {
public:
    Ref<GameObject> warriorGO, archerGO, mageGO;  // (scene) the portraits' figures

private:
    int characterSelected = 0;

public:
    Sprite backgroundUnselected, backgroundSelected;  // (scene)
    Ref<Image> warriorBG, archerBG, mageBG;            // (scene)

    void Start() override;

    void SelectCharacter(int character);
    void ShowCharaceterMain(int character);

    int selected() const { return characterSelected; }
};

}  // namespace lumora
