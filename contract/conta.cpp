/*
 * Holds the codename rules and derives two values from account data: a temporary codename and a
 * deletion code. Validation judges the normalised form but returns only the verdict, so a caller
 * that keeps the name has to normalise it as well.
 */
#include "contract/conta.h"

#include "base/crypto.h"
#include "base/text.h"

namespace kvr {
namespace {

// Codenames are judged by UTF-16 unit, and neither half of a surrogate pair is a letter.
bool IsCodenameLetterOrDigit(char32_t character) {
    return character <= 0xFFFF && IsLetterOrDigit(character);
}

}  // namespace

std::string ContaRules::NormalizarCodinome(std::string_view valor) {
    std::string normalised;
    for (const char32_t character : ToUtf32(Trim(valor))) {
        if (!IsWhiteSpace(character)) {
            // Other white space, such as a tab, is replaced by a plain blank, and only when the
            // result does not already end in one.
            AppendCodePoint(normalised, character);
        } else if (!normalised.ends_with(' ')) {
            normalised += ' ';
        }
    }
    return normalised;
}

ProblemaDeCodinome ContaRules::ValidarCodinome(std::string_view valor) {
    const std::string codename = NormalizarCodinome(valor);
    const int length = Utf16Length(codename);
    // Length is judged before characters, so a name of two invalid characters is reported as
    // Curto.
    if (length < CodinomeMinimo) return ProblemaDeCodinome::Curto;
    if (length > CodinomeMaximo) return ProblemaDeCodinome::Longo;
    for (const char32_t character : ToUtf32(codename)) {
        const bool separator = character == ' ' || character == '-' || character == '_';
        if (!separator && !IsCodenameLetterOrDigit(character)) {
            return ProblemaDeCodinome::CaractereInvalido;
        }
    }
    return ProblemaDeCodinome::Nenhum;
}

std::string ContaRules::CodinomeTemporario(std::string_view accountId) {
    constexpr std::size_t SuffixLength = 4;
    // Four zeros in front pad a short id and keep the subtraction below from going under zero:
    // "a-7" becomes "0000A7", whose last four give "KVR-00A7".
    std::u32string usable(SuffixLength, U'0');
    for (const char32_t character : ToUtf32(accountId)) {
        if (IsCodenameLetterOrDigit(character)) usable += ToUpper(character);
    }
    std::string codename = "KVR-";
    for (const char32_t character : usable.substr(usable.size() - SuffixLength)) {
        AppendCodePoint(codename, character);
    }
    return codename;
}

std::string ContaRules::CodigoDeExclusao(std::string_view credencial) {
    // The prefix makes the code differ from a plain hash of the credential. Changing it, or the
    // upper case, changes the code of every account.
    return ToUpper(Sha256Hex("kvr-delete-v1:" + std::string(credencial)));
}

}  // namespace kvr
