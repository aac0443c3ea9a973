// What the window draws, without a window: the look of a button's state (dimmed when it cannot be
// pressed, marked when it is the selected tab) and the frame digest that lets the window skip a
// frame that would draw the same pixels.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/FrameFingerprint.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace lumora::test {
namespace {

// A panel with a button (picture + label), a bar, a caption and an overlay.
class FrameLookTest : public EngineFixture {
protected:
    // The panel's children are made in the order Button, Bar, Caption, Hidden, and the overlay
    // sits on an object of its own outside the panel. The digest test's undo steps put back the
    // values set here ("Buy", 0.5, width 400) and that sibling order, so a change here must be
    // made there as well.
    FrameLookTest() {
        panel = engine().CreateObject("Panel");
        panel->transform.size = {800, 800};
        panel->AddComponent<Image>()->sprite = {"UI/Panel", 0};
        GameObject* b = panel->CreateChild("Button");
        b->transform.size = {300, 120};
        buttonImage = b->AddComponent<Image>();
        button = b->AddComponent<Button>();
        GameObject* l = b->CreateChild("Label");
        l->transform.size = {280, 100};
        label = l->AddComponent<Text>();
        label->text = "Buy";
        GameObject* s = panel->CreateChild("Bar");
        s->transform.size = {400, 30};
        s->transform.localPosition = {0, -200, 0};
        bar = s->AddComponent<Slider>();
        bar->SetValue(0.5f);
        GameObject* c = panel->CreateChild("Caption");
        c->transform.size = {400, 60};
        caption = c->AddComponent<Text>();
        caption->text = "1,000";
        // An inactive object stays in the tree and counts as a sibling, but its text must not
        // reach the digest.
        GameObject* hidden = panel->CreateChild("Hidden");
        hidden->transform.size = {100, 100};
        hiddenText = hidden->AddComponent<Text>();
        hiddenText->text = std::string(1, 'x');  // GCC 12 warns falsely (-Wrestrict) on a literal here
        hidden->SetActive(false);
        overlay = engine().CreateObject("Fade")->AddComponent<Overlay>();
        // One frame runs before any test looks at the tree, just as one frame follows every change
        // in the digest test, so the digests compared there are taken at the same point.
        app().RunFrames(1);
    }
    // The window size is fixed at 720 by 1280, so two digests differ only through the tree or the
    // focus rectangle. A null focus stands for no focus frame.
    uint64_t Digest(const Rect* focus = nullptr) { return FrameFingerprint(engine(), 720, 1280, focus); }

