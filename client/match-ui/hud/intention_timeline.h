// The panel that tells what the selected operator is doing, what it did before, and why.
#pragma once

#include "client/match-ui/hud/hud_source.h"

namespace kvr {

class MatchTimelineUI {
public:
    struct LinhaIntencao {
        int Segundos = 0;
        std::string Rotulo;  // a HeroIntent's name
        std::string Alvo;    // empty without a target

        bool operator==(const LinhaIntencao&) const = default;
    };

    // The latest two different decisions, newest first; never empty.
    static std::vector<LinhaIntencao> Linhas(const HudSource& source, const HudHero& hero);

    // An empty panel without a hero.
    static void Desenhar(const HudSource& source, const HudHero* hero, const Rect& frame);
};

}  // namespace kvr
