/*
 * Draws the season screen as one of two pages: the standings once an overview with a rank has
 * arrived, or a notice while loading and after a failure. `Abrir` clears the previous state,
 * `Receber` or `Falhar` ends the loading, and `Desenhar` picks the page anew on each pass. The
 * leaderboard and the history share one scroll position, so it goes back to the start when the tab
 * changes. The back button is only reported to the caller; drawing never closes the screen.
 */
#include "client/menus/temporada_ui.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/date_time.h"
#include "base/text.h"
#include "client/menus/season_rank_card.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

// Both pages use it. Their bodies start 104 and 102 below the page's top, which leaves gaps of 20
// and 18, so those insets must change along with it.
constexpr float HeaderHeight = 84;
// The lists draw their bar themselves, over a track that the leaderboard always shows.
constexpr ScrollPanel BareList{.paging = false, .headerless = true, .bar = false};
constexpr LabelStyle Heading{.face = Face::Display, .overflow = Overflow::Wrap};
constexpr LabelStyle Aside{.color = DeckArt::Muted, .overflow = Overflow::Wrap};

std::string Title() {
    return L("TEMPORADA COMPETITIVA", "COMPETITIVE SEASON");
}

bool BackButton(const Rect& rect) {
    return DeckControls::Button(rect, "season-back", Textos::T("nav.voltar"),
                                {.icon = CommandIcon::Arrow});
}

// Stands for a player who has no codename.
std::string Codigo(std::string_view id) {
    constexpr std::size_t Length = 6;
    if (id.empty()) return "-";
    // Counts whole characters, not bytes, so that no accented letter or joined symbol is cut in
    // two.
    const std::vector<std::string_view> characters = Graphemes(id);
    // The start of the last six, or of the whole id when it is shorter: ten characters give index
    // 4, four give index 0.
    const std::string_view first =
        characters[characters.size() - std::min(characters.size(), Length)];
    // The piece is a view into `id`, so the distance between the two pointers is the byte offset
    // to cut at.
    return ToUpper(id.substr(first.data() - id.data()));
}

std::string NameOf(const api::LeaderboardEntry& entry) {
    if (entry.isCurrentPlayer) return L("VOCÊ", "YOU");
    return entry.codename.empty() ? Codigo(entry.accountId) : entry.codename;
}

void DrawLeader(const Rect& row, const api::LeaderboardEntry& entry) {
    const bool own = entry.isCurrentPlayer;
    const Color ink = own ? DeckArt::SelectedInk : DeckArt::Ink;
    const LabelStyle strong{.face = Face::Bold, .color = ink};
    deck::Plate(row, {.ochre = own});
    if (own) deck::Highlight(row);

    // The position's column follows the row's width within limits: 600 gives 102, while 400 stays
    // at 72.
    const float place = Clamp(0.17f * row.width, 72, 130);
    deck::Label(row.At(14, 0, place - 16, row.height), Format("#{0}", entry.position), {34, 22},
                strong);
    IndustrialGlyph::Draw(row.At(place + 8, 16, 54, row.height - 32), Glyph::Rank, ink);

    const Rect words = row.Inset(place + 80, 0, 126, 0);
    deck::NameLabel(words.At(0, 8, words.width, 0.45f * row.height), NameOf(entry), {30, 22},
                    strong);
    deck::Label(words.At(0, 0.49f * row.height, words.width, 0.43f * row.height),
                DivisionAndNumber(entry.division, entry.rating), {26, 20},
                {.color = own ? ink : DeckArt::Muted, .overflow = Overflow::Wrap});
    deck::Label(row.At(row.width - 118, 0, 102, row.height), std::to_string(entry.rating), 30,
                {.face = Face::Bold, .color = ink, .align = Align::MiddleRight});
}

// The offsets in `DrawPastSeason` are laid out for this height; the lower line ends at 106 and
// leaves 12 beneath it.
constexpr float FullRecordHeight = 118;

