/*
 * Draws a player as text, an initials plate, a presence line and a three-line record, and draws
 * the button for an action on one. PresenceText and RecordLines feed both the drawing functions
 * and ProfileCardArt's measuring, so a change of wording also moves the silhouette. Nothing is
 * kept between calls: ProfileCardArt only works out a place, and ContatoAcao also reports the
 * click.
 */
#include "client/menus/contact_widgets.h"

#include <algorithm>
#include <array>

#include "client/menus/initials.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

// A presence outside these four, the empty one included, reads as hidden, so a new state needs its
// own line here to be told apart.
std::string PresenceText(std::string_view presence) {
    if (presence == "available") return L("DISPONÍVEL", "AVAILABLE");
    if (presence == "building") return L("MONTANDO EQUIPE", "BUILDING SQUAD");
    if (presence == "in_match") return L("EM PARTIDA", "IN MATCH");
    if (presence == "away") return L("AUSENTE", "AWAY");
    return L("PRESENÇA OCULTA", "PRESENCE HIDDEN");
}

}  // namespace

void ContatoTexto(const Rect& rect, std::string_view text, TextSize size, Face face, Color color) {
    deck::Label(rect, text, size, {.face = face, .color = color, .overflow = Overflow::Wrap});
}

void ContatoIdentidade(const Rect& rect, std::string_view codename) {
    deck::Plate(rect);
    IndustrialGlyph::Draw(rect.Inset(12, 5, 12, 25), Glyph::Bust, {0.48f, 0.49f, 0.44f});
    deck::NameLabel(rect.At(10, rect.height - 30, rect.width - 20, 24), ContactInitials(codename),
                    19, {.face = Face::Bold, .align = Align::MiddleCenter});
}

void ContatoPresenca(const Rect& line, const api::PublicPlayer& player, TextSize size) {
    constexpr Color Available{0.2f, 0.68f, 0.35f};
    // Only "available" turns the dot green; the other states share the muted dot and differ in
    // their words alone.
    IndustrialGlyph::Draw(line.At(0, line.height / 2 - 9, 18, 18), Glyph::Disc,
                          player.presence == "available" ? Available : DeckArt::Muted);
    ContatoTexto(line.Inset(PresenceIndent, 0, 0, 0), PresenceText(player.presence), size,
                 Face::Bold, DeckArt::Muted);
}

namespace {

std::array<std::string, 3> RecordLines(const api::PublicPlayer& player) {
    return {L("CONTA  ", "ACCOUNT  ") + std::to_string(player.accountLevel),
            L("RANQUE  ", "RANK  ") + CommandDeckContentLabels::Rank(player.division),
            L("PICO  ", "PEAK  ") + std::to_string(player.peakRating)};
}

}  // namespace

void ContactRecord(const Rect& firstLine, const api::PublicPlayer& player, TextSize size) {
    Rect line = firstLine;
    for (const std::string& text : RecordLines(player)) {
        ContatoTexto(line, text, size);
        // Each line starts where the last one ended, so the caller's rectangle has the height of
        // one line and the record takes three. From y 100 with a height of 32, the lines stand at
        // 100, 132 and 164.
        line.y += line.height;
    }
}

std::optional<Rect> ProfileCardArt(const Rect& card, const api::PublicPlayer& player) {
    const Rect art = card.At(0.41f * card.width, 10, 0.58f * card.width, card.height - 20);
    // In a wide window the silhouette keeps its fixed place, from 0.41 to 0.99 of the card's
    // width, whatever the words measure.
    if (!DeckFrame::Narrow()) return art;
    const auto width = [](std::string_view text, int size, Face face) {
        return gui::TextWidth(text, DeckArt::Type(size, {.face = face}));
    };
    // The art keeps a gap from the words, and a least share of the card's width.
    constexpr float Gap = 24;
    constexpr float LeastShare = 0.2f;
    const ProfileCardWords& type = ProfileCard;
    // The widest text decides. All are measured at their preferred size, and the presence also
    // counts the indent that its dot takes.
    float words = std::max({width(player.codename, type.codename.preferred, Face::Bold),
                            width("#" + player.shortCode, type.code.preferred, Face::Bold),
                            PresenceIndent + width(PresenceText(player.presence),
                                                   type.presence.preferred, Face::Bold)});
    for (const std::string& line : RecordLines(player)) {
        words = std::max(words, width(line, type.record.preferred, Face::Body));
    }
    // On a card 600 wide at x 0 the art runs from 246 to 594. Words 300 wide move its left edge to
    // 20 + 300 + 24 = 344 and leave 250. Words 460 wide move it to 504 and leave 90, under the
    // least share of 120, so there is no silhouette.
    const float left =
        std::max(art.x, card.x + type.inset + std::min(words, card.width - 2 * type.inset) + Gap);
    if (art.Right() - left < LeastShare * card.width) return std::nullopt;
    return Rect(left, art.y, art.Right() - left, art.height);
}

bool ContatoAcao(const Rect& rect, std::string_view control, std::string_view caption,
                 const ContactButton& button) {
    constexpr float MarkLeft = 22;
    constexpr float CaptionLeft = 84;
    // The mark shrinks with a low button, and the gap below makes up the difference: at a height
    // of 60 the mark is 36 and the gap 26, at 90 they are 48 and 14. Both add up to a caption that
    // starts 84 in, so stacked buttons of different heights line up.
    const float mark = std::min(48.0f, rect.height - 24);
    // Two lines of text in less than 70 of height take the smaller preferred sizes.
    const bool crowded = !button.subCaption.empty() && rect.height < 70;
    const bool clicked =
        deck::Button(rect, control, caption,
                     {.primary = button.primary,
                      .enabled = button.enabled,
                      .caption = {.size = {crowded ? 23 : 29, 19},
                                  .face = Face::Bold,
                                  .glyph = button.glyph,
                                  .markSize = mark,
                                  .markLeft = MarkLeft,
                                  .gap = CaptionLeft - MarkLeft - mark,
                                  .margin = 18,
                                  .overflow = Overflow::Wrap,
                                  .subCaption = button.subCaption,
                                  .subSize = {crowded ? 19 : 22, 17}},
                      .highlight = deck::HighlightInset,
                      .dimming = button.strict ? Dimming::Strict() : Dimming::FadedInk()});
    // Drawn after the button, over the same square as its mark, so that the "!" lands on top of
    // the disc.
    if (button.glyph == Glyph::Disc) {
        deck::Label(
            rect.At(MarkLeft, 0, mark, rect.height), "!", 30,
            {.face = Face::Bold, .color = DeckArt::SelectedInk, .align = Align::MiddleCenter});
    }
    return clicked;
}

}  // namespace kvr
