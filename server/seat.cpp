/*
 * Loads a seat together with its match and works out what the client may be told about it.
 * Seat::Load fills a plain copy, and the other functions answer from that copy and the context's
 * time, so segments are released and receipts lapse without any timer. StatusJson includes the
 * result and the reward only for a completed seat. ReceiptJson adds a token to the status.
 */
#include "server/seat.h"

#include <algorithm>

#include "base/numbers.h"
#include "server/match_recording.h"
#include "server/progression.h"
#include "server/tokens.h"

namespace kvr::server {
namespace {

// ReleasedSegments counts in milliseconds and StatusJson turns the count into ticks. If the two
// lengths drifted apart, the tick announced would no longer fit the time that has passed.
static_assert(SegmentMs == SegmentTicks * 1000 / Match::TicksPerSecond);

// `stored` is the text in the database and `shown` the client's `status`; they are apart so that
// two states can look alike to the client.
struct StateName {
    std::string_view stored;
    const char* shown;
};

// In the order of SeatState. A completed match stays "ready": its replay may still be playing.
constexpr StateName StateNames[] = {
    {.stored = "waiting", .shown = "waiting"},
    {.stored = "preparing", .shown = "preparing"},
    {.stored = "streaming", .shown = "ready"},
    {.stored = "completed", .shown = "ready"},
    {.stored = "interrupted", .shown = "interrupted"},
};

// The index in the table is the enum's value: "streaming" is at 2, which is Streaming. A new state
// must therefore take the same place in both, and the column must hold one of the stored texts.
SeatState ParseState(std::string_view stored) {
    return static_cast<SeatState>(std::ranges::find(StateNames, stored, &StateName::stored) -
                                  StateNames);
}

// The progression is today's, not that of the match's end: the client overwrites its own with it.
Json RewardJson(const Context& context, const Seat& seat) {
    // The level is read now, whereas the fragments, experience and rating change come from the
    // seat, as they were fixed at completion.
    const Row account = context.db.Get("SELECT level FROM accounts WHERE id = ?", seat.account);
    return Json::Object({{"matchId", seat.matchId},
                         {"fragments", seat.fragments},
                         {"accountXp", seat.xp},
                         {"accountLevel", account.Int("level")},
                         {"won", seat.Result() == MatchResult::Victory},
                         {"draw", seat.Result() == MatchResult::Draw},
                         {"kills", seat.kills},
                         {"mode", ModoPartidaRules::Codigo(seat.mode)},
                         {"ratingDelta", seat.ratingDelta},
                         {"progression", ProgressionJson(context, seat.account)}});
}

}  // namespace

// The join is a left one because a seat still in the queue has no match, and must load all the
// same.
Seat Seat::Load(Database& db, SeatId id) {
    const Row row = db.Get(
        "SELECT account, mode, state, due_at, match, side, rival_rating, kills, fragments, xp,"
        "  rating_delta, reported, result_read_at, ready_at, segments, duration, winner,"
        "  EXISTS (SELECT 1 FROM segments WHERE seat = ?1) AS has_replay "
        "FROM seats LEFT JOIN matches ON matches.id = match WHERE seats.id = ?1",
        id);
    Seat seat{.id = id,
              .account = row.Text("account"),
              .state = ParseState(row.Text("state")),
              .dueAt = row.Long("due_at"),
              .matchId = row.Text("match"),
              .side = row.Int("side"),
              .rivalRating = row.Int("rival_rating"),
              .readyAt = row.Long("ready_at"),
              .segments = row.Int("segments"),
              .duration = row.Int("duration"),
              .winner = row.Int("winner"),
              .kills = row.Int("kills"),
              .hasReplay = row.Flag("has_replay"),
              .fragments = row.Int("fragments"),
              .xp = row.Int("xp"),
              .ratingDelta = row.Int("rating_delta"),
              .reported = row.Flag("reported"),
              .resultReadAt = row.Long("result_read_at")};
    // Filled through a reference, so it has to wait until the seat exists.
    ModoPartidaRules::TentarLer(row.Text("mode"), seat.mode);
    return seat;
}

// On side 2, a winner of 1 is a defeat. Before the match has been played the winner is 0 and this
// says draw, so it means something only afterwards.
MatchResult Seat::Result() const {
    if (winner == 0) return MatchResult::Draw;
    return winner == side ? MatchResult::Victory : MatchResult::Defeat;
}

int Seat::ReleasedSegments(const Context& context) const {
    if (state != SeatState::Streaming || context.options.releaseAll) return segments;
    // The first segment is out at `readyAt` itself: 4999 ms later the count is still 1, at 5000 it
    // is 2, at 12000 it is 3. The lower bound keeps it at 1 should the clock stand before
    // `readyAt`, and the upper one stops it at the match's last segment.
    return static_cast<int>(Clamp<UnixMs>((context.now - readyAt) / SegmentMs + 1, 1, segments));
}

// An interrupted seat lapses as soon as the player has been told. One that is waiting, preparing
// or streaming never does. After a first reading of the result, receipts hold for 119999 ms and
// lapse at 120000.
bool Seat::ReceiptsLapsed(UnixMs now) const {
    if (state == SeatState::Interrupted) return reported;
    if (state != SeatState::Completed) return false;
    const bool replayGone = dueAt == 0;  // see DropOldReplays
    return replayGone || (resultReadAt != 0 && now >= resultReadAt + ResultRereadMs);
}

std::optional<SeatId> ActiveSeat(Database& db, const AccountId& account) {
    const auto row = db.Find("SELECT id FROM active_seats WHERE account = ?", account);
    return row ? std::optional(row->Long("id")) : std::nullopt;
}

Json ResultJson(const Context& context, const Seat& seat) {
    // Indexed by the value of MatchResult, so the names must keep that enum's order.
    constexpr const char* ResultNames[] = {"defeat", "draw", "victory"};
    return Json::Object({{"matchId", seat.matchId},
                         {"playerSide", seat.side},
                         {"winnerTeam", seat.winner},
                         {"result", ResultNames[static_cast<int>(seat.Result())]},
                         {"durationTicks", seat.duration},
                         {"mode", ModoPartidaRules::Codigo(seat.mode)},
                         {"reward", RewardJson(context, seat)}});
}

Json StatusJson(const Context& context, const Seat& seat) {
    const bool completed = seat.state == SeatState::Completed;
    // `status` is "ready" both while streaming and after completion; `completed` tells them apart.
    // The last segment may be shorter than the others, so `availableTick` is capped at the
    // duration: three segments released of a match two and a half long give the two and a half.
    Json status = Json::Object(
        {{"playerId", seat.account},
         {"status", StateNames[static_cast<int>(seat.state)].shown},
         {"matchId", seat.matchId},
         {"side", seat.side},
         {"mode", ModoPartidaRules::Codigo(seat.mode)},
         {"segmentTicks", SegmentTicks},
         {"availableTick", std::min(seat.ReleasedSegments(context) * SegmentTicks, seat.duration)},
         {"completed", completed},
         {"replayAvailable", seat.hasReplay},
         {"interrupted", seat.state == SeatState::Interrupted}});
    // The winner is stored while the replay is still streaming, so adding these any earlier would
    // give away the ending.
    if (completed) {
        status.Add({"reward", RewardJson(context, seat)})
            .Add({"result", ResultJson(context, seat)});
    }
    if (seat.state == SeatState::Interrupted) status.Add({"error", InterruptedSentence});
    return status;
}

// Loads the seat afresh, so it sees what the caller has just changed. ReadActiveMatch relies on
// this: it marks an interrupted seat as reported, and the token here then comes out empty.
Json ReceiptJson(const Call& call, SeatId id) {
    const Seat seat = Seat::Load(call.db, id);
    return StatusJson(call, seat)
        .Add({"accessToken", seat.ReceiptsLapsed(call.now) ? "" : IssueReceiptToken(call, id)});
}

}  // namespace kvr::server
