// The hand-written texts of the catalogue in one language, and that language's way with numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "base/string_map.h"
#include "sim/engine/fix.h"
#include "tools/assets/frame/workshop.h"

namespace kvr::assets {

enum class Language { Portuguese, English };

// Asking for a text that nobody wrote throws, so a gap fails the build instead of shipping.
class Wording {
public:
    Wording(const Workshop& workshop, Language language);

    template <class... Values>
    std::string Say(std::string_view key, const Values&... values) const {
        return Format(Lookup(texts, key), values...);
    }

    // A text of the simulation's tables, which are written in Portuguese.
    std::string Translate(std::string_view portuguese) const;

    // No more decimals than the value has: "3", "2,5", "0,09".
    std::string Hundredths(int hundredths) const;
    std::string Distance(Fix units) const;

    // To the nearest tenth of a second, with the unit.
    std::string Seconds(int ticks) const;

    // "a, b and c".
    std::string List(std::vector<std::string> entries) const;

private:
    static const std::string& Lookup(const StringMap<std::string>& table, std::string_view key);

    Language language;
    StringMap<std::string> texts;
    StringMap<std::string> glossary;
};

}  // namespace kvr::assets
