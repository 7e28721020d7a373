// The guest account that the device holds, and its credential for the server.
#pragma once

#include <string>
#include <string_view>

#include "contract/conta.h"

namespace kvr {

class Texture;

class ContaLocalStore {
public:
    // Loads the account, or makes one.
    static void Inicializar();
    static void AssegurarInicializada();
    static const ContaDto& Atual() { return InMemory(); }
    // A change made through this is not stored: it is for captures.
    static ContaDto& InMemory();
    // The end of the id, in capitals.
    static std::string IdCurto();

    // Changes nothing unless it returns Nenhum.
    static ProblemaDeCodinome Renomear(std::string_view codinome);

    static bool PrecisaOnboarding();
    static void ConcluirOnboarding();

    // Null when there is none.
    static const Texture* Avatar();

    // The secret that reopens the server's account, "" when there is none: never log or show it.
    // Both raise Error when the secure store is unusable.
    static std::string CredencialServidor();
    static void DefinirCredencialServidor(std::string_view token);
    static std::string ChaveDeCredencialServidor();

    // The key with the suffix of "-qa-capture-suffix=", which keeps parallel QA runs apart.
    static std::string ChavePorSlotQa(std::string_view baseKey);

    // Wipes every local trace of the account. When it raises Error it can simply be run again.
    static void ApagarAposExclusao();

    static void Reset();
};

}  // namespace kvr