    // Handles into the engine's objects, filled by the constructor; the fixture never deletes
    // them.
    GameObject* panel = nullptr;
    Image* buttonImage = nullptr;
    Button* button = nullptr;
    Text* label = nullptr;
    Slider* bar = nullptr;
    Text* caption = nullptr;
    Text* hiddenText = nullptr;
    Overlay* overlay = nullptr;
};

// One button is driven through its flag combinations without running a frame in between, so LookOf
// has to work from the current flags rather than from something stored during a frame.
TEST_F(FrameLookTest, AButtonThatCannotBePressedIsDimmedWithWhatLiesOnItAndTheSelectedOneIsMarked) {
    GameObject* b = button->gameObject();
    GameObject* l = label->gameObject();
    // Selected wins over not interactable: with interactable false and selected true the button is
    // Selected and its label stays Normal instead of Dimmed. Switching the component off wins over
    // interactable, so false, false, false gives Normal for both.
    const struct {
        const char* what;
        bool interactable, selected, enabled;
        ControlLook button, label;
    } cases[] = {
        {"pressable", true, false, true, ControlLook::Normal, ControlLook::Normal},
        {"not interactable", false, false, true, ControlLook::Dimmed, ControlLook::Dimmed},
        {"selected tab", false, true, true, ControlLook::Selected, ControlLook::Normal},
        {"selected and pressable", true, true, true, ControlLook::Selected, ControlLook::Normal},
        {"button component switched off", false, false, false, ControlLook::Normal, ControlLook::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        button->interactable = c.interactable;
        button->selected = c.selected;
        button->enabled = c.enabled;
        EXPECT_EQ(LookOf(*b), c.button);
        // The label has no Button of its own; its Dimmed look has to come from the button above
        // it.
        EXPECT_EQ(LookOf(*l), c.label);
        EXPECT_EQ(LookOf(*panel), ControlLook::Normal) << "the button's parent is not part of it";
    }
    // Green starts at 0xC0, the largest of the three channels. Only the direction is fixed, not
    // the factor: both colour and opacity must go down.
    const Color dimmed = Dimmed(Color::Hex(0x80C040, 1.0f));
    EXPECT_LT(dimmed.g, Color::Hex(0x80C040).g);
    EXPECT_LT(dimmed.a, 1.0f);
}

// Each row changes one thing, compares the digest with the one taken just before, and undoes the
// change. A missed drawn property would leave an old frame on screen; a counted undrawn one would
// cost a needless redraw.
TEST_F(FrameLookTest, TheDigestChangesWithEverythingDrawnAndOnlyWithThat) {
    const uint64_t still = Digest();
    app().RunFrames(5);
    // Has to hold before the table means anything: a digest that drifted by itself would make
    // every row marked as drawn pass without its change being noticed.
    ASSERT_EQ(Digest(), still) << "an untouched tree draws the same frame";

    // The lambdas work on the fixture's objects by reference, so each row acts on the same live
    // tree. The row named "bar fill" sets the button picture's fillAmount; the slider has rows of
    // its own.
    const struct {
        const char* what;
        std::function<void()> change, undo;
        bool drawn;
    } cases[] = {
        {"label text", [&] { label->text = "Sold"; }, [&] { label->text = "Buy"; }, true},
        {"label colour", [&] { label->color.a = 0.5f; }, [&] { label->color.a = 1.0f; }, true},
        {"label size", [&] { label->fontSize = 40; }, [&] { label->fontSize = 48; }, true},
        {"label outline", [&] { label->outline = true; }, [&] { label->outline = false; }, true},
        {"label font", [&] { label->font = FontFace::Display; }, [&] { label->font = FontFace::Text; }, true},
        {"label alignment", [&] { label->align = TextAlign::Left; }, [&] { label->align = TextAlign::Center; }, true},
        {"picture", [&] { buttonImage->sprite = {"UI/ButtonGreen", 0}; }, [&] { buttonImage->sprite = {}; }, true},
        {"picture frame", [&] { buttonImage->sprite.index = 2; }, [&] { buttonImage->sprite.index = 0; }, true},
        {"tint", [&] { buttonImage->color.r = 0.2f; }, [&] { buttonImage->color.r = 1.0f; }, true},
        {"bar fill", [&] { buttonImage->fillAmount = 0.3f; }, [&] { buttonImage->fillAmount = 1.0f; }, true},
        {"aspect", [&] { buttonImage->preserveAspect = true; }, [&] { buttonImage->preserveAspect = false; }, true},
        {"slider value", [&] { bar->SetValue(0.7f); }, [&] { bar->SetValue(0.5f); }, true},
        {"slider colour", [&] { bar->fillColor.g = 0.9f; }, [&] { bar->fillColor = Color::Hex(0xE0464E); }, true},
        {"position", [&] { panel->transform.localPosition.x = 3; }, [&] { panel->transform.localPosition.x = 0; }, true},
        {"size", [&] { caption->gameObject()->transform.size.x = 410; }, [&] { caption->gameObject()->transform.size.x = 400; }, true},
        {"scale", [&] { panel->transform.localScale.x = -1; }, [&] { panel->transform.localScale.x = 1; }, true},
        {"rotation", [&] { panel->transform.localRotation = 5; }, [&] { panel->transform.localRotation = 0; }, true},
        {"hidden", [&] { caption->gameObject()->SetActive(false); }, [&] { caption->gameObject()->SetActive(true); }, true},
        {"component off", [&] { caption->enabled = false; }, [&] { caption->enabled = true; }, true},
        {"order", [&] { caption->gameObject()->SetAsLastSibling(); bar->gameObject()->SetAsLastSibling(); },
         [&] {
             // The change leaves Button, Hidden, Caption, Bar. Moving Bar, Caption and Hidden to
             // the end in turn gives Button, Bar, Caption, Hidden again, as the constructor built
             // them.
             bar->gameObject()->SetAsLastSibling();
             caption->gameObject()->SetAsLastSibling();
             hiddenText->gameObject()->SetAsLastSibling();
         }, true},
        {"dimmed button", [&] { button->interactable = false; }, [&] { button->interactable = true; }, true},
        {"selected tab", [&] { button->selected = true; }, [&] { button->selected = false; }, true},
        {"fade", [&] { overlay->alpha = 0.4f; }, [&] { overlay->alpha = 0.0f; }, true},
        {"fade depth", [&] { overlay->drawDepth = -5; }, [&] { overlay->drawDepth = -100; }, true},
        {"fade picture", [&] { overlay->texture = {"UI/Black", 0}; }, [&] { overlay->texture = {}; }, true},
        {"fade colour", [&] { overlay->color.b = 0.5f; }, [&] { overlay->color.b = 0.0f; }, true},
        {"hidden label's text", [&] { hiddenText->text = std::string(1, 'y'); }, [&] { hiddenText->text = std::string(1, 'x'); }, false},
        {"a tap handler that draws nothing", [&] { panel->CreateChild("Empty")->AddComponent<Button>(); }, [] {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for every row, so a row is measured against the tree as the earlier ones left
        // it. The last row has nothing to undo and leaves its child in place.
        const uint64_t before = Digest();
        c.change();
        app().RunFrames(1);
        if (c.drawn)
            EXPECT_NE(Digest(), before);
        else
            EXPECT_EQ(Digest(), before);
        c.undo();
        app().RunFrames(1);
    }
    // The tree is the same for both digests, so the difference can come only from the focus
    // rectangle.
    const Rect focus{10, 10, 100, 50};
    EXPECT_NE(Digest(&focus), Digest()) << "the keyboard focus frame";
    // A single pixel of height is enough to count as another frame, though no object has changed.
    EXPECT_NE(FrameFingerprint(engine(), 720, 1281, nullptr), FrameFingerprint(engine(), 720, 1280, nullptr))
        << "the window's size";
}

}  // namespace
}  // namespace lumora::test
