// Names and descriptions that arrive as data, shown in the current language.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// Each operation prefers the text table and falls back on the data's own text.
class CommandDeckContentLabels {
public:
    static std::string Label(std::string_view key, std::string_view fallback);

    // A division such as "Ouro II", with its rank word translated.
    static std::string Rank(std::string_view value);
    static std::string ItemCategory(std::string_view value);

    // The key may also be the protocol's name; an empty fallback means the catalogue's text.
    static std::string Protocol(std::string_view key, std::string_view fallback, bool lore);
    static std::string ProtocolDescription(std::string_view key, std::string_view fallback);
    static std::string ProtocolLore(std::string_view key, std::string_view fallback);

    // Of a role doctrine or a team doctrine.
    static std::string DoctrineDescription(std::string_view key, std::string_view fallback);
};

// A text of catalogue content, in either language. The type is "module", "doctrine", "tactical" or
// "trigger", and the field "name" or "desc".
std::string ContentText(std::string_view type, std::string_view id, std::string_view fallback,
                        std::string_view field = "name");

// The editors' form of ContentText: in Portuguese the catalogue's own text always wins.
std::string Caption(std::string_view type, std::string_view id, std::string_view fallback,
                    std::string_view field = "name");

// A sentence of PerfilRecusa in the current language; any other sentence is returned unchanged.
std::string ProfileRefusalText(std::string_view sentence);

}  // namespace kvr
