/*
 * Reads and writes a replay as a short header followed by blocks, each prefixed with its kind and
 * length. Serializar builds each body with BodyOf and writes the blocks in the order of the enum.
 * ReplayReader accepts them in whatever order they come, dispatches each by kind, and completes
 * the frames only after the last one. The layout functions serve both directions, while events,
 * frames and tracks have separate read and write functions that must agree with each other.
 */
#include "contract/replay_codec.h"

#include <fmt/core.h>

#include "contract/inventario.h"
#include "contract/perfil_limites.h"
#include "contract/record_io.h"
#include "contract/replay_frames.h"

namespace kvr {
namespace {

using namespace replay_frames;

constexpr std::uint32_t Magic = 0x4B565250;
// Replays of another major version are refused. The minor version is only recorded, and Serializar
// writes it back.
constexpr int Major = 2;

// A whole match is some 300,000.
constexpr std::size_t MaxUnitStates = 2'000'000;
constexpr std::size_t MaxSummaryRows = 10;
// An event has five fields of at least one byte each: tick, type, actor, target and label.
constexpr std::size_t SmallestEvent = 5;

// These numbers are stored in the data, so existing ones must keep their values. Serializar counts
// from Head to MatchSummary, so the values must stay contiguous and a kind added at the end has to
// move that bound.
enum class Block : std::int32_t {
    Head = 1,
    Cast,
    Frames,
    Events,
    TeamSummary,
    Vitals,
    Conditions,
    MatchSummary,
};

void HeadLayout(auto& io, auto& replay) {
    io(replay.Semente, replay.TiquesPorSegundo, replay.TiquesPorQuadro, replay.DuracaoTiques,
       replay.Desfecho);
}

constexpr auto CastLayout = [](auto& io, auto& unit) {
    io(unit.Id, unit.Time, unit.MaxHp, unit.Tipo, unit.Nome, unit.Rota, unit.Corporacao,
       unit.ChaveRetrato);
};

constexpr auto TeamRowLayout = [](auto& io, auto& row) {
    io(row.UnidadeId, row.Abates, row.Mortes, row.Assistencias, row.Nivel, row.Creditos);
    // The default limit applies here, so any count that is not negative is accepted, unlike the
    // item list of MatchRowLayout.
    io.List(row.Itens);
    io(row.Modulos, row.Protocolo);
    io(row.Agressividade, row.Farme, row.Caca, row.Equipe, row.Objetivos, row.Cautela);
};

constexpr RecordLimit PostGame(std::size_t maximum) {
    return {.maximum = maximum, .refusal = "Quantidade pós-jogo inválida."};
}

// Checked before the weights are read, so a short list is refused for what it is.
void WeightsLayout(auto& io, auto& weights) {
    // Either no weights or all six pass. Four are refused with the sentence set below, seven with
    // the one from PostGame.
    RecordLimit limit = PostGame(PerfilLimites::Pesos);
    limit.allOrNothing = "Personalidade pós-jogo inválida.";
    io.List(weights, limit);
}

constexpr auto PhaseLayout = [](auto& io, auto& phase) {
    io(phase.Gatilho, phase.Valor);
    WeightsLayout(io, phase.Personalidade);
};

// The limits hold when writing as well, so a row beyond them makes Serializar throw DataError.
constexpr auto MatchRowLayout = [](auto& io, auto& row) {
    io(row.UnidadeId, row.Time, row.OperadorId, row.Nome, row.Rota, row.ChaveRetrato);
    io(row.Abates, row.Mortes, row.Assistencias, row.Nivel, row.Creditos);
    io.List(row.Itens, PostGame(Inventario::Slots));
    io(row.Modulos, row.Protocolo, row.Doutrina, row.DoutrinaDeEquipe);
    io.List(row.ModulosPosicionais, PostGame(PerfilLimites::Modulos));
    io.List(row.ModulosTaticos, PostGame(PerfilLimites::ModulosTaticos));
    io.List(row.OrdemDeCompra, PostGame(PerfilLimites::OrdemDeCompra));
    WeightsLayout(io, row.Personalidade);
    io.List(row.Fases, PostGame(PerfilLimites::Fases), PhaseLayout);
};

// Ids are stored plus one, so that the frequent "nobody" takes a single byte.
std::vector<ReplayEvento> ReadEvents(ByteReader& in) {
    // The vector gets its full size at once, unlike a list read by RecordReader, so the declared
    // count has to go through CheckCount first.
    std::vector<ReplayEvento> events(in.CheckCount(in.ReadInt32(), SmallestEvent));
    for (ReplayEvento& event : events) {
        event.Tique = static_cast<int>(in.ReadVarint());
        event.Tipo = static_cast<ReplayEventoTipo>(in.ReadByte());
        // Undoes the shift by one: a stored 8 is unit 7, and a stored 0 wraps round to -1, which
        // is Nobody.
        event.AtorId = static_cast<int>(in.ReadVarint() - 1);
        event.AlvoId = static_cast<int>(in.ReadVarint() - 1);
        event.Rotulo = in.ReadText();
    }
    return events;
}

void WriteEvents(ByteWriter& out, const std::vector<ReplayEvento>& events) {
    out.WriteInt32(static_cast<std::int32_t>(events.size()));
    for (const ReplayEvento& event : events) {
        out.WriteVarint(static_cast<std::uint32_t>(event.Tique));
        out.WriteByte(static_cast<std::uint8_t>(event.Tipo));
        // The sum is unsigned on purpose: -1 becomes 4294967295 and adding one wraps it to 0. Unit
        // 7 is stored as 8, while WholeTeam1, being -2, becomes 4294967295 and takes the longest
        // form.
        out.WriteVarint(static_cast<std::uint32_t>(event.AtorId) + 1);
        out.WriteVarint(static_cast<std::uint32_t>(event.AlvoId) + 1);
        out.WriteText(event.Rotulo);
    }
}

// Holds the state of one pass over the input. Read moves the replay out, hence its && qualifier: a
// reader is good for a single call.
class ReplayReader {
public:
    // All blocks together may overrun their declared ends by no more than the input's own size:
    // 1000 bytes in total for a replay of 1000 bytes.
    explicit ReplayReader(ByteView bytes) : in(bytes), overrunBudget(bytes.size()) {}

