#include "tests/client/menus/menu_test.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/layout-checks/layout_checks.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/text/window_shape.h"
#include "platform/app/process.h"
#include "platform/app/screen.h"
#include "platform/gui/painter.h"

namespace kvr::test {
namespace {

constexpr int WindowHeight = 720;

void ExpectButtonsApartAndInside() {
    // In a tall window, the band that the screen is laid out in.
    const Rect window = LayoutBand();
    std::vector<const gui::ControlRecord*> seen;
    for (const gui::ControlRecord& control : gui::LastFrame().controls) {
        if (control.id.kind != gui::ControlKind::Button || control.scrollView >= 0) continue;
        // A strip that pages sideways hides the rest of its buttons on purpose.
        const bool inStrip = control.clip.height < window.height;
        const Rect core = (inStrip ? control.Visible() : control.rect).Inset(1);
        if (core.Empty()) continue;
        EXPECT_TRUE(window.Contains(core.Position()) &&
                    window.Contains({core.Right(), core.Bottom()}))
            << control.id.name << " leaves the window";
        for (const gui::ControlRecord* other : seen) {
            EXPECT_FALSE(other->layer == control.layer && core.Overlaps(other->Visible()))
                << control.id.name << " overlaps " << other->id.name;
        }
        seen.push_back(&control);
    }
}

// A wrapped label breaks a word that is wider than its whole line. Records are in pixels and the
// type in the screen's units; the narrowest face decides, so that nothing is flagged that might
// have fitted.
std::vector<std::string> BrokenWords(float interfaceFactor) {
    constexpr float DeckHeight = 941;
    const float scale = interfaceFactor * LayoutBand().height / DeckHeight;
    std::vector<std::string> broken;
    for (const gui::LabelRecord& label : gui::LastFrame().labels) {
        const float room = label.rect.width / scale;
        for (const std::string& word : Split(label.text, ' ')) {
            float narrowest = room + 1;
            for (const Face face : {Face::Body, Face::Bold, Face::Display, Face::Wide}) {
                const float width =
                    gui::TextWidth(Trim(word), DeckArt::Type(label.size, {.face = face}));
                narrowest = std::min(narrowest, width);
            }
            if (narrowest > room + 0.5f) broken.push_back(word);
        }
    }
    return broken;
}

}  // namespace

bool ShownWhole(std::string_view text) {
    return std::ranges::any_of(gui::LastFrame().labels, [&](const gui::LabelRecord& label) {
        return label.text == text && !label.cut &&
               gui::SnapToPixels(label.rect.Intersection(label.clip)) ==
                   gui::SnapToPixels(label.rect);
    });
}

std::vector<std::string> CutByASliver(std::string_view scrollView) {
    const gui::FrameRecord& frame = gui::LastFrame();
    const auto view = std::ranges::find_if(frame.controls, [&](const gui::ControlRecord& control) {
        return control.id.kind == gui::ControlKind::ScrollView && control.id.name == scrollView;
    });
    if (view == frame.controls.end()) {
        ADD_FAILURE() << "No scroll view is named \"" << scrollView << "\".";
        return {};
    }
    std::vector<std::string> cut;
    for (const gui::LabelRecord& label : frame.labels) {
        if (label.scrollView == view - frame.controls.begin() && kvr::CutByASliver(frame, label)) {
            cut.push_back(label.text);
        }
    }
    return cut;
}

MenuTest::MenuTest() {
    gui::Painter::SetEnabled(Process::Environment("KVR_SHOTS").has_value());
}

MenuTest::~MenuTest() {
    gui::Painter::SetEnabled(true);
}

bool MenuTest::InSight(std::string_view partOfALabel) {
    return std::ranges::any_of(gui::LastFrame().labels, [&](const gui::LabelRecord& label) {
        return Contains(label.text, partOfALabel) && label.clip.Contains(label.rect.Center());
    });
}

void MenuTest::ExpectFitsEveryWindow(std::string_view shotName, bool followsInterfaceSize) {
    using enum TamanhoDaInterface;
    // 4:3, 5:4, 20:9, 21:9, a tall window, which lays the screen out in a band of 5:4, and last
    // 16:9, the default, so that the test goes on in the window in which it began. A deck screen's
    // layout follows the window's shape, not its size.
    const struct {
        int width;
        int height;
        std::string_view name;
    } shapes[] = {{960, WindowHeight, "960"},   {900, WindowHeight, "900"},
                  {1600, WindowHeight, "1600"}, {1680, WindowHeight, "1680"},
                  {960, 1080, "960x1080"},      {1280, WindowHeight, "1280"}};
    for (const auto& shape : shapes) {
        Screen::SetResolution(shape.width, shape.height);
        for (const TamanhoDaInterface size : {Compacta, Ampliada, Padrao}) {
            ConfiguracoesJogo::InMemory().Interface = size;
            for (const Textos::Idioma language : {Textos::Idioma::En, Textos::Idioma::PtBr}) {
                Textos::SetAtual(language);
                const std::string name =
                    fmt::format("{}-{}-{:.1f}-{}", shotName, shape.name,
                                ConfiguracoesJogo::FatorInterface(), L("pt", "en"));
                SCOPED_TRACE(name);
                Step();
                Shot(name);
                EXPECT_THAT(CutLabels(), testing::IsEmpty());
                EXPECT_THAT(
                    BrokenWords(followsInterfaceSize ? ConfiguracoesJogo::FatorInterface() : 1),
                    testing::IsEmpty());
                ExpectButtonsApartAndInside();
            }
        }
    }
}

}  // namespace kvr::test
