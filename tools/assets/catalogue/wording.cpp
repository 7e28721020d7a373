/*
 * Loads the texts of one language when constructed, then looks them up and formats numbers, times
 * and lists in that language's way. Lookups by key use one table; translations of the simulation's
 * Portuguese use a separate glossary.
 */
#include "tools/assets/catalogue/wording.h"

#include <utility>

#include <fmt/core.h>

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "contract/text_rows.h"
#include "sim/engine/match.h"

namespace kvr::assets {

Wording::Wording(const Workshop& workshop, Language language) : language(language) {
    // The interface's table holds the texts that screens and catalogue both show.
    for (const char* file : {"texts/interface.txt", "texts/effects.txt", "texts/operators.txt"}) {
        // The three files fill one table, so a key must be unique across all of them, not just
        // within its own file.
        for (const TextRow& row : ParseTextRows(workshop.ReadData(file))) {
            const std::string& text =
                language == Language::Portuguese ? row.portuguese : row.english;
            if (!texts.emplace(row.key, text).second)
                throw DataError("text written twice: " + row.key);
        }
    }
    for (const Workshop::Row& row : workshop.ReadTable("texts/glossary.txt", 2)) {
        glossary[row[0]] = row[1];
    }
}

const std::string& Wording::Lookup(const StringMap<std::string>& table, std::string_view key) {
    const auto found = table.find(key);
    if (found == table.end()) throw DataError(fmt::format("data/texts/ has no \"{}\"", key));
    return found->second;
}

// Portuguese passes through without a lookup, so a gap in the glossary shows up only when the
// English catalogue is built.
std::string Wording::Translate(std::string_view portuguese) const {
    return language == Language::Portuguese ? std::string(portuguese)
                                            : Lookup(glossary, portuguese);
}

std::string Wording::Hundredths(int hundredths) const {
    // The shortest decimal form is printed: 300 gives "3" and 250 gives "2.5", whose point is then
    // replaced.
    return ReplaceAll(fmt::format("{}", hundredths / 100.0), ".", Say("number.decimalMark"));
}

std::string Wording::Distance(Fix units) const {
    return Hundredths(RoundToInt(units.ToDouble() * 100));
}

std::string Wording::Seconds(int ticks) const {
    // One and a half seconds is 15 tenths, then 150 hundredths, then "1,5" in Portuguese.
    const int tenths = RoundToInt(ticks * 10.0 / Match::TicksPerSecond);
    return Say("time.seconds", Hundredths(tenths * 10));
}

// Taken by value because the last entry is moved out. No entries give an empty text, and a single
// one is returned alone.
std::string Wording::List(std::vector<std::string> entries) const {
    if (entries.size() < 2) return Join(entries, "");
    const std::string last = std::move(entries.back());
    entries.pop_back();
    return Say("list.last", Join(entries, ", "), last);
}

}  // namespace kvr::assets
