#include "client/layout-checks/layout_checks.h"

#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "base/numbers.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/command-deck/deck_controls.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/readable_type.h"
#include "client/ui-toolkit/industrial/industrial_imgui.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/app/screen.h"
#include "tests/harness/gui_test.h"

namespace kvr {
namespace {

using testing::IsEmpty;

// A small screen drawn with the real toolkit; one unit is one pixel of the 1280 x 720 window.
class LayoutChecks : public test::GuiTest {
protected:
    std::vector<LayoutFault> FaultsOf(std::function<void()> draw) {
        Show(std::move(draw));
        return CheckLayout(gui::LastFrame(),
                           {0, 0, float(Screen::Width()), float(Screen::Height())});
    }

    static void Text(const Rect& rect, std::string_view text, int size = 20,
                     std::string_view tooltip = {}) {
        gui::Label(rect, text, {.size = size}, tooltip);
    }

    static void Panel(const Rect& rect) { IndustrialIMGUI::Panel(rect); }

    // Ten rows of 40 in a view that shows four and a half: the fifth is cut by the view.
    static void List(Vec2& scroll, int rows = 10) {
        const Rect view(700, 100, 300, 180);
        scroll = gui::BeginScrollView(view, scroll, {0, 0, 300, 40.0f * rows}, {.name = "list"});
        for (int row = 0; row < rows; ++row) {
            Panel({0, 40.0f * row, 300, 36});
            Text({10, 40.0f * row + 4, 200, 28}, "ROW");
            gui::Button({220, 40.0f * row + 4, 70, 28}, {.name = "row-button"});
        }
        gui::EndScrollView();
    }

