// A fixture for the menu screens, with a check of a screen in every window it may be shown in.
#pragma once

#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/app/screen.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/harness/gui_test.h"

namespace kvr::test {

struct WindowShape {
    int width;
    int height;
};

// The 4:3 and 5:4 windows, where a screen drawn for 16:9 is shortest of room.
inline constexpr WindowShape NarrowWindows[] = {{960, 720}, {1024, 768}, {1280, 960}, {1280, 1024}};
// 16:9 and wider, where a screen keeps the numbers it was drawn with.
inline constexpr WindowShape WideWindows[] = {{960, 540}, {1280, 720}, {1920, 1080}, {2560, 1080}};

// Runs `body` in each of the windows, at each interface size, in both languages, with a trace that
// names the setting.
template <class Body>
void ForEachSetting(std::span<const WindowShape> windows, Body body) {
    using enum TamanhoDaInterface;
    for (const WindowShape window : windows) {
        Screen::SetResolution(window.width, window.height);
        for (const TamanhoDaInterface size : {Compacta, Padrao, Ampliada}) {
            ConfiguracoesJogo::InMemory().Interface = size;
            for (const Textos::Idioma language : {Textos::Idioma::En, Textos::Idioma::PtBr}) {
                Textos::SetAtual(language);
                SCOPED_TRACE(fmt::format("{}x{}, {:.1f}, {}", window.width, window.height,
                                         ConfiguracoesJogo::FatorInterface(),
                                         language == Textos::Idioma::En ? "en" : "pt"));
                body();
            }
        }
    }
}

template <class Body>
void ForEachNarrowSetting(Body body) {
    ForEachSetting(NarrowWindows, body);
}

template <class Body>
void ForEachWideSetting(Body body) {
    ForEachSetting(WideWindows, body);
}

// The label with that text in the last frame, drawn whole and wholly inside what clips it.
bool ShownWhole(std::string_view text);

// The texts that the scroll view of that name cuts in the last frame although it hides less than a
// line of them: a view that scrolls by a sliver is a box too small. Fails when there is no view.
std::vector<std::string> CutByASliver(std::string_view scrollView);

// Nothing is painted unless KVR_SHOTS asks for pictures.
class MenuTest : public GuiTest {
protected:
    MenuTest();
    ~MenuTest() override;

    // Shows the screen in both languages, at each interface size and in 4:3, 5:4, 16:9, 20:9 and
    // 21:9. No text may be cut or break a word, and the buttons must lie apart and inside the
    // window. A screen that keeps its size whatever the player's interface size says so.
    static void ExpectFitsEveryWindow(std::string_view shotName, bool followsInterfaceSize = true);

    // As Shows, but not for a label that is scrolled out of view.
    static bool InSight(std::string_view partOfALabel);

private:
    FreshStores stores;
};

}  // namespace kvr::test
