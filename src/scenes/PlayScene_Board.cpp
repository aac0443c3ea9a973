// The board in the lower part of the screen, under the power-up row: its background, the five
// card rows (the deal puts the cards in them, each row lays its cards out left to right), the
// banner shown when the board runs out of cards (with why), and the card templates the deal copies.
#include "battle/NoMoreMovesReason.h"
#include "battle/RowLayout.h"
#include "scenes/CardTemplates.h"
#include "scenes/PlayLayout.h"
#include "scenes/PlayScene.h"
#include "scenes/UiBuild.h"

namespace lumora {

namespace {
// Cards are drawn at 0.72 of their 180x240 art: about 130x173 on the canvas (taller than the
// 120-unit smallest target), 5 to a row; the board runs from under the power-ups down to the
// bottom safe margin.
constexpr float kRowScale = 0.72f;
constexpr float kRowPitch = 178.0f;       // canvas units between row centres
constexpr float kCardGapCanvas = 50.0f;   // canvas units between neighbouring cards
constexpr float kBoardHeight = play_layout::kBoardTop - play_layout::kSafeBottom;
constexpr float kBoardY = (play_layout::kBoardTop + play_layout::kSafeBottom) / 2.0f;
}  // namespace

void PlayScene::BuildBoard(Engine& engine, GameObject* canvas, GameplayControl& gc) {
    CardTemplates::Register(engine);

    GameObject* board = ui::Node(canvas, "BoardBackground", {0, kBoardY}, {play_layout::kSafeWidth, kBoardHeight});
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

    // The banner says why, on its second line: a board that stalls on frozen cards looks
    // like one with moves left.
    GameObject* banner = ui::Node(canvas, "NoMoreMovesText", {0, kBoardY}, {940, 250});
    banner->AddComponent<Image>()->sprite = {"UI/PanelDark", 0};
    ui::MakeText(banner, "Text", {0, 40}, {860, 120}, "No more moves!", 80.0f)->font = FontFace::Display;
    NoMoreMovesReason* reason = banner->AddComponent<NoMoreMovesReason>();
    reason->control = Ref<GameplayControl>(&gc);
    reason->reasonText = ui::MakeText(banner, "Reason", {0, -65}, {880, 60}, "", 40.0f, Color::Hex(0xFFF4D0));
    banner->SetActive(false);
    gc.noMoreMovesText = banner;
}

}  // namespace lumora
