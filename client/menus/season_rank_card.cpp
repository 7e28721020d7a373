/*
 * Draws a season's rank and reward as a card, in two arrangements. Both entry points first have
 * TextsOf turn the overview into finished strings and then only place them, so wording is changed
 * in one spot and layout in two. Heights are partly fractions of the card, through Band, and
 * partly fixed distances, through Line. Nothing is kept between calls. The overview must hold its
 * ranked part, since that is read without a check.
 */
#include "client/menus/season_rank_card.h"

#include <algorithm>

#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

// Used when the ranked data comes without a season to state its own number.
constexpr int DefaultMatchesForReward = 10;
constexpr Color RuleInk{0.4f, 0.42f, 0.38f};

// Any tier other than 1, 2 or 3 comes out as "IV", 0 included, so the caller has to rule out 0
// first.
std::string_view Romano(int tier) {
    return tier == 1 ? "I" : tier == 2 ? "II" : tier == 3 ? "III" : "IV";
}

// The two known states are answered by name; any other status falls through to the count of
// matches left. With 10 required and 7 played that is 3, and with 12 played it is 0, not -2.
std::string EstadoDoPremio(const api::SeasonOverview& season) {
    if (season.rewardStatus == "guaranteed") return L("GARANTIDO", "GUARANTEED");
    if (season.rewardStatus == "calibration") return L("EM CALIBRAÇÃO", "CALIBRATING");
    const api::Ranked& ranked = *season.ranked;
    const std::int64_t required =
        ranked.season ? ranked.season->requiredMatchesForReward : DefaultMatchesForReward;
    return Format(L("FALTAM {0} PARTIDAS", "{0} MATCHES LEFT"),
                  std::max<std::int64_t>(0, required - ranked.matches));
}

struct RankTexts {
    std::string heading;
    std::string rank;
    std::string rating;
    std::string progress;
    std::string reward;
    std::string fragments;
    std::string nextLabel;
    std::string next;
};

RankTexts TextsOf(const api::SeasonOverview& season) {
    const api::Ranked& ranked = *season.ranked;
    // The heading and the progress line go by this count, while the reward's text goes by the
    // server's status, so the two are decided apart from each other.
    const bool calibrating = ranked.calibrationRemaining > 0;
    const std::string division = CommandDeckContentLabels::Rank(ranked.division);
    // A tier of 0 shows the division alone; tier 2 adds "II" to it. The initialisers have to stay
    // in the order of the fields, as C++ demands of designated ones.
    return {
        .heading =
            calibrating ? L("CALIBRAÇÃO", "CALIBRATION") : L("POSIÇÃO ATUAL", "CURRENT POSITION"),
        .rank = ranked.tier > 0 ? Format("{0} {1}", division, Romano(ranked.tier)) : division,
        .rating = Format("{0} RATING", ranked.rating),
        .progress = calibrating
                        ? Format(L("{0} contratos de calibração restantes",
                                   "{0} calibration contracts left"),
                                 ranked.calibrationRemaining)
                        : Format(L("{0}% nesta faixa", "{0}% in tier"), ranked.divisionProgress),
        .reward = L("PRÊMIO ", "REWARD ") + EstadoDoPremio(season),
        .fragments = Format("{0} FRAG", season.guaranteedRewardFragments),
        .nextLabel = L("Próxima meta:", "Next target:"),
        .next = DivisionAndNumber(season.nextRewardDivision, season.nextRewardFragments),
    };
}

// The part of the area between two fractions of its height.
Rect Band(const Rect& area, float top, float height) {
    // The last argument is a height, not a lower edge: in an area 400 high, 0.30 and 0.22 give a
    // band from 120 to 208.
    return area.At(0, top * area.height, area.width, height * area.height);
}

// Takes plain distances where Band takes fractions, so these lines keep their height when the card
// grows.
Rect Line(const Rect& area, float top, float height) {
    return area.At(0, top, area.width, height);
}

void Text(const Rect& rect, std::string_view text, TextSize size, Face face,
          Color color = DeckArt::Ink) {
    deck::Label(rect, text, size, {.face = face, .color = color, .overflow = Overflow::Wrap});
}

}  // namespace

