/*
 * Draws the lobby and reports at most one chosen action per call. RegionsFor first works out every
 * rectangle from the frame and the support text, then the Draw helpers paint into those rectangles
 * and report clicks, which Draw reduces to a single LobbyMenuAction. The page's content comes in
 * with State; only the layout of the last painting is kept between calls, for LastLayout.
 */
#include "client/menus/lobby_command_deck_ui.h"

#include <algorithm>

#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

using State = LobbyCommandDeckUI::State;

// RegionsFor measures the support text at this size, and DrawOperation draws it at the same one.
// If they differed, the text would no longer match the room made for it.
constexpr int SupportSize = 27;
constexpr TextSize PrimarySize{42, 24};
constexpr float PrimaryMargin = 23;
constexpr float PrimaryLead = 72;  // the glyph and the gap after it

// An entry left at None is drawn as the current page, and a click on it is the same as no click.
struct NavigationTab {
    std::string_view control;
    std::string_view portuguese;
    std::string_view english;
    LobbyMenuAction action = LobbyMenuAction::None;  // None is this page
    bool needsProfile = false;
};

// The count has to match Layout::NavRects, into which InPixels writes one rectangle per tab.
constexpr std::array<NavigationTab, 5> Tabs = {{
    {"lobby-nav-0", "LOBBY", "LOBBY"},
    {.control = "lobby-nav-1",
     .portuguese = "EQUIPE",
     .english = "SQUAD",
     .action = LobbyMenuAction::Squad,
     .needsProfile = true},
    {.control = "lobby-nav-2",
     .portuguese = "OPERADORES",
     .english = "OPERATORS",
     .action = LobbyMenuAction::Operators,
     .needsProfile = true},
    {"lobby-nav-3", "TEMPORADA", "SEASON", LobbyMenuAction::Season},
    {"lobby-nav-4", "AMIGOS", "FRIENDS", LobbyMenuAction::Friends},
}};

struct Regions {
    Rect title;
    int titleSize = 0;
    Rect identity;
    Rect settings;
    Rect card;
    Rect support;
    Rect primary;
    Rect footer;
    std::array<Rect, Tabs.size()> tabs;
};

// Builds the page from its edges: title at the top left, settings and identity at the top right,
// tabs at the bottom, and the card and the primary button measured upwards from the tabs.
Regions RegionsFor(const DeckFrame& frame, std::string_view supportText) {
    const Rect safe = frame.SafeArea();
    // A margin of 32 on each side, with a floor of 1 so that a tiny safe area can't give a
    // negative size.
    const Rect page =
        safe.At(32, 32, std::max(1.0f, safe.width - 64), std::max(1.0f, safe.height - 64));
    const float row = frame.TouchHeight();
    Regions at;

    const float titleWidth = std::min(530.0f, 0.34f * page.width);
    at.title = page.At(-8, 0, titleWidth + 28, 306);
    // Fitted to the longer of the two title words, so that both lines can share one size.
    at.titleSize = deck::FittedStyle("VELLOMAR", {titleWidth - 16, 0},
                                     {page.width < 1350 ? 80 : 104, 48}, {.face = Face::Display})
                       .size;
    at.settings = page.At(page.width - row, 0, row, row);
    const float identityWidth = std::min(450.0f, 0.37f * page.width);
    at.identity = at.settings.At(-identityWidth - 18, 0, identityWidth, row);

    const float tabsTop = page.Bottom() - row;
    // Four gaps of 16 lie between five tabs: a page of 1664 gives tabs of 320, one every 336, and
    // the last ends exactly at the page's edge.
    const float tabWidth = (page.width - 64) / Tabs.size();
    at.footer = {safe.x, tabsTop - 16, safe.width, row + 32};
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        at.tabs[i] = {page.x + i * (tabWidth + 16), tabsTop, tabWidth, row};
    }

    const float primaryWidth = std::min(640.0f, (page.width - 40) / 2);
    // Leaves at least 40 units between the card and the button, since the card starts 8 to the
    // left of the page. A page of 1200 gives a button of 580 from 620 and a card of 588 that ends
    // at 580.
    const float cardWidth = std::min(650.0f, page.width - primaryWidth - 32);
    // Measured at the width that at.support gets below; the two must change together.
    const float support =
        std::max(38.0f, deck::ParagraphHeight(cardWidth - 48, supportText, SupportSize));
    // A longer support text pushes the top up and not the bottom down. With a row of 100 and a
    // support of 90, the card starts 214 above the tabs and is 190 high, so it ends 24 above them.
    at.card = {page.x - 8, tabsTop - std::max(row + 52, support + 124), cardWidth,
               std::max(150.0f, support + 100)};
    at.support = at.card.At(24, 88, cardWidth - 48, support);
    // Shares its bottom edge with the card, however tall the text makes that.
    at.primary = {page.Right() - primaryWidth, at.card.Bottom() - row, primaryWidth, row};
    return at;
}

void DrawTitle(const Regions& at) {
    deck::Plate(at.title);
    const Rect line = at.title.At(16, 12, at.title.width - 28, 128);
    const LabelStyle style{.face = Face::Display, .align = Align::UpperLeft};
    deck::Label(line, "KARVU", at.titleSize, style);
    deck::Label(line.Moved(0, 128), "VELLOMAR", at.titleSize, style);
}

