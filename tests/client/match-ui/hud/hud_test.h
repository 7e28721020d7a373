// A fixture that draws the match overlays in the order in which the game does.
#pragma once

#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "client/match-ui/hud/build_readout.h"
#include "client/match-ui/hud/configuration_panel.h"
#include "client/match-ui/hud/match_chrome.h"
#include "client/match-ui/hud/match_hud.h"
#include "client/match-ui/hud/replay_hud.h"
#include "client/match-ui/hud/review_bar.h"
#include "client/match-ui/replay/replay_review.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/gui/gui.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/client/match-ui/recorded_match.h"
#include "tests/harness/gui_test.h"

namespace kvr::test {

// Holds one source of play, a replay or a local match, and draws its overlays through Draw.
// ShowReplay and ShowLocalMatch each empty the other's source before they hand Draw to Show, so
// one of them has to run before SeekTo or any check. Tests steer later frames by writing the
// shared fields, such as `selected` or `askingToLeave`, and Draw appends the answers it gets from
// the menus to the vectors.
class HudTest : public GuiTest {
protected:
    static constexpr int Minute = 60 * Match::TicksPerSecond;

    ~HudTest() override {
        // The overlays are driven through static calls, so what they hold outlives this object and
        // would reach the next test in the process.
        MatchChromeUI::ShowReleaseFor(0);
        ReplayConfiguracaoUI::Fechar();
        MatchBuildReadoutUI::Reset();
        MatchHudUI::Reset();
        ReplayHudUI::Reset();
        ReplayReviewUI::Reset();
    }

    void ShowReplay(ReplayPlayback replay, int tick) {
        match.reset();
        playback.emplace(std::move(replay));
        playback->SeekForQa(tick);
        Show([this] { Draw(); });
    }

    void ShowLocalMatch(int ticks) {
        // Draw looks at `playback` first, so a replay left here would be drawn instead of the
        // match.
        playback.reset();
        match = RecordedMatch::Ticket().Criar(Match::TicksPerSecond);
        recorder.emplace(*match, 3, side);
        for (int i = 0; i < ticks; ++i) {
            // Sampling follows each step, so the recorder sees every tick after it is simulated.
            match->Step();
            recorder->Amostrar();
        }
        Show([this] { Draw(); });
    }

    void SeekTo(int tick) {
        playback->SeekForQa(tick);
        Step();
    }

    // The second side's review near the end of the recorded match, each tab shown in every panel
    // in turn; `check` judges each tab.
    template <class Check>
    void ShowEachReviewTab(Check check) {
        side = TeamSide::Team2;
        ShowReplay(RecordedMatch::Get().Stream(side), 0);
        review.emplace(playback->Data(), SideIndex(side));
        // The last moment but one: with ten moments this selects index 8. The recorded match must
        // hold at least two.
        review->Selecionar(std::ssize(review->Momentos()) - 2);
        SeekTo(review->TiqueInicial());
        for (const int tab : {0, 1, 2}) {
            for (const char* panel : {"own", "rival", "detail"}) {
                Click(fmt::format("review-{}-tab-{}", panel, tab));
            }
            // Runs once per tab, after all three panels have been switched to it.
            check(fmt::format("review-{}", tab));
        }
    }

    FreshStores stores;
    TeamSide side = TeamSide::Team1;
    // Goes into each frame and is replaced by what the HUD returns, so a value set here takes
    // effect at the next draw.
    int selected = -1;
    std::optional<ReplayPlayback> playback;
    std::unique_ptr<Match> match;
    std::optional<ReplayRecorder> recorder;

    std::optional<ReplayReview> review;
    std::vector<ReplayReviewAction> reviewActions;

    bool menuOpen = false;
    std::vector<MatchMenuChoice> menuChoices;
    bool askingToLeave = false;
    std::vector<LeaveAnswer> leaveAnswers;

private:
    template <class Choice>
    static void Note(std::vector<Choice>& choices, Choice choice) {
        // Frames without an answer leave no entry.
        if (choice != Choice::None) choices.push_back(choice);
    }

    void Draw() {
        UIScale::Aplicar();
        gui::Fill({0, 0, UIScale::Largura(), UIScale::Altura()}, {0.3f, 0.31f, 0.27f});
        selected = playback
                       ? ReplayHudUI::Desenhar(nullptr, &*playback, side, selected, bool(review))
                       : MatchHudUI::Desenhar(match.get(), side, selected, &*recorder);
        // While a HUD blocks the map, nothing below is drawn and no choice is noted.
        if (ReplayHudUI::BloqueiaMapa() || MatchHudUI::BloqueiaMapa()) return;

        if (!review) MatchChromeUI::CameraButton(false);
        if (MatchChromeUI::ReleaseVisible()) MatchChromeUI::ReleaseBanner();
        Note(menuChoices, MatchChromeUI::Menu(menuOpen, false));
        if (askingToLeave) Note(leaveAnswers, MatchChromeUI::ConfirmLeave());
        if (review) {
            Note(reviewActions, ReplayReviewUI::Draw(*review, *playback, false, SideIndex(side)));
        }
    }
};

}  // namespace kvr::test
