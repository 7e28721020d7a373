// The latest kills, fallen structures and taken objectives, as a short stack of toasts.
#pragma once

#include "client/match-ui/hud/hud_source.h"

namespace kvr {

// Toasts never expire. Another match, or a seek backwards, starts an empty feed.
class MatchEventFeedUI {
public:
    static bool TemEventos();

    // Returns the selection, which a tap on a living ally's toast ("hud-toast-0", ...) changes.
    [[nodiscard]] static int Desenhar(const HudSource& source, std::span<const HudHero> allies,
                                      int selecionado, const Rect& area);

    // "torre-2-meio" reads "a T2 do meio".
    static std::string NomeEstrutura(std::string_view label);
};

}  // namespace kvr
