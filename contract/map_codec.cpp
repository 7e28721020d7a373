/*
 * Turns a map's JSON text into a MapDefinition, or throws DataError at the first problem it meets.
 * Ler parses the text into a tree, then copies fields out of it through small typed readers, which
 * look a key up with Find and check the kind of its value. Lists go through ReadEach, which gives
 * each element a label for error messages. Validate runs last, on the filled definition, because
 * the fountain check also needs the map's size. Keys that no reader asks for are ignored.
 */
#include "contract/map_codec.h"

#include <utility>

#include <fmt/core.h>

#include "base/error.h"
#include "contract/json_mini.h"

namespace kvr {
namespace {

using List = JsonMini::List;
using Object = JsonMini::Object;

constexpr int NewestFormat = 2;
constexpr int FountainMargin = 6;

// A key given twice keeps its last value.
const JsonMini* Find(const Object& object, std::string_view key) {
    // Walks backwards, so of "x": 1 and a later "x": 5 the 5 is met first. The returned pointer
    // leads into the object and lives no longer than it.
    for (auto member = object.rbegin(); member != object.rend(); ++member) {
        if (member->key == key) return &member->value;
    }
    return nullptr;
}

// Null stands both for an absent key and for a value of another kind; a caller that must tell them
// apart uses Find.
template <class Kind>
const Kind* FindAs(const Object& object, std::string_view key) {
    const JsonMini* value = Find(object, key);
    return value ? value->As<Kind>() : nullptr;
}

int Inteiro(const Object& object, std::string_view key) {
    const auto* number = FindAs<std::int64_t>(object, key);
    if (!number)
        throw DataError(fmt::format("Campo obrigatório ausente ou não inteiro: '{}'.", key));
    // The parser keeps 64-bit numbers, so 3000000000 gets this far and is refused before the cast
    // could change it.
    if (!std::in_range<int>(*number)) {
        throw DataError(fmt::format("Campo '{}' não cabe em 32 bits.", key));
    }
    return static_cast<int>(*number);
}

// An absent key, a null or a value of another kind gives 0, but a whole number outside 32 bits
// still throws, because it passes through Inteiro.
int InteiroOpcional(const Object& object, std::string_view key) {
    return FindAs<std::int64_t>(object, key) ? Inteiro(object, key) : 0;
}

std::string Texto(const Object& object, std::string_view key) {
    if (const auto* text = FindAs<std::string>(object, key)) return *text;
    throw DataError(fmt::format("Campo obrigatório ausente ou não texto: '{}'.", key));
}

const Object& ComoObjeto(const JsonMini& value, std::string_view context) {
    if (const auto* object = value.As<Object>()) return *object;
    throw DataError(fmt::format("Esperava objeto em {}.", context));
}

// An absent key and an explicit null both read as an empty list. None is static because the
// function returns a reference to it.
const List& ListaOpcional(const Object& object, std::string_view key) {
    static const List None;
    const JsonMini* value = Find(object, key);
    if (!value || value->IsNull()) return None;
    if (const auto* list = value->As<List>()) return *list;
    throw DataError(fmt::format("Campo '{}' deveria ser uma lista.", key));
}

// Messages call the elements "name[index]".
template <class T>
std::vector<T> ReadEach(const List& list, std::string_view name,
                        T (*read)(const JsonMini&, std::string_view)) {
    std::vector<T> elements;
    for (const JsonMini& value : list) {
        // The label is built before push_back grows the vector, so size() is still the index of
        // the element being read: the third one is "rotas[2]".
        elements.push_back(read(value, fmt::format("{}[{}]", name, elements.size())));
    }
    return elements;
}

MapaPontoDto LerPonto(const JsonMini& value, std::string_view context) {
    const Object& point = ComoObjeto(value, context);
    // The context appears only when the value is no object; a missing "x" is reported by its key
    // alone.
    return {.X = Inteiro(point, "x"), .Y = Inteiro(point, "y")};
}

std::optional<MapaPontoDto> PontoOpcional(const Object& object, std::string_view key) {
    const JsonMini* value = Find(object, key);
    if (!value || value->IsNull()) return std::nullopt;
    return LerPonto(*value, key);
}

std::vector<MapaPontoDto> Pontos(const List& list) {
    // Errors say "ponto[3]" whichever list the point came from.
    return ReadEach(list, "ponto", LerPonto);
}

MapaMuroDto LerMuro(const JsonMini& value, std::string_view context) {
    const Object& wall = ComoObjeto(value, context);
    return {.X1 = Inteiro(wall, "x1"),
            .Y1 = Inteiro(wall, "y1"),
            .X2 = Inteiro(wall, "x2"),
            .Y2 = Inteiro(wall, "y2"),
            .MeiaLarguraX10 = Inteiro(wall, "meiaLarguraX10"),
            .AlturaX10 = InteiroOpcional(wall, "alturaX10")};
}

MapaRotaDto LerRota(const JsonMini& value, std::string_view context) {
    // A route is a bare array of points, not an object with a key for them.
    if (const auto* points = value.As<List>()) return {.Pontos = Pontos(*points)};
    throw DataError(fmt::format("{} deveria ser uma lista de pontos.", context));
}

MapaDecorDto LerDecor(const JsonMini& value, std::string_view context) {
    const Object& decor = ComoObjeto(value, context);
    // "variante" may be left out, but once the key is there it must hold text: a null throws,
    // whereas a null "yawGrausX10" reads as 0.
    return {.NomeLogico = Texto(decor, "nomeLogico"),
            .Variante = Find(decor, "variante") ? Texto(decor, "variante") : "",
            .XX10 = Inteiro(decor, "xX10"),
            .YX10 = Inteiro(decor, "yX10"),
            .YawGrausX10 = InteiroOpcional(decor, "yawGrausX10")};
}

void Validate(const MapDefinition& map) {
    if (map.Id.empty()) throw DataError("Mapa sem id.");
    if (map.Tamanho <= 0 || map.Celula <= 0 || map.RecuoBase < 0) {
        throw DataError(fmt::format("Mapa '{}' com dimensões inválidas.", map.Id));
    }
    // Both bounds are exclusive. With Tamanho 120 a coordinate may be 7 to 59; 121 halves to 60
    // and allows the same range.
    const auto sheltered = [&](int at) { return at > FountainMargin && at < map.Tamanho / 2; };
    if (map.FonteBase && !(sheltered(map.FonteBase->X) && sheltered(map.FonteBase->Y))) {
        throw DataError(fmt::format("Mapa '{}' com fonte fora da área protegida.", map.Id));
    }
}

}  // namespace

MapDefinition MapCodec::Ler(std::string_view json) {
    const Object root = JsonMini::LerObjeto(json);

    MapDefinition map;
    map.FormatoVersao = Inteiro(root, "formato");
    map.Id = Texto(root, "id");
    map.NavegacaoVersao = Inteiro(root, "navegacaoVersao");
    map.Tamanho = Inteiro(root, "tamanho");
    map.Celula = Inteiro(root, "celula");
    map.FolgaX100 = Inteiro(root, "folgaX100");
    map.RecuoBase = Inteiro(root, "recuoBase");
    map.RioMeiaLarguraX10 = InteiroOpcional(root, "rioMeiaLarguraX10");
    // Stands before the optional points and lists, so a newer format is reported as such and not
    // as a malformed list. The fields above must be present even then, and the message needs Id.
    if (map.FormatoVersao > NewestFormat) {
        throw DataError(fmt::format("Mapa '{}' no formato {}; este cliente lê até {}.", map.Id,
                                    map.FormatoVersao, NewestFormat));
    }

    map.ObjetivoA = PontoOpcional(root, "objetivoA");
    map.FonteBase = PontoOpcional(root, "fonteBase");
    map.ObjetivoB = PontoOpcional(root, "objetivoB");
    map.MeiosMuros = ReadEach(ListaOpcional(root, "meiosMuros"), "meiosMuros", LerMuro);
    map.MeiasMoitas = Pontos(ListaOpcional(root, "meiasMoitas"));
    map.MeiosCamps = Pontos(ListaOpcional(root, "meiosCamps"));
    map.MeiosBuffsAzuis = Pontos(ListaOpcional(root, "meiosBuffsAzuis"));
    map.MeiosBuffsVermelhos = Pontos(ListaOpcional(root, "meiosBuffsVermelhos"));
    map.Rotas = ReadEach(ListaOpcional(root, "rotas"), "rotas", LerRota);
    map.Decores = ReadEach(ListaOpcional(root, "decores"), "decores", LerDecor);
    Validate(map);
    return map;
}

}  // namespace kvr