// The rank fills the upper 49% of the inner plate and the reward the rest. In both parts a picture
// takes 43% of the width, and the texts stand 16 to its right.
void SeasonRank(const Rect& card, const api::SeasonOverview& season) {
    const RankTexts texts = TextsOf(season);
    const Rect inner = card.Inset(20, 42, 20, 22);
    deck::Plate(card);
    deck::Plate(inner);

    const Rect column = inner.Inset(22, 0);
    const Rect upper = Band(column, 0, 0.49f);
    const float picture = 0.43f * column.width;
    Text(Line(upper, 18, 46), texts.heading, {32, 26}, Face::Bold);
    // Starts below the heading, which ends at 64, and stops 16 short of the divider: 82 + 16 = 98.
    DeckArt::Fit(upper.At(0, 82, picture, upper.height - 98),
                 DeckArt::Texture("Season/rank-insignia"));
    const Rect rank = upper.Inset(picture + 16, 0, 0, 0);
    Text(Band(rank, 0.30f, 0.22f), texts.rank, {66, 32}, Face::Display);
    Text(Band(rank, 0.55f, 0.16f), texts.rating, {44, 30}, Face::Display);
    deck::WrappedLabel(Band(rank, 0.74f, 0.24f), texts.progress, {29, 18},
                       {.color = DeckArt::Muted});

    deck::Rule(Line(column, upper.height, 2), RuleInk);
    Text(Line(column, upper.height + 20, 62), texts.reward, {32, 25}, Face::Bold);
    // The reward's line ends 82 below the divider, so the lower part starts 4 after it.
    const Rect lower = column.Inset(0, upper.height + 86, 0, 18);
    DeckArt::Fit(lower.At(0, 0, picture, lower.height), DeckArt::Texture("Season/reward-crate"));
    const Rect reward = lower.Inset(picture + 16, 0, 0, 0);
    Text(Band(reward, 0.04f, 0.36f), texts.fragments, {64, 38}, Face::Display, DeckArt::Amber);
    Text(Line(reward, 0.43f * reward.height, 40), texts.nextLabel, {29, 24}, Face::Body,
         DeckArt::Muted);
    Text(Band(reward, 0.67f, 0.31f), texts.next, {32, 24}, Face::Bold);
}

void SeasonHistoryRank(const Rect& card, const api::SeasonOverview& season) {
    const RankTexts texts = TextsOf(season);
    const Rect column = card.Inset(32, 0);
    const Rect upper = Band(column, 0, 0.49f);
    deck::Plate(card);
    // Drawn before the texts and at an alpha of 0.4, because the insignia lies behind them here
    // instead of having a column of its own.
    IndustrialGlyph::DrawMonochrome(
        card.At(0.47f * card.width, 0.22f * upper.height, 0.46f * card.width, 0.62f * upper.height),
        DeckArt::Texture("Season/rank-insignia"), {0.29f, 0.31f, 0.30f, 0.4f});
    Text(Line(upper, 24, 50), texts.heading, {32, 26}, Face::Bold, DeckArt::Muted);
    Text(Band(upper, 0.27f, 0.24f), texts.rank, {66, 42}, Face::Display, DeckArt::Amber);
    Text(Band(upper, 0.54f, 0.17f), texts.rating, {44, 30}, Face::Display);
    Text(Band(upper, 0.78f, 0.18f), texts.progress, {29, 24}, Face::Body, DeckArt::Muted);

    const Rect lower = column.Inset(0, upper.height, 0, 0);
    deck::Rule(Line(lower, 0, 2), RuleInk);
    Text(Line(lower, 28, 74), texts.reward, {32, 25}, Face::Bold, DeckArt::Muted);
    Text(Line(lower, 108, 80), texts.fragments, {64, 38}, Face::Display, DeckArt::Amber);
    // A fraction, while the lines above it are fixed: the fragments end 188 below the first rule,
    // so the lower part must be at least 304 high for this rule to clear them.
    const float secondRule = 0.62f * lower.height;
    deck::Rule(Line(lower, secondRule, 2), RuleInk);
    // Label and target are joined into one string, so that they wrap together as a sentence;
    // SeasonRank sets them on separate lines.
    Text(lower.Inset(0, secondRule + 20, 0, 24), texts.nextLabel + " " + texts.next, {28, 23},
         Face::Body);
}

// Puts the division's display label, not its raw name, before the number, as in "label / 250".
std::string DivisionAndNumber(std::string_view division, int number) {
    return Format("{0} / {1}", CommandDeckContentLabels::Rank(division), number);
}

}  // namespace kvr
