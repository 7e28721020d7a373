// The private members that the QA tools reach by name. The game's classes befriend this one struct.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {

class AmigosUI;
class BuildLibraryVisualUI;
class ConfiguracoesUI;
class ItemQueueVisualUI;
class MatchDriver;

struct QaAccess {
    // A pointer to the member; empty for a name that the owner's table lacks.
    static std::any Find(MatchDriver& driver, std::string_view name);
    static std::any Find(BuildLibraryVisualUI& library, std::string_view name);
    static std::any Find(ItemQueueVisualUI& queue, std::string_view name);

    // The settings' category on show, and the friends' tab.
    static int& SettingsCategory(ConfiguracoesUI& settings);
    static void FriendsTab(AmigosUI& friends, int tab);

    // A private operation; empty for a name that the table lacks.
    static std::function<void()> Operation(MatchDriver& driver, std::string_view name);

    // A change made through this is not stored.
    static Textos::Idioma& Language() { return Textos::atual; }

    // Raises StateError with `whenAbsent` and the name, or ArgumentError for another type than T.
    template <class T, class Owner>
    static T& Member(Owner& owner, std::string_view name, std::string_view whenAbsent) {
        const std::any found = Find(owner, name);
        if (!found.has_value()) throw StateError(std::string(whenAbsent).append(name));
        if (T* const* member = std::any_cast<T*>(&found)) return **member;
        throw ArgumentError(std::string("QA field of another type: ").append(name));
    }
};

}  // namespace kvr
