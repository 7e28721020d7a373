/*
 * Keeps the stored team text and the team parsed from it in one shared state, filled from the
 * preferences on first read.
 */
#include "client/core/stores/team_builder_store.h"

#include <optional>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/io/preferences.h"
#include "sim/content/team_build_codec.h"

namespace kvr {
namespace {

constexpr const char* TeamKey = "kvr.team";

struct State {
    std::string cacheTexto;
    std::optional<TeamBuild> cache;
};

State& Shared() {
    static State state;
    return state;
}

const State& Loaded() {
    // An empty cache means not loaded yet; Recarregar fills it, so Atual can dereference it.
    if (!Shared().cache) TeamBuilderStore::Recarregar();
    return Shared();
}

}  // namespace

const TeamBuild& TeamBuilderStore::Atual() {
    return *Loaded().cache;
}

const std::string& TeamBuilderStore::Texto() {
    return Loaded().cacheTexto;
}

int TeamBuilderStore::Assinatura() {
    int stamp = 17;
    // Runs over UTF-16 units and wraps on overflow: "A" gives 17 * 31 + 65 = 592.
    for (const char16_t unit : ToUtf16(Texto())) stamp = WrappingAdd(WrappingMul(stamp, 31), unit);
    return stamp;
}

void TeamBuilderStore::Recarregar() {
    State& state = Shared();
    state.cacheTexto = Preferences::GetString(TeamKey);
    state.cache = TeamBuildCodec::Ler(state.cacheTexto);
}

void TeamBuilderStore::Salvar(const TeamBuild& time) {
    Preferences::SetString(TeamKey, TeamBuildCodec::Gravar(time));
    Preferences::Save();
    // Reads the text back, so the cache holds what a later start would parse.
    Recarregar();
}

void TeamBuilderStore::Limpar() {
    Shared() = {.cache = TeamBuild()};
    Preferences::DeleteKey(TeamKey);
    Preferences::Save();
}

void TeamBuilderStore::Reset() {
    // Only memory is emptied; the next read loads the stored text again.
    Shared() = {};
}

}  // namespace kvr
