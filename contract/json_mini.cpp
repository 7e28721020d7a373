/*
 * Parses a JSON text by recursive descent over a UTF-16 copy of it. LerValor picks a reader from
 * the next unit, and the list and object readers call it again one level deeper. The readers share
 * one position and leave it just past what they consumed. Malformed text ends in a DataError from
 * the method that meets it, so the caller never gets a partial object.
 */
#include "contract/json_mini.h"

#include <charconv>

#include <fmt/core.h>

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"

namespace kvr {
namespace {

// A map nests four levels; the limit keeps a hostile text from exhausting the stack.
constexpr int MaxDepth = 64;

constexpr const char* Truncated = "JSON do mapa truncado.";

// The position counts UTF-16 units, as do the positions in the messages, and never goes past the
// end of the text. Several methods below rely on that bound.
class Parser {
public:
    explicit Parser(std::string_view json) : fonte(ToUtf16(json)) {}

    JsonMini LerValor(int depth) {
        // The root is at depth 0, so values may nest 64 levels below it; the next level throws
        // before anything of it is read.
        if (depth > MaxDepth) throw DataError("JSON do mapa aninhado demais.");
        // NextToken only looks, so the chosen reader still finds its own opening quote, bracket or
        // first letter.
        switch (NextToken()) {
            case '"': return {LerTexto()};
            case '[': return {LerLista(depth)};
            case '{': return {LerObjetoInterno(depth)};
            case 't': Exigir("true"); return {true};
            case 'f': Exigir("false"); return {false};
            case 'n': Exigir("null"); return {};
            // Whatever starts no other value is tried as a number, so a stray letter is reported
            // as an invalid number.
            default: return {LerNumero()};
        }
    }

    void ExigirFim() {
        PularEspacos();
        if (pos < fonte.size()) {
            throw DataError(fmt::format("Conteúdo inesperado na posição {} do JSON do mapa.", pos));
        }
    }

private:
    // Reads "element, element, ..." between two brackets.
    void LerElementos(std::string_view open, std::string_view close, auto readElement) {
        Exigir(open);
        // A closing bracket straight away means no elements. After a comma an element is required,
        // so "[1,]" fails in readElement.
        if (NextToken() != static_cast<unsigned char>(close.front())) {
            readElement();
            while (NextToken() == ',') {
                ++pos;
                readElement();
            }
        }
        // A missing comma, as in "[1 2]", ends the loop and is caught here.
        Exigir(close);
    }

    JsonMini::List LerLista(int depth) {
        JsonMini::List list;
        LerElementos("[", "]", [&] { list.push_back(LerValor(depth + 1)); });
        return list;
    }

    JsonMini::Object LerObjetoInterno(int depth) {
        JsonMini::Object object;
        LerElementos("{", "}", [&] {
            // LerTexto and Exigir do not skip blanks themselves, unlike LerValor, so blanks around
            // the key are skipped by hand.
            PularEspacos();
            std::string key = LerTexto();
            PularEspacos();
            Exigir(":");
            // Members are appended in text order, and a repeated key is not merged with the
            // earlier one.
            object.push_back({std::move(key), LerValor(depth + 1)});
        });
        return object;
    }

    std::string LerTexto() {
        Exigir("\"");
        std::u16string text;
        while (pos < fonte.size()) {
            const char16_t unit = fonte[pos++];
            if (unit == '"') return FromUtf16(text);
            text += unit == '\\' ? LerEscape() : unit;
        }
        throw DataError("Texto não terminado no JSON do mapa.");
    }

    char16_t LerEscape() {
        const std::u16string_view escaped = Take(1);
        switch (escaped.front()) {
            case '"':
            case '\\':
            case '/': return escaped.front();
            case 'n': return '\n';
            case 'r': return '\r';
            case 't': return '\t';
            case 'u': return LerHexadecimal();
            default:
                throw DataError(
                    fmt::format("Escape inválido '\\{}' no JSON do mapa.", FromUtf16(escaped)));
        }
    }

    char16_t LerHexadecimal() {
        const std::string digits = FromUtf16(Take(4));
        const char* const end = digits.data() + digits.size();
        std::uint16_t unit = 0;
        // Parsing stops at the first unit that is no hexadecimal digit, so "00g1" leaves the end
        // unreached and throws. Four digits always fit in 16 bits.
        if (std::from_chars(digits.data(), end, unit, 16).ptr != end) {
            throw DataError(fmt::format("Escape inválido '\\u{}' no JSON do mapa.", digits));
        }
        return unit;
    }

    std::int64_t LerNumero() {
        const std::size_t start = pos;
        if (At(u"-")) ++pos;
        if (!At(u"0123456789")) {
            throw DataError(fmt::format("Número inválido na posição {} do JSON do mapa.", start));
        }
        while (At(u"0123456789")) ++pos;
        // Without this check "12.5" would be read as 12, and the rest reported as a misplaced
        // character.
        if (At(u".eE")) {
            throw DataError(
                "JSON do mapa com número fracionário — geometria competitiva só usa inteiros.");
        }
        // The sign is part of the parsed text. The form is already checked by now, so a failed
        // parse is reported as a number out of range.
        if (const auto number = ParseInt64(FromUtf16(fonte.substr(start, pos - start)))) {
            return *number;
        }
        throw DataError(fmt::format("Número grande demais na posição {} do JSON do mapa.", start));
    }

    void Exigir(std::string_view literal) {
        // When fewer units remain than the literal has, the comparison is simply unequal, so a
        // text that is cut short throws here too.
        if (fonte.compare(pos, literal.size(), ToUtf16(literal)) != 0) {
            throw DataError(
                fmt::format("Esperava '{}' na posição {} do JSON do mapa.", literal, pos));
        }
        // The literals are plain ASCII, so their size in bytes is also their length in UTF-16
        // units.
        pos += literal.size();
    }

    bool At(std::u16string_view anyOf) const {
        return pos < fonte.size() && anyOf.find(fonte[pos]) != std::u16string_view::npos;
    }

    void PularEspacos() {
        while (At(u" \t\n\r")) ++pos;
    }

    // Skips blanks and shows the unit that follows, without consuming it.
    char16_t NextToken() {
        PularEspacos();
        if (pos == fonte.size()) throw DataError(Truncated);
        return fonte[pos];
    }

    std::u16string_view Take(std::size_t count) {
        // Subtracting from the size cannot wrap, as the position never exceeds it.
        if (fonte.size() - pos < count) throw DataError(Truncated);
        pos += count;
        // The view points into the parser's own text, which does not change after construction.
        return std::u16string_view(fonte).substr(pos - count, count);
    }

    std::u16string fonte;
    std::size_t pos = 0;
};

}  // namespace

JsonMini::Object JsonMini::LerObjeto(std::string_view json) {
    Parser parser(json);
    JsonMini root = parser.LerValor(0);
    Object* object = std::get_if<Object>(&root.value);
    // A list or a lone number parses as a value but is refused as the root, before any trailing
    // text is looked at.
    if (!object) throw DataError("A raiz do JSON do mapa deveria ser um objeto.");
    parser.ExigirFim();
    // The object lies inside the local root, so it is moved out rather than copied.
    return std::move(*object);
}

}  // namespace kvr