    Replay Read() && {
        ReadVersion();
        while (!in.AtEnd()) ReadBlock();
        // Folding waits for the end of the input because a track block may come before the frames
        // it completes.
        FoldTrack(Vitals, vitals, replay.Quadros);
        FoldTrack(Conditions, conditions, replay.Quadros);
        // Head may follow the match summary, so only here is the outcome known. The rows are kept
        // only when it is Team1Wins or Team2Wins.
        if (!replay.TemDesfechoFinal()) replay.ResumoDaPartida.clear();
        return std::move(replay);
    }

private:
    void ReadVersion() {
        if (in.ReadUInt32() != Magic) throw DataError("Não é um replay de Karvu Vellomar.");
        replay.Versao = in.ReadInt32();
        replay.VersaoMenor = in.ReadInt32();
        if (replay.Versao != Major) {
            throw DataError(fmt::format(
                "Replay de formato {}.{}; este cliente lê a família {}.x. Atualize o aplicativo.",
                replay.Versao, replay.VersaoMenor, Major));
        }
    }

    void ReadBlock() {
        const auto kind = static_cast<Block>(in.ReadInt32());
        const std::int32_t length = in.ReadInt32();
        if (length < 0) throw DataError("Bloco de replay com tamanho negativo.");
        // Both prefix fields have been read, so the position is the start of the body. The sign
        // was checked first because the cast would turn a negative length into a huge one.
        const std::size_t end = in.Position() + static_cast<std::size_t>(length);
        ReadBody(kind, end);

        // A body may run past its declared end, but if every block did, reading would be quadratic.
        const std::size_t overrun = in.Position() > end ? in.Position() - end : 0;
        if (overrun > overrunBudget) throw DataError("Blocos de replay sobrepostos.");
        overrunBudget -= overrun;
        // Works in both directions. With the end at 120, a body that stopped at 100 has its last
        // 20 bytes skipped, and one that stopped at 130 is charged 10 and the position goes back,
        // so the next block starts where the length says.
        in.Seek(end);
    }

