// How the audits read the command line. Unlike the game's own switches, theirs match exactly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/core/stores/configuracoes_jogo.h"

namespace kvr {

// Its preferences and its account are apart from the player's.
inline constexpr std::string_view QaProductName = "KarvuVellomar Industrial Pilot QA";
bool IsQaProduct();

bool HasSwitch(std::string_view name);

// Nothing when the switch is absent or last.
std::optional<std::string> ArgumentAfter(std::string_view name);

// The value of the first "key" or "key=value"; a bare key has the empty value.
std::optional<std::string> Arg(std::string_view key);

// "compacta", "padrao" or "ampliada".
std::optional<TamanhoDaInterface> InterfaceSizeNamed(std::string_view name);

}  // namespace kvr
