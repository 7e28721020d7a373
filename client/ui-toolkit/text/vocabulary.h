// What every screen calls the same way: lanes, module families, personality weights, operators.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kvr {

// The lanes as profiles name them, in the order of every menu.
inline constexpr std::array<std::string_view, 5> Rotas = {"Top", "Jungle", "Mid", "Bot", "Support"};

// The lane's name in the current language.
const std::string& NomeDaRota(std::string_view rota);

struct ModuleFamily {
    std::string_view column;     // ModuloDto::Coluna
    std::string_view labelKey;   // what the family does
    std::string_view colourKey;  // its colour, as the match displays name it
    int glyph = 0;
};

// In the order of a build's slots.
inline constexpr int SlotsPerModuleFamily = 10;
inline constexpr std::array<ModuleFamily, 3> ModuleFamilies = {{
    {.column = "Vermelha",
     .labelKey = "cor.ofensa",
     .colourKey = "approved.build.red",
     .glyph = 47},
    {.column = "Verde",
     .labelKey = "cor.blindagem",
     .colourKey = "approved.build.green",
     .glyph = 12},
    {.column = "Azul", .labelKey = "cor.sistemas", .colourKey = "approved.build.blue", .glyph = 41},
}};

// The family's label in the current language; an unknown column counts as the last family.
const std::string& NomeCor(std::string_view column);

struct PersonalityTrait {
    std::string_view labelKey;
    std::string_view explanationKey;
};

// In the order of a build's weights.
inline constexpr std::array<PersonalityTrait, 6> PersonalityTraits = {{
    {"pers.agressividade", "persX.agressividade"},
    {"pers.farme", "persX.farme"},
    {"pers.caca", "persX.caca"},
    {"pers.equipe", "persX.equipe"},
    {"pers.objetivos", "persX.objetivos"},
    {"pers.cautela", "persX.cautela"},
}};

// An operator's name without the epithet that follows its first comma.
std::string NomeCurto(std::string_view nome, std::string_view whenEmpty = "");

}  // namespace kvr
