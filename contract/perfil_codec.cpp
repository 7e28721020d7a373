/*
 * Turns a profile into its versioned binary record and back. A single layout description serves
 * both directions: Write runs ProfileLayout with a RecordWriter and TentarDesserializar runs it
 * with a RecordReader, while the version number decides which fields take part. Broken limits and
 * malformed input surface as DataError, which the reading and checking entry points turn into a
 * result. Recusa and EhRepresentacaoCanonica go through Write too, so they judge a profile by the
 * very rules that saving applies.
 */
#include "contract/perfil_codec.h"

#include <algorithm>

#include "contract/perfil_limites.h"
#include "contract/record_io.h"

namespace kvr {
namespace {

constexpr std::uint32_t Magic = 0x4B504646;
// Covers the magic and the version, the two values that Write puts first. TentarDesserializar
// skips exactly this many bytes before the layout starts.
constexpr std::size_t HeaderSize = 8;

// The version that brought each group of fields.
constexpr int FirstVersion = 1;
constexpr int SinceBuildIds = 2;
constexpr int SinceRoleDoctrines = 4;
constexpr int SinceTeamDoctrine = 5;
constexpr int SincePhases = 6;

constexpr RecordLimit TextLimit{PerfilLimites::Texto, PerfilRecusa::TextoLongo};
constexpr RecordLimit BuildLimit{PerfilLimites::Builds, PerfilRecusa::BuildsDemais};
constexpr RecordLimit QueueLimit{PerfilLimites::OrdemDeCompra, PerfilRecusa::FilaCheia};

// For the lists that no screen lets the player overfill.
constexpr RecordLimit AtMost(std::size_t maximum) {
    return {.maximum = maximum, .refusal = PerfilRecusa::DadosInvalidos};
}

constexpr auto PhaseLayout = [](auto& io, auto& phase) {
    io(phase.Gatilho, phase.Valor);
    io.List(phase.Personalidade, AtMost(PerfilLimites::Pesos));
};

// Field order is the format. Each later group sits behind its version test, so the bytes of an
// older record still line up. Version 1 holds only Operador, Nome, Protocolo, Modulos,
// OrdemDeCompra and Personalidade.
void BuildLayout(auto& io, auto& build, int version) {
    if (version >= SinceBuildIds) io(build.Id);
    io(build.Operador, build.Nome);
    if (version >= SinceBuildIds) {
        io(build.Kind, build.Favorita, build.Ordem, build.CriadaEmUnixMs, build.AtualizadaEmUnixMs,
           build.CatalogVersion);
        // RecordReader casts any byte to the enum, so an out-of-range kind has to be caught here.
        // The same test stops the writer from storing one.
        if (build.Kind > BuildKind::Automatic || build.CatalogVersion < 0) {
            throw DataError(PerfilRecusa::DadosInvalidos);
        }
    }
    io(build.Protocolo);
    if (version >= SinceRoleDoctrines) {
        io(build.Doutrina);
        io.List(build.ModulosTaticos, AtMost(PerfilLimites::ModulosTaticos));
    }
    if (version >= SincePhases) io.List(build.Fases, AtMost(PerfilLimites::Fases), PhaseLayout);
    io.List(build.Modulos, AtMost(PerfilLimites::Modulos));
    io.List(build.OrdemDeCompra, QueueLimit);
    io.List(build.Personalidade, AtMost(PerfilLimites::Pesos));
}

// The reader hands over an empty reference to fill, the writer a stored build.
BuildSalvaDto& Target(BuildRef& build) {
    build = std::make_shared<BuildSalvaDto>();
    return *build;
}

// Chosen when writing, because RecordWriter walks its lists by const reference. The reference must
// not be null.
const BuildSalvaDto& Target(const BuildRef& build) {
    return *build;
}

void ProfileLayout(auto& stream, auto& perfil, int version) {
    stream.List(perfil.Builds, BuildLimit,
                [version](auto& io, auto& build) { BuildLayout(io, Target(build), version); });
    stream.List(perfil.Equipe, AtMost(PerfilLimites::Rotas), [version](auto& io, auto& lane) {
        io(lane.Rota, lane.Operador);
        if (version >= SinceBuildIds) io(lane.BuildId);
        io(lane.Build);
    });
    if (version >= SinceTeamDoctrine) stream(perfil.DoutrinaDeEquipe);
}

Bytes Write(const PerfilDto& perfil, int version) {
    ByteWriter out;
    out.WriteUInt32(Magic);
    out.WriteInt32(version);
    RecordWriter writer(out, TextLimit);
    ProfileLayout(writer, perfil, version);
    // The limit counts the header as well, matching the test on the whole input in
    // TentarDesserializar. A record of exactly 262144 bytes still passes.
    if (out.Size() > PerfilLimites::Bytes) throw DataError(PerfilRecusa::PerfilCheio);
    return out.Take();
}

}  // namespace

Bytes PerfilCodec::Serializar(PerfilDto& perfil) {
    perfil.MigrarBuildIds();
    return Write(perfil, VersaoAtual);
}

Bytes PerfilCodec::SerializarLegadoV1(const PerfilDto& perfil) {
    return Write(perfil, FirstVersion);
}

std::string PerfilCodec::Recusa(const PerfilDto& perfil) {
    try {
        // A full trial write whose bytes are dropped, so the cost grows with the whole profile.
        // Nothing is migrated: the profile is judged as it stands.
        Write(perfil, VersaoAtual);
        return "";
    } catch (const DataError& refusal) {
        return refusal.what();
    }
}

bool PerfilCodec::TentarDesserializar(ByteView bytes, PerfilDto& perfil) {
    perfil = PerfilDto();
    const int version = VersaoDosDados(bytes);
    // A missing header gives version 0 and fails here too. Past this point the input has at least
    // HeaderSize bytes, which the subspan below needs.
    if (bytes.size() > PerfilLimites::Bytes || version < FirstVersion || version > VersaoAtual) {
        return false;
    }
    try {
        ByteReader in(bytes.subspan(HeaderSize));
        RecordReader reader(in, TextLimit);
        // Decoding goes into a local, so a DataError halfway through leaves `perfil` empty rather
        // than partly filled.
        PerfilDto read;
        ProfileLayout(reader, read, version);
        // Leftover bytes mean that the record is not what its version describes.
        if (!in.AtEnd()) return false;
        perfil = std::move(read);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

PerfilDto PerfilCodec::Desserializar(ByteView bytes) {
    PerfilDto perfil;
    if (TentarDesserializar(bytes, perfil)) perfil.MigrarBuildIds();
    return perfil;
}

int PerfilCodec::VersaoDosDados(ByteView bytes) {
    if (bytes.size() < HeaderSize) return 0;
    ByteReader in(bytes);
    return in.ReadUInt32() == Magic ? in.ReadInt32() : 0;
}

bool PerfilCodec::EhRepresentacaoCanonica(ByteView bytes, const PerfilDto& perfil) {
    const int version = VersaoDosDados(bytes);
    if (version != FirstVersion && version != VersaoAtual) return false;
    try {
        const Bytes canonical = Write(perfil, version);
        // With both end iterators given, std::equal compares lengths too, so a mere prefix does
        // not match.
        return std::equal(bytes.begin(), bytes.end(), canonical.begin(), canonical.end());
    } catch (const DataError&) {
        // Repairing malformed text can swell a record past its limit.
        return false;
    }
}

}  // namespace kvr