// The avatar wins over the initials when there is one. The whole card is the button, and its
// tooltip gives the codename in full, as the label may be cut short.
bool DrawIdentity(const Rect& card, const State& state) {
    constexpr std::string_view Control = "lobby-account";
    deck::Plate(card, {.tint = deck::HoverTint(card, Control)});
    const Rect square = card.At(14, 12, 76, 76);
    if (state.Avatar) {
        DeckArt::Fit(square, state.Avatar);
    } else {
        deck::Label(square, state.Initials, 34,
                    {.face = Face::Bold, .color = DeckArt::Amber, .align = Align::MiddleCenter});
    }
    const float width = card.width - 104 - 18;
    deck::Label(card.At(104, 12, width, 38), state.Codename, 29,
                {.face = Face::Bold, .overflow = Overflow::Ellipsis});
    deck::Label(card.At(104, 54, width, 28), Textos::T("menu.convidadoNivel", state.Level), 23,
                {.color = DeckArt::Muted});
    return gui::Button(card, {.name = Control, .tooltip = state.Codename});
}

// True when the primary button is clicked.
bool DrawOperation(const Regions& at, const State& state) {
    deck::Plate(at.card);
    deck::Label(at.card.At(24, 22, at.support.width, 62), Textos::T("menu.operacao"), {48, 28},
                {.face = Face::Display});
    deck::Paragraph(at.support, state.SupportText, SupportSize);
    return deck::Button(
        at.primary, "lobby-primary", state.PrimaryLabel,
        {.primary = true,
         .enabled = !state.Synchronizing,
         .caption = {.size = PrimarySize, .glyph = Glyph::Squad, .margin = PrimaryMargin}});
}

LobbyMenuAction DrawTabs(const Regions& at, bool profileAvailable) {
    LobbyMenuAction chosen = LobbyMenuAction::None;
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        const NavigationTab& tab = Tabs[i];
        const bool current = tab.action == LobbyMenuAction::None;
        // The current page's tab stays enabled whatever the state. The others need the interface
        // enabled, and some of them a profile too.
        const bool enabled = current || (gui::Enabled() && (profileAvailable || !tab.needsProfile));
        if (deck::Button(at.tabs[i], tab.control, L(tab.portuguese, tab.english),
                         {.primary = current,
                          .enabled = enabled,
                          .caption = {.size = {33, 24}},
                          .dimming = {.ink = Color(0.43f, 0.44f, 0.41f)}})) {
            chosen = tab.action;
        }
    }
    return chosen;
}

// Describes the drawn page in screen pixels: rectangles go through gui::ToScreen, and font sizes
// are multiplied by the frame's scale.
LobbyCommandDeckUI::Layout InPixels(const DeckFrame& frame, const Regions& at, const State& state) {
    // Room for the label after both margins and the glyph: a button of 640 leaves 640 - 46 - 72 =
    // 522.
    const Vec2 labelRoom(at.primary.width - 2 * PrimaryMargin - PrimaryLead, 0);
    const int primarySize =
        deck::FittedStyle(state.PrimaryLabel, labelRoom, PrimarySize, {.face = Face::Display}).size;
    LobbyCommandDeckUI::Layout layout{.PrimaryRect = gui::ToScreen(at.primary),
                                      .IdentityRect = gui::ToScreen(at.identity),
                                      .SettingsRect = gui::ToScreen(at.settings),
                                      .SupportRect = gui::ToScreen(at.support),
                                      .PrimaryEnabled = gui::Enabled() && !state.Synchronizing,
                                      .IdentityEnabled = gui::Enabled(),
                                      .ProfileAvailable = state.ProfileAvailable,
                                      .Synchronizing = state.Synchronizing,
                                      .PrimaryLabel = state.PrimaryLabel,
                                      .SupportText = state.SupportText,
                                      .InterfaceFactor = frame.Factor(),
                                      .PhysicalScale = frame.Scale(),
                                      .TitleFontPixels = at.titleSize * frame.Scale(),
                                      .BodyFontPixels = SupportSize * frame.Scale(),
                                      .PrimaryFontPixels = primarySize * frame.Scale()};
    std::ranges::transform(at.tabs, layout.NavRects.begin(), gui::ToScreen);
    return layout;
}

// LastLayout hands out a reference to this, so the next painted lobby changes what a caller still
// holds; copy it to compare two paintings.
std::optional<LobbyCommandDeckUI::Layout> lastLayout;

}  // namespace

LobbyMenuAction LobbyCommandDeckUI::Draw(const State& state) {
    const DeckFrame frame;
    if (!DeckArt::Ready()) return LobbyMenuAction::None;
    const Regions at = RegionsFor(frame, state.SupportText);
    // Recorded only while painting. Other calls, and those that return before the art is ready,
    // leave the previous layout in place.
    if (gui::Painting()) lastLayout = InPixels(frame, at, state);

    DrawTitle(at);
    const bool account = DrawIdentity(at.identity, state);
    const bool settings =
        DeckArt::Button(at.settings, "lobby-settings", "",
                        {.icon = CommandIcon::Edit, .tooltip = L("AJUSTES", "SETTINGS")});
    // Comes before DrawTabs, so that the tabs lie on top of the plate.
    deck::Plate(at.footer);
    const bool primary = DrawOperation(at, state);
    const LobbyMenuAction tab = DrawTabs(at, state.ProfileAvailable);

    // Chosen only after everything has been drawn, since an earlier return would leave out the
    // rest of the page. Should several report a click, the order is primary, settings, account,
    // tab.
    if (primary) return LobbyMenuAction::Primary;
    if (settings) return LobbyMenuAction::Settings;
    return account ? LobbyMenuAction::Account : tab;
}

const std::optional<LobbyCommandDeckUI::Layout>& LobbyCommandDeckUI::LastLayout() {
    return lastLayout;
}

}  // namespace kvr