void DrawPastSeason(const Rect& row, const api::RankedHistory& record) {
    // A list that must scroll has shorter rows, and their contents close up to match.
    const float squeeze = row.height / FullRecordHeight;
    // Scales only the vertical measures: in a row of 59 the factor is 0.5, so the second line
    // moves from 64 to 32.
    const auto part = [&](float x, float y, float width, float height) {
        return row.At(x, y * squeeze, width, height * squeeze);
    };
    deck::Plate(row);
    IndustrialGlyph::Draw(part(24, 22, 66, 74), Glyph::Rank, DeckArt::Muted);
    deck::Label(part(112, 10, row.width - 136, 52),
                DivisionAndNumber(record.peakDivision, record.peakRating), {38, 27},
                {.face = Face::Bold, .overflow = Overflow::Wrap});
    deck::Label(part(112, 64, row.width - 136, 42),
                Format(L("{0}/{1} vitórias / prêmio {2}", "{0}/{1} wins / reward {2}"), record.wins,
                       record.matches, record.rewardFragments),
                {30, 23}, Aside);
}

void DrawTrack(const Rect& list) {
    deck::Rule(list.At(list.width - 20, 16, 8, list.height - 32), {0.2f, 0.22f, 0.2f});
}

// In the list's right margin, over its track.
void DrawScrollBar(const Rect& list, float contentHeight, float& position) {
    // The 24 are the bar's margins of 12 above and below. `SeasonHistoryRecords` sizes its rows
    // with the same figure, so the two must agree.
    const float visible = list.height - 24;
    position = deck::ScrollBar(list.At(list.width - 28, 12, 24, visible), visible, contentHeight,
                               position, "season-scroll");
}

// A plate through which the backdrop shows, with the game's emblem.
void DrawWindowOnBackdrop(const Rect& body, const Rect& screen) {
    deck::Plate(body);
    {
        const Rect window = body.Inset(22);
        // Inside the group, coordinates start at the window's corner. Moving the screen's
        // rectangle back by that corner keeps the picture in line with the screen, and the block
        // ends the group before the rest is drawn in page coordinates.
        const gui::Group group(window);
        DeckArt::Surface(screen.Moved(-window.x, -window.y), "squad-background");
    }
    IndustrialGlyph::Draw(
        body.At(0.14f * body.width, 0.08f * body.height, 0.72f * body.width, 0.77f * body.height),
        Glyph::ReadingShade, {0.035f, 0.039f, 0.035f, 0.86f});

    const float side = std::min(268.0f, 0.33f * body.height);
    const Rect emblem = body.At((body.width - side) / 2, 0.16f * body.height, side, side);
    IndustrialGlyph::Draw(emblem, Glyph::Ring, {0.22f, 0.23f, 0.21f});
    IndustrialGlyph::Draw(emblem, Glyph::HalfRing, DeckArt::Amber);
    IndustrialGlyph::DrawMonochrome(Rect::Around(emblem.Center(), 0.54f * side, 0.54f * side),
                                    ArtCache::Marca(), {0.58f, 0.57f, 0.51f});
}

}  // namespace

void TemporadaUI::Abrir() {
    Aberto = true;
    Carregando = true;
    // `Encerramento` reads the data even on the loading page, so a leftover overview would show
    // its old closing time there.
    Dados.reset();
    Erro.clear();
    mostrarHistorico = false;
    scroll = {};
}

void TemporadaUI::Receber(api::SeasonOverview dados) {
    Dados = std::move(dados);
    Erro.clear();
    Carregando = false;
}

void TemporadaUI::Falhar(std::string erro) {
    Erro = std::move(erro);
    Carregando = false;
}

bool TemporadaUI::Desenhar() {
    if (!Aberto || !DeckArt::Ready()) return false;
    const DeckFrame frame;
    seasonDeck.Begin(frame);
    // `SeasonRank` and `SeasonHistoryRank` need a rank, so an overview without one goes to the
    // notice page.
    const bool loaded = !Carregando && Erro.empty() && Dados && Dados->ranked;
    return loaded ? DrawStandingPage(frame.SafeArea()) : DesenharEstadoAprovado(frame);
}

