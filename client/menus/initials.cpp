/*
 * Cuts a codename into words of graphemes, not bytes, so that a letter of several bytes stays
 * whole, and builds capitals from them.
 */
#include "client/menus/initials.h"

#include <vector>

#include "base/text.h"

namespace kvr {
namespace {

using Word = std::vector<std::string_view>;  // its graphemes

std::vector<Word> WordsOf(std::string_view text, std::string_view separators = {}) {
    std::vector<Word> words;
    bool between = true;
    for (const std::string_view grapheme : Graphemes(text)) {
        const bool separates = IsBlank(grapheme) || Contains(separators, grapheme);
        // A word is opened only when its first grapheme arrives, so none is empty and the front()
        // calls below are valid.
        if (between && !separates) words.emplace_back();
        if (!separates) words.back().push_back(grapheme);
        between = separates;
    }
    return words;
}

std::string FirstAndLast(const std::vector<Word>& words) {
    std::string letters(words.front().front());
    if (words.size() > 1) letters += words.back().front();
    return ToUpper(letters);
}

}  // namespace

std::string AccountInitials(std::string_view codename) {
    const std::vector<Word> words = WordsOf(codename, "-_");
    if (words.empty()) return "KVR";
    const bool oneLongWord = words.size() == 1 && words.front().size() > 1;
    // "ana-li" gives "AL", "ana" gives "AN" and "a" only "A". ContactInitials doesn't split at the
    // hyphen, so there "ana-li" gives "A".
    return FirstAndLast(words) + (oneLongWord ? ToUpper(words.front()[1]) : "");
}

std::string ContactInitials(std::string_view codename) {
    const std::vector<Word> words = WordsOf(codename);
    return words.empty() ? "?" : FirstAndLast(words);
}

}  // namespace kvr
