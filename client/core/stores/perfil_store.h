// The device's copy of the profile, and what the synchronisation must remember about it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "contract/perfil.h"

namespace kvr {

class PerfilStore {
public:
    // Never null. Screens edit it in place and then call Salvar. DefinirDoServidor replaces the
    // object, so a screen that still holds the old one must ask again.
    static std::shared_ptr<PerfilDto> Atual();

    // False when nothing is loaded, or when the profile no longer fits its record: the previous
    // record then stays.
    static bool Salvar();

    // Grows with every change; only differences within one process mean anything.
    static int RevisaoLocal();
    // Whether there are changes that the server has not confirmed.
    static bool Alterado();
    static std::string ContaSincronizada();
    static int VersaoSincronizada();
    // The record in Base64, as it is uploaded. Raises DataError when the profile does not fit.
    static std::string DadosAtuais();

    static void DefinirDoServidor(PerfilDto perfil, std::string_view accountId, int version);
    // An edit saved since `revisaoEnviada` leaves the profile marked as changed.
    static void ConfirmarEnvio(std::string_view accountId, int version, int revisaoEnviada);

    // These move every lane whose operator may not be used to the lane's first usable one, and
    // return whether any moved. Only the first loads and saves.
    static bool GarantirElencoDesbloqueado();
    static bool NormalizarElencoDesbloqueado();
    static bool NormalizarElencoDesbloqueado(
        PerfilDto& perfil, const std::function<bool(const std::string&)>& contratoExiste);

    // The caller saves the preferences.
    static void ApagarAposExclusao();

    static void Reset();
};

}  // namespace kvr