bool TemporadaUI::DrawStandingPage(const Rect& safe) {
    const bool history = mostrarHistorico;
    const Rect page = safe.Inset(36, 16, 36, 76);
    const Rect title = page.At(212, 0, std::min(600.0f, 0.39f * page.width), HeaderHeight);
    const Rect ending = history ? page.At(0.77f * page.width, 0, 0.23f * page.width, HeaderHeight)
                                : page.At(0.68f * page.width, 0, 0.21f * page.width, HeaderHeight);
    const bool back = BackButton(page.At(0, 0, 200, HeaderHeight));
    deck::Plate(title);
    deck::Label(title.Inset(24, 0), Title(), {48, 32}, Heading);
    deck::Plate(ending);
    deck::Label(ending.Inset(18, 0), Encerramento(), {26, 22}, Aside);

    const Rect body =
        history ? page.Inset(48, 104, 48, 0) : page.Inset(0, 104, 0.09f * page.width, 0);
    // In a body 1018 wide the card takes 430 beside the leaderboard or 320 beside the history, and
    // the list gets the remaining 570 or 680.
    const Rect card = body.At(0, 0, (body.width - 18) * (history ? 0.32f : 0.43f), body.height);
    const Rect column = body.Inset(card.width + 18, 0, 0, 0);
    const Rect list = column.Inset(0, 112, 0, 0);
    if (history) {
        SeasonHistoryRank(card, *Dados);
        SeasonHistoryRecords(list);
    } else {
        SeasonRank(card, *Dados);
        SeasonLeaderboard(list);
    }
    // Comes last, so a click switches the page and resets the scroll only after this pass's list
    // has finished with both.
    DrawTabs(column.At(0, 0, column.width, 100));
    return back;
}

void TemporadaUI::DrawTabs(const Rect& bar) {
    const ButtonStyle style{.caption = {.size = {36, 26}}};
    const Rect left = bar.At(12, 10, (bar.width - 36) / 2, 80);
    deck::Plate(bar);
    const bool leaderboard =
        deck::Tab(left, "season-leaderboard", L("PLACAR", "LEADERBOARD"), !mostrarHistorico, style);
    const bool history = deck::Tab(left.Moved(left.width + 12, 0), "season-history",
                                   L("HISTÓRICO", "HISTORY"), mostrarHistorico, style);
    // Only a click on the tab that isn't shown counts, so clicking the current one keeps the
    // scroll position.
    if (mostrarHistorico ? leaderboard : history) {
        mostrarHistorico = !mostrarHistorico;
        scroll = {};
    }
}

void TemporadaUI::SeasonLeaderboard(const Rect& list) {
    const std::vector<api::LeaderboardEntry>& entries = Dados->leaderboard;
    // Five rows fill the view exactly: a list 560 high gives rows of 100 and a pitch of 106, and
    // five of them plus 6 make 536, the height the bar counts as visible. Lists under 460 keep
    // rows of 80 and show fewer.
    const float rowHeight = std::max(80.0f, (list.height - 60) / 5);
    const float pitch = rowHeight + 6;
    const float height = entries.size() * pitch + 6;

    const Rect content =
        seasonDeck.Scroll(list, scroll, height, "season-leaderboard-list", BareList);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        DrawLeader(content.At(0, i * pitch + 6, content.width, rowHeight), entries[i]);
    }
    if (entries.empty()) {
        deck::Label(
            content.At(20, 30, content.width - 40, 180),
            L("NENHUMA CLASSIFICAÇÃO\nOs primeiros contratos ranqueados preencherão o placar.",
              "NO RANKINGS YET\nThe first ranked contracts will populate the leaderboard."),
            {30, 24}, {.face = Face::Bold, .overflow = Overflow::Wrap});
    }
    // The track and the bar are placed in the list's own rectangle and must not scroll along, so
    // the view ends first.
    seasonDeck.EndScroll();
    DrawTrack(list);
    DrawScrollBar(list, height, scroll.y);
}

