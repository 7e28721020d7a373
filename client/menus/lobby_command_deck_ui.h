// The lobby: the hub that shows whenever no other menu is open.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/math/rect.h"

namespace kvr {

class Texture;

enum class LobbyMenuAction { None, Primary, Account, Settings, Squad, Operators, Season, Friends };

class LobbyCommandDeckUI {
public:
    struct State {
        std::string PrimaryLabel;
        std::string SupportText;
        std::string Codename;
        std::string Initials;  // shown when there is no avatar
        int Level = 0;
        const Texture* Avatar = nullptr;
        bool Synchronizing = false;     // disables the primary button
        bool ProfileAvailable = false;  // enables the squad and operators tabs
    };

    // What a painted lobby showed, in screen pixels, for the tools that audit it.
    struct Layout {
        Rect PrimaryRect;
        Rect IdentityRect;
        Rect SettingsRect;
        Rect SupportRect;
        std::array<Rect, 5> NavRects;
        bool PrimaryEnabled = false;
        bool IdentityEnabled = false;
        bool ProfileAvailable = false;
        bool Synchronizing = false;
        std::string PrimaryLabel;
        std::string SupportText;
        float InterfaceFactor = 0;
        float PhysicalScale = 0;
        float TitleFontPixels = 0;
        float BodyFontPixels = 0;
        float PrimaryFontPixels = 0;
    };

    static LobbyMenuAction Draw(const State& state);

    // Empty until the lobby has been painted.
    static const std::optional<Layout>& LastLayout();
};

}  // namespace kvr
