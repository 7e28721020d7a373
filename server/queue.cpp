#include "server/queue.h"

#include "base/crypto.h"
#include "server/progression.h"
#include "server/season.h"
#include "sim/content/progression_rules.h"

namespace kvr::server {
namespace {

// A match lasts minutes, and a place is freed whenever one ends.
constexpr int RetryFullSeconds = 5;

int NewSeed() {
    const Bytes bytes = RandomBytes(sizeof(std::uint32_t));
    return static_cast<int>(ByteReader(bytes).ReadUInt32() >> 1);
}

ModoPartida RequestedMode(const Call& call, std::initializer_list<ModoPartida> allowed) {
    ModoPartida requested{};
    if (ModoPartidaRules::TentarLer(call.body.Text("mode"), requested)) {
        for (const ModoPartida mode : allowed) {
            if (mode == requested) return mode;
        }
    }
    throw Refusal(HttpStatus::BadRequest, "Modo de partida inválido.");
}

void RequireRankedAccess(const Call& call) {
    const Row account =
        call.db.Get("SELECT casual_matches FROM accounts WHERE id = ?", call.account);
    if (account.Int("casual_matches") < ProgressionRules::CasualMatchesForRanked) {
        throw Refusal(HttpStatus::Forbidden,
                      "Jogue mais partidas casuais para liberar a ranqueada.");
    }
}

Reply Join(const Call& call, ModoPartida mode) {
    // A new search takes the place of one still waiting, but never of a running match.
    call.db.Run("DELETE FROM seats WHERE account = ? AND state = 'waiting'", call.account);
    if (const auto running = ActiveSeat(call.db, call.account)) return ReceiptJson(call, *running);

    if (mode == ModoPartida::Ranqueada) RequireRankedAccess(call);
    const std::string team =
        FieldedTeam(call, mode == ModoPartida::Treino ? Roster::Any : Roster::Earned);
    const auto rival = call.db.Find("SELECT id FROM seats WHERE state = 'waiting' AND mode = ?",
                                    ModoPartidaRules::Codigo(mode));
    if (!rival) RequirePlace(call, mode);  // with a rival it takes the place of the rival's seat
    const SeatId seat = TakeSeat(call, call.account, mode, team);
    if (rival) {
        FormMatch(call, rival->Long("id"), seat);
    } else if (mode == ModoPartida::Treino) {
        FormMatch(call, seat);
    }
    return ReceiptJson(call, seat);
}

}  // namespace

Reply JoinQueue(const Call& call) {
    return Join(call, RequestedMode(call, {ModoPartida::Casual, ModoPartida::Ranqueada}));
}

Reply JoinTraining(const Call& call) {
    return Join(call, RequestedMode(call, {ModoPartida::Treino}));
}

Reply LeaveQueue(const Call& call) {
    call.db.Run("DELETE FROM seats WHERE id = ? AND state = 'waiting'", call.seat);
    return Reply::Done();
}

void RequirePlace(const Context& context, ModoPartida mode) {
    // Training and challenges cost nothing, and need no stranger for a rival, so that they could
    // fill the server by themselves.
    const int maxMatches = context.options.maxMatches;
    const int freePlaces = maxMatches - maxMatches / 2;
    // A waiting seat holds the place of the match that it will be, with a rival or with a bot.
    const Row taken = context.db.Get(
        "SELECT count(DISTINCT match) + count(*) FILTER (WHERE match IS NULL) AS matches,"
        "  count(DISTINCT CASE WHEN mode IN (?, ?) THEN match END) AS free "
        "FROM active_seats",
        ModoPartidaRules::Codigo(ModoPartida::Treino),
        ModoPartidaRules::Codigo(ModoPartida::Desafio));
    if (taken.Int("matches") >= maxMatches) {
        throw Refusal(HttpStatus::TooManyRequests,
                      "O servidor está cheio. Tente novamente em instantes.", RetryFullSeconds);
    }
    const bool free = mode == ModoPartida::Treino || mode == ModoPartida::Desafio;
    if (free && taken.Int("free") >= freePlaces) {
        throw Refusal(HttpStatus::TooManyRequests,
                      "As vagas de treino e desafio estão ocupadas. A partida casual continua "
                      "aberta.",
                      RetryFullSeconds);
    }
}

SeatId TakeSeat(const Context& context, const AccountId& account, ModoPartida mode,
                const std::string& team) {
    context.db.Run("UPDATE seats SET reported = 1 WHERE account = ?", account);
    return context.db
        .Get("INSERT INTO seats (account, mode, team, due_at) VALUES (?, ?, ?, ?) RETURNING id",
             account, ModoPartidaRules::Codigo(mode), team, context.now + context.options.botWaitMs)
        .Long("id");
}

std::string FormMatch(const Context& context, SeatId first, std::optional<SeatId> second) {
    std::string matchId = "match_" + RandomId();
    context.db.Run("INSERT INTO matches (id, seed) VALUES (?, ?)", matchId,
                   context.options.seed.value_or(NewSeed()));

    // The rival's rating is noted now, so that it does not matter which seat is settled first.
    const auto place = [&](SeatId seat, int side, SeatId rival) {
        const int rivalRating = StandingOf(context, Seat::Load(context.db, rival).account).rating;
        context.db.Run(
            "UPDATE seats SET state = 'preparing', due_at = NULL, match = ?, side = ?, "
            "rival_rating = ? WHERE id = ?",
            matchId, side, rivalRating, seat);
    };
    place(first, 1, second.value_or(first));  // a bot counts as the player's equal
    if (second) place(*second, 2, first);
    return matchId;
}

void SeatBots(const Context& context) {
    for (const Row& seat : context.db.Rows(
             "SELECT id FROM seats WHERE state = 'waiting' AND due_at <= ?", context.now)) {
        FormMatch(context, seat.Long("id"));
    }
}

}  // namespace kvr::server