void TemporadaUI::SeasonHistoryRecords(const Rect& list) {
    constexpr float Gap = 10;
    constexpr float FullPitch = FullRecordHeight + Gap;
    const std::vector<api::RankedHistory>& records = Dados->history;

    // Rows that don't all fit shrink a little, so that a whole number of them shows.
    const float visible = list.height - 24;
    const bool fits = std::floor(visible / FullPitch) >= records.size();
    // In a list 560 high, 536 are visible. Four records fit at the full pitch of 128; with five or
    // more, the 4.19 rows round up to 5 and the pitch becomes 107.2. The lower limit of 1 keeps a
    // list without visible height from dividing by zero.
    const float pitch = fits ? FullPitch : visible / std::max(1, CeilToInt(visible / FullPitch));
    const float height = records.size() * pitch + (fits ? 12 : 0);

    const Rect content = seasonDeck.Scroll(list, scroll, height, "season-history-list", BareList);
    for (std::size_t i = 0; i < records.size(); ++i) {
        DrawPastSeason(content.At(0, i * pitch + 6, content.width, pitch - Gap), records[i]);
    }
    if (records.empty()) {
        deck::Label(content.At(24, 40, content.width - 48, 70),
                    L("PRIMEIRA TEMPORADA EM CURSO", "FIRST SEASON UNDERWAY"), {38, 28}, Heading);
        deck::Label(content.At(24, 112, content.width - 48, 100),
                    L("Seus contratos concluídos aparecerão aqui.",
                      "Your completed contracts will appear here."),
                    {28, 24}, {.overflow = Overflow::Wrap});
    }
    seasonDeck.EndScroll();
    DrawScrollBar(list, height, scroll.y);
}

bool TemporadaUI::DesenharEstadoAprovado(const DeckFrame& frame) const {
    const Rect page = frame.SafeArea().Inset(16, 16, 16, 12);
    const Rect header = page.At(0, 0, page.width, HeaderHeight);
    const float ending = std::min(310.0f, 0.25f * page.width);
    deck::Plate(header);
    deck::Label(header.Inset(262, 0, ending + 20, 0), Title(), {48, 30}, Heading);
    deck::Label(header.Inset(header.width - ending, 0, 24, 0), Encerramento(), {26, 20}, Aside);

    const Rect body = page.Inset(0, 102, 0, 0);
    DrawWindowOnBackdrop(body, frame.Backdrop());
    const Rect title = body.At(48, 0.53f * body.height, body.width - 96, 80);
    deck::Label(title,
                Carregando ? L("CONSULTANDO A TEMPORADA", "LOADING SEASON")
                           : L("TEMPORADA INDISPONÍVEL", "SEASON UNAVAILABLE"),
                {56, 36},
                {.face = Face::Display, .align = Align::MiddleCenter, .overflow = Overflow::Wrap});

    // The general message also covers an overview without a rank and a failure without a text,
    // which both leave `Erro` empty.
    const std::string message =
        Carregando
            ? L("Sincronizando sua posição competitiva.", "Syncing your competitive position.")
        : Erro.empty()
            ? L("Não foi possível consultar a temporada.", "The season could not be loaded.")
            : Erro;
    // The box starts 90 below the title's top, so taking off 144 leaves 54 free beneath it. In a
    // low body it still gets a height of 90.
    const Rect box(body.x + 0.14f * body.width, title.Bottom() + 10, 0.72f * body.width,
                   std::max(90.0f, body.Bottom() - title.y - 144));
    deck::WrappedLabel(box, message, {30, 20},
                       {.color = DeckArt::Muted, .align = Align::UpperCenter});
    return BackButton(header.At(0, 0, 238, HeaderHeight));
}

std::string TemporadaUI::Encerramento() const {
    const bool known = Dados && Dados->ranked && Dados->ranked->season;
    const auto endsAtMs = known ? ParseDateTime(Dados->ranked->season->endsAt) : std::nullopt;
    const std::time_t endsAt = endsAtMs.value_or(0) / 1000;
    std::tm local{};
    // A missing or unreadable end, or one that can't be turned into local time, falls back to the
    // general text.
    if (!endsAtMs || !localtime_r(&endsAt, &local))
        return L("CICLO DE 12 SEMANAS", "12-WEEK CYCLE");
    // `tm_year` counts from 1900 and `tm_mon` from 0. Both languages get the same arguments; the
    // patterns put the day first in Portuguese and the year first in English.
    return Format(
        L("ENCERRA {2:00}/{1:00}/{0} {3:00}:{4:00}", "ENDS {0}-{1:00}-{2:00} {3:00}:{4:00}"),
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

}  // namespace kvr
