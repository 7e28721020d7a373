/*
 * Keeps one profile in memory, stored as a Base64 record, with three marks beside it: the server
 * account, the server version and whether there are unconfirmed changes. Atual loads on first use,
 * and loading also migrates old builds and moves lanes off operators that may not be used. Local
 * edits go through Salvar, which raises the revision and marks the profile as changed.
 * DefinirDoServidor and ConfirmarEnvio go through RecordSynchronisation, which ties the profile to
 * an account and version and can clear that mark.
 */
#include "client/core/stores/perfil_store.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/encoding.h"
#include "base/error.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/product_telemetry.h"
#include "client/core/stores/progression_system.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "contract/perfil_codec.h"
#include "platform/app/log.h"
#include "platform/io/preferences.h"

namespace kvr {
namespace {

std::string ProfileKey() {
    return ContaLocalStore::ChavePorSlotQa("kvr.perfil");
}

std::string DirtyKey() {
    return ContaLocalStore::ChavePorSlotQa("kvr.perfil.dirty");
}

std::string AccountKey() {
    return ContaLocalStore::ChavePorSlotQa("kvr.perfil.serverAccount");
}

std::string VersionKey() {
    return ContaLocalStore::ChavePorSlotQa("kvr.perfil.serverVersion");
}

// A null `atual` means not loaded. `revisao` lives only in memory and lets ConfirmarEnvio notice
// edits made during an upload.
struct State {
    std::shared_ptr<PerfilDto> atual;
    int revisao = 0;
};

State& Shared() {
    static State state;
    return state;
}

EscolhaDeRotaDto AutomaticChoice(std::string_view rota, const OperadorDto& operador) {
    return {.Rota = std::string(rota),
            .Operador = operador.Id,
            .BuildId = PerfilDto::IdPadrao(operador.Id),
            .Build = PerfilDto::NomePadrao};
}

// The account, version and changed mark are written before a single Save, so they describe the
// same synchronisation. A negative version is stored as 0.
void RecordSynchronisation(std::string_view accountId, int version, bool dirty) {
    Preferences::SetString(AccountKey(), accountId);
    Preferences::SetInt(VersionKey(), std::max(version, 0));
    Preferences::SetInt(DirtyKey(), dirty ? 1 : 0);
    Preferences::Save();
}

// A profile that starts over is no edit of the server's copy. Were it still tied to the account,
// the next synchronisation would upload it over that copy instead of fetching it.
void ForgetSynchronisation() {
    Preferences::DeleteKey(AccountKey());
    Preferences::DeleteKey(VersionKey());
}

// A lane for which the catalogue has no operators gets no entry; NormalizarElencoDesbloqueado can
// add one later.
void Semear(PerfilDto& perfil) {
    for (const std::string_view rota : Rotas) {
        const std::vector<const OperadorDto*> operadores = CatalogoStore::OperadoresDa(rota);
        if (!operadores.empty()) perfil.Equipe.push_back(AutomaticChoice(rota, *operadores[0]));
    }
}

// Returns whether what was read differs from what is stored.
bool ReadStored(const std::string& text, PerfilDto& perfil) {
    const std::optional<Bytes> bytes = FromBase64(text);
    if (!bytes || !PerfilCodec::TentarDesserializar(*bytes, perfil)) {
        Log::Warning("[perfil] salvamento ilegível; começando em branco.");
        ForgetSynchronisation();
        // Nothing was migrated, so this alone does not make Carregar save; it still does if
        // normalising changes a lane.
        return false;
    }
    const bool legacy = PerfilCodec::VersaoDosDados(*bytes) < PerfilCodec::VersaoAtual;
    // MigrarBuildIds must stand on the left: after `legacy ||` it would be skipped for exactly the
    // oldest records.
    const bool migrated = perfil.MigrarBuildIds() || legacy;
    if (migrated) ProductTelemetry::Track("build_migration_completed", "source=local");
    return migrated;
}

void Carregar() {
    // The object must be in place before anything below runs: Salvar reads it through Atual, which
    // would call Carregar again if it were still null.
    Shared() = {.atual = std::make_shared<PerfilDto>()};
    PerfilDto& perfil = *Shared().atual;
    const std::string text = Preferences::GetString(ProfileKey());
    if (text.empty()) {
        ForgetSynchronisation();
        Semear(perfil);
        PerfilStore::Salvar();
        return;
    }
    const bool migrated = ReadStored(text, perfil);
    // Normalising comes first in the condition so that a migrated profile is normalised too, and
    // one save covers both changes.
    if (PerfilStore::NormalizarElencoDesbloqueado() || migrated) PerfilStore::Salvar();
}

}  // namespace

std::shared_ptr<PerfilDto> PerfilStore::Atual() {
    if (!Shared().atual) Carregar();
    return Shared().atual;
}

bool PerfilStore::Salvar() {
    if (!Shared().atual) return false;
    try {
        // DadosAtuais serialises before SetString is called, so a DataError leaves the old record,
        // the revision and the changed mark as they were.
        Preferences::SetString(ProfileKey(), DadosAtuais());
    } catch (const DataError& error) {
        Log::Error(fmt::format("[perfil] não foi salvo: {}", error.what()));
        return false;
    }
    ++Shared().revisao;
    Preferences::SetInt(DirtyKey(), 1);
    Preferences::Save();
    return true;
}

int PerfilStore::RevisaoLocal() {
    return Shared().revisao;
}

bool PerfilStore::Alterado() {
    // An absent mark counts as changed, so a profile with no record of its state is not taken for
    // confirmed.
    return Preferences::GetInt(DirtyKey(), 1) != 0;
}

std::string PerfilStore::ContaSincronizada() {
    return Preferences::GetString(AccountKey());
}

int PerfilStore::VersaoSincronizada() {
    return Preferences::GetInt(VersionKey(), 0);
}

std::string PerfilStore::DadosAtuais() {
    return ToBase64(PerfilCodec::Serializar(*Atual()));
}

void PerfilStore::DefinirDoServidor(PerfilDto perfil, std::string_view accountId, int version) {
    const bool migrated = perfil.MigrarBuildIds();
    const bool normalised = NormalizarElencoDesbloqueado(perfil, ProgressionSystem::IsHeroUnlocked);
    // Serialising comes before memory is replaced: if the profile does not fit, the exception
    // leaves the current object, the revision and the marks untouched.
    Preferences::SetString(ProfileKey(), ToBase64(PerfilCodec::Serializar(perfil)));
    Shared().atual = std::make_shared<PerfilDto>(std::move(perfil));
    ++Shared().revisao;
    // A server profile that was migrated or normalised here no longer equals the server's copy, so
    // it stays marked for upload.
    RecordSynchronisation(accountId, version, migrated || normalised);
    if (migrated) ProductTelemetry::Track("build_migration_completed", "source=server");
}

void PerfilStore::ConfirmarEnvio(std::string_view accountId, int version, int revisaoEnviada) {
    // If revision 4 was sent and an edit has since made it 5, the two differ and the profile stays
    // marked as changed.
    RecordSynchronisation(accountId, version, revisaoEnviada != RevisaoLocal());
}

bool PerfilStore::GarantirElencoDesbloqueado() {
    // Moves that Carregar makes while loading are already saved and do not count in this result.
    const bool changed = NormalizarElencoDesbloqueado(*Atual(), ProgressionSystem::IsHeroUnlocked);
    if (changed) Salvar();
    return changed;
}

// Does not load: Carregar calls it halfway through loading, and it returns false when there is no
// profile.
bool PerfilStore::NormalizarElencoDesbloqueado() {
    return Shared().atual &&
           NormalizarElencoDesbloqueado(*Shared().atual, ProgressionSystem::IsHeroUnlocked);
}

bool PerfilStore::NormalizarElencoDesbloqueado(
    PerfilDto& perfil, const std::function<bool(const std::string&)>& contratoExiste) {
    if (!contratoExiste) return false;
    bool changed = false;
    for (const std::string_view rota : Rotas) {
        EscolhaDeRotaDto* escolha = perfil.Rota(rota);
        if (escolha && contratoExiste(escolha->Operador)) continue;

        const std::vector<const OperadorDto*> operadores = CatalogoStore::OperadoresDa(rota);
        // Takes the first match in catalogue order: with A, B and C in the lane and only B and C
        // allowed, A gives way to B. When none is allowed the lane stays as it is.
        const auto usable = std::ranges::find_if(operadores, contratoExiste, &OperadorDto::Id);
        if (usable == operadores.end()) continue;
        // The whole choice is replaced, build included, because the default build's id is made
        // from the operator's id.
        if (escolha) {
            Log::Warning(fmt::format("[perfil] operador sem contrato removido da rota {}.", rota));
            *escolha = AutomaticChoice(rota, **usable);
        } else {
            perfil.Equipe.push_back(AutomaticChoice(rota, **usable));
        }
        changed = true;
    }
    return changed;
}

void PerfilStore::ApagarAposExclusao() {
    Preferences::DeleteKey(ProfileKey());
    Preferences::DeleteKey(DirtyKey());
    ForgetSynchronisation();
    Reset();
}

// Screens that hold the old pointer keep their object alive, but Salvar no longer writes it.
void PerfilStore::Reset() {
    Shared() = {};
}

}  // namespace kvr