    Vec2 scroll{0};
};

TEST_F(LayoutChecks, AWholeScreenHasNoFault) {
    const auto faults = FaultsOf([this] {
        Panel({20, 20, 600, 300});
        Text({40, 40, 300, 30}, "A HEADING THAT FITS");
        gui::Button({40, 100, 200, 60}, {.name = "left"});
        gui::Button({260, 100, 200, 60}, {.name = "right"});
        // A card on a plate, and a button within a row that is itself a button.
        Panel({40, 180, 200, 100});
        gui::Button({40, 180, 200, 100}, {.name = "row"});
        gui::Button({180, 200, 50, 50}, {.name = "inside-row"});
        // A slider's thumb lies on its track by design.
        gui::HorizontalSlider({300, 200, 300, 40}, 50, {}, {.name = "slider"});
        Panel({300, 210, 300, 20});
        Panel({440, 200, 30, 40});
        // Copies of one text offset by a pixel are an outline.
        Text({40, 300, 200, 20}, "OUTLINED");
        Text({41, 301, 200, 20}, "OUTLINED");
        // Elided between words, with the whole text for a tooltip.
        Text({40, 330, 200, 20}, "PUSH LANE…", 20, "PUSH LANE ALLIED WAVE");
        // A text that may overflow its box, into room where nothing else lies.
        gui::Label({40, 360, 60, 24}, "ROOM TO SPARE", {.size = 20, .clip = false});
        List(scroll);
    });
    EXPECT_THAT(faults, IsEmpty());
    // The list's fifth row is cut by the view, and that is no fault.
    EXPECT_TRUE(std::ranges::any_of(gui::LastFrame().labels, [](const gui::LabelRecord& label) {
        return label.scrollView >= 0 && !label.Visible().Empty() &&
               label.Visible().height < label.ink.height - 1;
    }));
}

// The ground of a window hides the screen beneath it; a veil only darkens it.
TEST_F(LayoutChecks, WhatAWindowCoversIsNotSeen) {
    for (const float opacity : {1.0f, 0.6f}) {
        const auto faults = FaultsOf([&] {
            Panel({10, 10, 300, 80});
            Panel({200, 40, 300, 80});
            gui::Fill({0, 0, 1280, 720}, Color::Black().WithAlpha(opacity));
            Panel({100, 100, 400, 300});
            Text({120, 120, 360, 30}, "ON A WINDOW");
        });
        EXPECT_EQ(faults.size(), opacity < 1 ? 1u : 0u) << opacity;
    }
}

TEST_F(LayoutChecks, AScrollViewScrolledToItsEndIsNotEmpty) {
    scroll = {0, 9999};
    EXPECT_THAT(FaultsOf([this] { List(scroll); }), IsEmpty());
}

// The floor follows the interface size: a compact interface draws every type smaller by design.
TEST_F(LayoutChecks, TheTextFloorIsTheToolkitsSmallestTypeAtTheInterfaceSize) {
    struct Row {
        float factor;
        int pixels;
        bool fault;
    };
    const Row rows[] = {{1, 9, false},   {1, 8, true},      {0.9f, 8, false},
                        {0.9f, 7, true}, {1.1f, 10, false}, {1.1f, 9, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.factor << " " << row.pixels);
        Show([&] { Text({10, 10, 200, 20}, "TINY", row.pixels); });
        const auto faults =
            CheckLayout(gui::LastFrame(), {0, 0, 1280, 720}, LayoutFloors::OfToolkit(row.factor));
        EXPECT_EQ(faults.size(), row.fault ? 1u : 0u);
    }
}

// The smallest type of either regime, drawn as designed at the smallest window, is no fault at any
// interface size.
TEST_F(LayoutChecks, EachRegimesSmallestTypeHoldsAtTheSmallestWindow) {
    Screen::SetResolution(960, 540);
    for (const TamanhoDaInterface size :
         {TamanhoDaInterface::Compacta, TamanhoDaInterface::Padrao, TamanhoDaInterface::Ampliada}) {
        ConfiguracoesJogo::InMemory().Interface = size;
        Show([] {
            {
                const DeckFrame frame({.background = false});
                deck::Label({40, 40, 400, 40}, "EQUIPAMENTOS", SmallestDeckType);
            }
            const GuiScope scope;
            UIScale::Aplicar();
            gui::Label({10, 200, 200, 20}, "T3",
                       DeckArt::Type(SmallestOverlayType, {.align = Align::MiddleLeft}));
        });
        std::vector<float> pixels;
        for (const gui::LabelRecord& label : gui::LastFrame().labels)
            pixels.push_back(label.pixels);
        ASSERT_EQ(pixels.size(), 2u);
        EXPECT_THAT(CheckLayout(gui::LastFrame(), {0, 0, 960, 540},
                                LayoutFloors::OfToolkit(ConfiguracoesJogo::FatorInterface())),
                    IsEmpty())
            << pixels[0] << " " << pixels[1];
    }
    ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Padrao;
}

using Kind = LayoutFault::Kind;

// Each row draws what a person would see as one fault, or as none, and names the kinds found.
struct Case {
    const char* what;
    std::vector<Kind> kinds;
    std::function<void(Vec2& scroll)> draw;
};

TEST_F(LayoutChecks, FindsEachKindOfFault) {
    const auto text = [](const Rect& r, std::string_view s, int size = 20,
                         std::string_view tip = {}) { gui::Label(r, s, {.size = size}, tip); };
    const Case cases[] = {
        {"text cut by its box",
         {Kind::TextCutByItsBox},
         [&](Vec2&) {
             text({10, 10, 60, 24}, "A LABEL PAST ITS BOX");
         }},
        {"text cut by the panel around it",
         {Kind::TextCutByThePanel},
         [&](Vec2&) {
             gui::BeginGroup({10, 10, 60, 40});
             text({0, 0, 200, 30}, "CUT BY ITS GROUP");
             gui::EndGroup();
         }},
        // Its box lies in the window, yet its letters run on past the window's right edge.
        {"text cut at the window's edge",
         {Kind::TextCutAtTheWindowsEdge},
         [&](Vec2&) {
             text({1200, 10, 300, 30}, "PAST THE WINDOW'S EDGE");
         }},
        {"text below the smallest size",
         {Kind::TextBelowTheFloor},
         [&](Vec2&) {
             text({10, 10, 200, 20}, "TINY", FloorToInt(LayoutFloors::OfToolkit().textPixels));
         }},
        {"text elided in the middle of a word",
         {Kind::TextElidedMidWord},
         [&](Vec2&) {
             text({10, 10, 200, 24}, "Brec…", 20, "Brecha");
         }},
        {"texts overlap",
         {Kind::TextsOverlap},
         [&](Vec2&) {
             text({10, 10, 200, 30}, "FIRST TEXT");
             text({40, 14, 200, 30}, "SECOND TEXT");
         }},
        {"text covered by a panel",
         {Kind::TextCoveredByAPanel},
         [&](Vec2&) {
             text({10, 10, 200, 30}, "THE RIVAL'S SCORE");
             IndustrialIMGUI::Panel({60, 0, 300, 60});
         }},
        {"panels overlap",
         {Kind::PanelsOverlap},
         [](Vec2&) {
             IndustrialIMGUI::Panel({10, 10, 300, 80});
             IndustrialIMGUI::Panel({200, 40, 300, 80});
         }},
        {"controls overlap",
         {Kind::ControlsOverlap},
         [](Vec2&) {
             gui::Button({100, 100, 80, 40}, {.name = "first"});
             gui::Button({150, 110, 80, 40}, {.name = "second"});
         }},
        {"control covered by a panel",
         {Kind::ControlCoveredByAPanel},
         [](Vec2&) {
             gui::Button({100, 100, 80, 40}, {.name = "card"});
             IndustrialIMGUI::Panel({150, 60, 200, 200});
         }},
        // A control's own plate may pass its rectangle by a tenth of the control's smaller side,
        // here 10 of 100, as a knob stands proud of its track.
        {"a part of a control",
         {},
         [](Vec2&) {
             gui::Button({100, 100, 300, 100}, {.name = "dial"});
             IndustrialIMGUI::Panel({200, 92, 40, 116});
         }},
        {"control covered by a panel",
         {Kind::ControlCoveredByAPanel},
         [](Vec2&) {
             gui::Button({100, 100, 300, 100}, {.name = "dial"});
             IndustrialIMGUI::Panel({200, 86, 40, 128});
         }},
        {"control outside the window",
         {Kind::ControlOutsideTheWindow},
         [](Vec2&) {
             gui::Button({1250, 10, 80, 40}, {.name = "beyond"});
         }},
        {"a section with nothing beneath",
         {Kind::SectionWithNothingBeneath},
         [&](Vec2& scroll) {
             // The heading is drawn; what belongs under it was left out, though the view scrolls.
             scroll = gui::BeginScrollView({10, 10, 300, 300}, scroll, {0, 0, 300, 900});
             text({0, 0, 300, 30}, "OPERATOR KIT");
             gui::EndScrollView();
         }},
        {"text cut by a box that scrolls by less than a line",
         {Kind::TextCutByASliver},
         [&](Vec2& scroll) {
             scroll = gui::BeginScrollView({10, 10, 300, 40}, scroll, {0, 0, 300, 56});
             text({0, 0, 300, 28}, "QUEUE 1 | COST 300");
             text({0, 28, 300, 28}, "BEFORE 1/6");
             gui::EndScrollView();
         }},
    };
    // In words, so that a failure reads.
    const auto words = [](const std::vector<Kind>& kinds) {
        std::vector<std::string_view> sentences;
        for (const Kind kind : kinds) sentences.push_back(LayoutFault::Sentence(kind));
        return sentences;
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Vec2 position{0};
        std::vector<Kind> kinds;
        for (const LayoutFault& fault : FaultsOf([&] { each.draw(position); })) {
            kinds.push_back(fault.kind);
        }
        EXPECT_EQ(words(kinds), words(each.kinds));
        // The audit reports a kind in these words.
        if (!each.kinds.empty()) {
            EXPECT_EQ(LayoutFault::Sentence(each.kinds.front()), each.what);
        }
    }
}

}  // namespace
}  // namespace kvr
