/*
 * Makes a slug by lower-casing the name, folding accents, turning blanks into hyphens and dropping
 * other punctuation.
 */
#include "contract/icon_key.h"

#include "base/text.h"

namespace kvr {

std::string IconSlug(std::string_view name) {
    // Only Portuguese's own accents fold; any other letter stays as it is.
    constexpr std::u32string_view Accented = U"áãâàéêíóõôúüç";
    // Matches Accented position by position, so the two have to change together: "ç" is at index
    // 12 in both, as "c".
    constexpr std::string_view Plain = "aaaaeeiooouuc";

    std::string slug;
    for (const char32_t character : ToUtf32(ToLower(name))) {
        if (const std::size_t at = Accented.find(character); at != Accented.npos) {
            slug += Plain[at];
        } else if (IsLetterOrDigit(character)) {
            AppendCodePoint(slug, character);
        } else if (character == U'-' || character == U' ') {
            slug += '-';
        }
    }
    // A slug of nothing but hyphens ends up empty: npos erases it all here, and npos + 1 wraps to
    // 0 below.
    slug.erase(0, slug.find_first_not_of('-'));
    slug.erase(slug.find_last_not_of('-') + 1);
    return ReplaceAll(slug, "--", "-");
}

}  // namespace kvr