    // Only the tracks need `end`; the other kinds are read without regard to it. When a kind
    // repeats, the later block replaces the earlier one.
    void ReadBody(Block kind, std::size_t end) {
        RecordReader io(in);
        switch (kind) {
            case Block::Head: HeadLayout(io, replay); break;
            case Block::Cast: io.List(replay.Elenco, {}, CastLayout); break;
            case Block::Frames: replay.Quadros = LerQuadros(in, stateBudget); break;
            case Block::Events: replay.Eventos = ReadEvents(in); break;
            case Block::TeamSummary: io.List(replay.ResumoDaEquipe, {}, TeamRowLayout); break;
            case Block::Vitals: vitals = ReadTrack(in, end); break;
            case Block::Conditions: conditions = ReadTrack(in, end); break;
            case Block::MatchSummary:
                io.List(replay.ResumoDaPartida, PostGame(MaxSummaryRows), MatchRowLayout);
                break;
            // The body stays unread and ReadBlock seeks past it, so kinds unknown here do not stop
            // the rest from loading.
            default: ++replay.BlocosIgnorados;
        }
    }

    ByteReader in;
    std::size_t overrunBudget;
    std::size_t stateBudget = MaxUnitStates;
    Replay replay;
    // Both tracks wait here until Read folds them into the frames.
    std::vector<TrackRecord> vitals;
    std::vector<TrackRecord> conditions;
};

// Builds the body in a buffer of its own, because its length has to be written ahead of it.
Bytes BodyOf(Block kind, const Replay& replay) {
    ByteWriter out;
    RecordWriter io(out);
    switch (kind) {
        case Block::Head: HeadLayout(io, replay); break;
        case Block::Cast: io.List(replay.Elenco, {}, CastLayout); break;
        case Block::Frames: WriteFrames(out, replay.Quadros); break;
        case Block::Events: WriteEvents(out, replay.Eventos); break;
        case Block::TeamSummary: io.List(replay.ResumoDaEquipe, {}, TeamRowLayout); break;
        // Vitals and Conditions come from the same frames as the Frames block, and Read merges the
        // three again.
        case Block::Vitals: WriteTrack(out, Vitals, replay.Quadros); break;
        case Block::Conditions: WriteTrack(out, Conditions, replay.Quadros); break;
        case Block::MatchSummary:
            io.List(replay.ResumoDaPartida, PostGame(MaxSummaryRows), MatchRowLayout);
            break;
    }
    return out.Take();
}

}  // namespace

Replay ReplayCodec::Desserializar(ByteView bytes) {
    return ReplayReader(bytes).Read();
}

Bytes ReplayCodec::Serializar(const Replay& replay) {
    ByteWriter out;
    out.WriteUInt32(Magic);
    // Writes the major version of this format, not replay.Versao, since the blocks below follow
    // this layout whatever the replay says.
    out.WriteInt32(Major);
    out.WriteInt32(replay.VersaoMenor);
    // Every kind is written, even when its list is empty. A match summary goes out without a final
    // outcome too, and it is the reader that drops it.
    for (int kind = static_cast<int>(Block::Head); kind <= static_cast<int>(Block::MatchSummary);
         ++kind) {
        const Bytes body = BodyOf(static_cast<Block>(kind), replay);
        out.WriteInt32(kind);
        out.WriteInt32(static_cast<std::int32_t>(body.size()));
        out.WriteBytes(body);
    }
    return out.Take();
}

}  // namespace kvr
