// The board in the lower part of the screen, under the power-up row: its background, the five
// card rows (the deal puts the cards in them, each row lays its cards out left to right), the
// banner shown when the board runs out of cards, and the card templates the deal copies.
#include "battle/RowLayout.h"
#include "scenes/CardTemplates.h"
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {
// Cards are drawn at 3/4 of their 180x240 art: 135x180 on the canvas, 5 to a row.
constexpr float kRowScale = 0.75f;
constexpr float kRowPitch = 184.0f;       // canvas units between row centres
constexpr float kCardGapCanvas = 40.0f;   // canvas units between neighbouring cards
}  // namespace

void PlayScene::BuildBoard(Engine& engine, GameObject* canvas, GameplayControl& gc) {
    CardTemplates::Register(engine);

    GameObject* board = ui::Node(canvas, "BoardBackground", {0, -488}, {1000, 940});
    board->AddComponent<Image>()->sprite = {"UI/PanelDark", 0};
    gc.boardBackground = board;
    Ref<GameObject>* rows[] = {&gc.row0, &gc.row1, &gc.row2, &gc.row3, &gc.row4};
    for (int r = 0; r < 5; ++r) {
        GameObject* row = ui::Node(board, "row" + std::to_string(r), {0, kRowPitch * (2.0f - static_cast<float>(r))},
                                   {5 * CardTemplates::kCardWidth, CardTemplates::kCardHeight});
        row->transform.localScale = {kRowScale, kRowScale, 1.0f};
        row->AddComponent<RowLayout>()->spacing = kCardGapCanvas / kRowScale;
        *rows[r] = row;
    }

    GameObject* banner = ui::Node(canvas, "NoMoreMovesText", {0, -488}, {900, 180});
    banner->AddComponent<Image>()->sprite = {"UI/PanelDark", 0};
    ui::MakeText(banner, "Text", {0, 0}, {880, 160}, "No more moves!", 72.0f);
    banner->SetActive(false);
    gc.noMoreMovesText = banner;
}

}  // namespace lumora
