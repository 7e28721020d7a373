// The player's whole preparation: saved builds, the squad's choice for each lane, the team
// doctrine.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contract/catalogo.h"
#include "contract/time_dto.h"

namespace kvr {

// An automatic build is never stored: it holds no choices and stands wherever none was chosen.
enum class BuildKind : std::uint8_t { Custom, Automatic };

struct BuildSalvaDto {
    std::string Id;
    std::string Operador;
    std::string Nome;
    BuildKind Kind = BuildKind::Custom;
    bool Favorita = false;
    int Ordem = 0;
    std::int64_t CriadaEmUnixMs = 0;
    std::int64_t AtualizadaEmUnixMs = 0;
    int CatalogVersion = 0;            // the catalogue revision that the queue was last edited for
    std::vector<std::string> Modulos;  // ten red, ten green, ten blue; "" is an empty slot
    std::vector<std::string> OrdemDeCompra;
    std::vector<int> Personalidade;
    std::string Protocolo;
    std::string Doutrina;
    std::vector<std::string> ModulosTaticos;
    std::vector<FasePersonalidadeDto> Fases;

    bool operator==(const BuildSalvaDto&) const = default;
};

// Shared, because screens hold a build and edit it in place while the library changes around it.
using BuildRef = std::shared_ptr<BuildSalvaDto>;

struct EscolhaDeRotaDto {
    std::string Rota;
    std::string Operador;
    std::string BuildId;
    std::string Build;  // the build's name, kept in step

    bool operator==(const EscolhaDeRotaDto&) const = default;
};

// One step of undo for an item queue.
struct QueueMutationSnapshot {
    std::string BuildId;
    std::vector<std::string> OrdemDeCompra;
    int CatalogVersion = 0;
};

// Operations with `erro` set it to "" or to a fixed sentence, which the screens map to a text key.
// An edit that would not fit the profile's record is refused with a sentence of PerfilRecusa.
struct PerfilDto {
    static constexpr const char* NomePadrao = "padrão";

    std::string DoutrinaDeEquipe;
    std::vector<BuildRef> Builds;  // never null
    std::vector<EscolhaDeRotaDto> Equipe;

    // A copy is deep: it shares no build with its source.
    PerfilDto() = default;
    PerfilDto(const PerfilDto& other);
    PerfilDto(PerfilDto&&) = default;
    PerfilDto& operator=(const PerfilDto& other);
    PerfilDto& operator=(PerfilDto&&) = default;

    // Ids.
    static std::string IdPadrao(std::string_view operador);
    static std::string NovoBuildId();
    static std::string IdLegado(std::string_view operador, std::string_view nome, int index);
    static std::string HashToken(std::string_view value, int bytes);
    static bool IdCustomValido(std::string_view id);

    static BuildRef BuildPadrao(std::string_view operador);
    static std::int64_t AgoraUnixMs();

    // Where stamps and new ids come from. An empty function stands for the system's own.
    struct Sources {
        std::function<std::int64_t()> unixMs;
        std::function<std::string()> guid;  // 32 lower-case hexadecimal digits
    };
    static void UseSources(Sources sources);

    // Lookups. They give the stored build itself, or null.
    BuildRef BuildPorId(std::string_view id) const;
    BuildRef Build(std::string_view operador, std::string_view nome) const;
    // Never null: falls back on the name, then on a fresh automatic build.
    BuildRef ResolverBuild(std::string_view operador, std::string_view buildId,
                           std::string_view nomeLegado = NomePadrao) const;
    // In display order, the automatic build first. Migrates.
    std::vector<BuildRef> BuildsDe(std::string_view operador);
    // Valid until a lane is added to Equipe.
    EscolhaDeRotaDto* Rota(std::string_view rota);
    const EscolhaDeRotaDto* Rota(std::string_view rota) const;
    TimeDto Resolver() const;

    // Gives every build a usable id and name and points the lanes at them; true if anything
    // changed.
    bool MigrarBuildIds();

    // The library. All but Duplicar migrate first. Texts are taken by value, since callers pass
    // fields of the very records that change.
    BuildRef CriarBuild(std::string operador, std::string sourceBuildId, std::string nome,
                        std::string& erro);
    BuildRef DuplicarBuild(std::string buildId, std::string nome, std::string& erro);
    bool RenomearBuild(std::string buildId, std::string nome, std::string& erro);
    bool DefinirFavorita(std::string buildId, bool favorita);
    bool MoverBuild(std::string buildId, int delta);
    bool ExcluirBuild(std::string buildId,
                      const std::map<std::string, std::string>& fallbackByRoute, std::string& erro);
    bool SelecionarBuild(std::string rota, std::string operador, std::string buildId,
                         std::string& erro);
    // Copies by name without checking the new one. Null only when the profile is full.
    BuildRef Duplicar(std::string operador, std::string nomeOrigem, std::string nomeNovo,
                      std::string& erro);

    // The item queue of a stored build. A null catalogue lists no item.
    QueueMutationSnapshot QueueSnapshot(std::string_view buildId) const;
    bool AddItem(std::string_view buildId, std::string_view itemName, const Catalogo* catalogo,
                 int& position, std::string& erro);
    bool RemoveItem(std::string_view buildId, int index, const Catalogo* catalogo,
                    std::string& erro);
    bool MoveItem(std::string_view buildId, int index, int delta, std::string& erro);
    bool DuplicateItem(std::string_view buildId, int index, const Catalogo* catalogo, int& position,
                       std::string& erro);
    bool UndoMutation(const std::optional<QueueMutationSnapshot>& snapshot, std::string& erro);
    bool QueueNeedsReview(std::string_view buildId, const Catalogo* catalogo) const;
};

}  // namespace kvr
