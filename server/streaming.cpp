#include "server/streaming.h"

#include "base/numbers.h"
#include "server/calendar.h"
#include "server/progression.h"
#include "server/season.h"
#include "server/seat.h"
#include "sim/content/team_build_codec.h"

namespace kvr::server {
namespace {

// The reward and the change of state share a transaction, so a seat is paid exactly once.
void Complete(const Context& context, const Seat& seat) {
    Earnings earned;
    int ratingDelta = 0;
    if (seat.mode == ModoPartida::Casual || seat.mode == ModoPartida::Ranqueada) {
        const Row fielded = context.db.Get("SELECT team FROM seats WHERE id = ?", seat.id);
        earned = GrantMatchReward(context.db, seat.account,
                                  {.won = seat.Result() == MatchResult::Victory,
                                   .casual = seat.mode == ModoPartida::Casual,
                                   .kills = seat.kills,
                                   .team = TeamBuildCodec::Ler(fielded.Text("team"))});
    }
    if (seat.mode == ModoPartida::Ranqueada) {
        ratingDelta = RecordRankedMatch(context, seat.account, seat.rivalRating, seat.Result());
    }
    context.db.Run(
        "UPDATE seats SET state = 'completed', due_at = ?, fragments = ?, xp = ?, rating_delta = ? "
        "WHERE id = ?",
        context.now + ReplayKeptMs, earned.fragments, earned.xp, ratingDelta, seat.id);
}

void DropOldReplays(const Context& context) {
    const std::vector<Row> expired = context.db.Rows(
        "UPDATE seats SET due_at = NULL WHERE state = 'completed' AND due_at <= ? RETURNING id",
        context.now);
    if (expired.empty()) return;
    for (const Row& seat : expired) {
        context.db.Run("DELETE FROM segments WHERE seat = ?", seat.Long("id"));
        context.db.Run("DELETE FROM receipts WHERE seat = ?", seat.Long("id"));
    }
    // An account keeps its last seat, so that the result can still be asked for.
    context.db.Run(
        "DELETE FROM seats WHERE due_at IS NULL "
        "AND id NOT IN (SELECT max(id) FROM seats GROUP BY account)");
    context.db.Run(
        "DELETE FROM matches WHERE NOT EXISTS (SELECT 1 FROM seats WHERE match = matches.id)");
}

// 410 sends the client to ask for its active match, which tells it of the interruption.
Seat OwnSeat(const Call& call) {
    Seat seat = Seat::Load(call.db, call.seat);
    if (seat.state == SeatState::Interrupted) {
        throw Refusal(HttpStatus::Gone, InterruptedSentence);
    }
    return seat;
}

Seat OwnSeatInMatch(const Call& call) {
    Seat seat = OwnSeat(call);
    if (seat.matchId != call.arguments[0])
        throw Refusal(HttpStatus::NotFound, "Partida desconhecida.");
    return seat;
}

void MarkReported(Database& db, const Seat& seat) {
    db.Run("UPDATE seats SET reported = 1 WHERE id = ?", seat.id);
}

}  // namespace

void SettleMatches(const Context& context) {
    for (const Row& due : context.db.Rows(
             "SELECT id FROM seats WHERE state = 'streaming' AND due_at <= ?", context.now)) {
        // As of its own end, which may lie in a season that has closed while the server was off.
        const Seat seat = Seat::Load(context.db, due.Long("id"));
        Complete({.db = context.db, .options = context.options, .now = seat.dueAt}, seat);
    }
    DropOldReplays(context);
}

// A finished match is told until its result has been read, which the receipt then serves for a
// while: the game takes any match told here at its start for one to return to.
Reply ReadActiveMatch(const Call& call) {
    const auto row =
        call.db.Find("SELECT id FROM seats WHERE account = ? AND NOT reported", call.account);
    if (!row)
        return Json::Object({{"active", false}, {"completed", false}, {"interrupted", false}});

    const Seat seat = Seat::Load(call.db, row->Long("id"));
    if (seat.state == SeatState::Interrupted) MarkReported(call.db, seat);
    return ReceiptJson(call, seat.id).Add({"active", seat.state < SeatState::Completed});
}

Reply ReadStatus(const Call& call) {
    return StatusJson(call, OwnSeat(call));
}

Reply ReadSegment(const Call& call) {
    const Seat seat = OwnSeatInMatch(call);
    const int number = ParseInt(call.arguments[1]).value_or(-1);
    if (number < 0) throw Refusal(HttpStatus::BadRequest, "Número de segmento inválido.");
    if (number >= seat.ReleasedSegments(call)) {
        if (seat.state == SeatState::Completed) {
            throw Refusal(HttpStatus::NotFound, "A partida não tem este segmento.");
        }
        // Also past the end, or asking would give away how long the match lasts.
        throw Refusal(HttpStatus::Conflict, "Segmento ainda não liberado.");
    }

    const auto segment =
        call.db.Find("SELECT gzip FROM segments WHERE seat = ? AND number = ?", seat.id, number);
    if (!segment) throw Refusal(HttpStatus::Gone, "O replay não está mais disponível.");
    // Only with every segment released at once can the last be fetched before its time.
    if (number == seat.segments - 1 && seat.state == SeatState::Streaming) Complete(call, seat);
    return {segment->Text("gzip"), "application/gzip"};
}

Reply ReadResult(const Call& call) {
    const Seat seat = OwnSeatInMatch(call);
    if (seat.state != SeatState::Completed) {
        throw Refusal(HttpStatus::Conflict, "A partida ainda não terminou.");
    }
    call.db.Run(
        "UPDATE seats SET reported = 1, result_read_at = coalesce(result_read_at, ?) "
        "WHERE id = ?",
        call.now, seat.id);
    return ResultJson(call, seat);
}

}  // namespace kvr::server
