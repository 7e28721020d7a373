// A seat is one player's place in the queue and then in a match; a receipt names it.
//
//   waiting -> preparing -> streaming -> completed
//                   `-----> interrupted
#pragma once

#include "contract/modo_partida.h"
#include "server/calendar.h"
#include "server/call.h"
#include "server/ladder.h"

namespace kvr::server {

// How long a segment plays, and so how long after it the next is released.
inline constexpr UnixMs SegmentMs = 5000;

// How long a match's replay is kept after its end: the client plays some seconds behind the last
// release, and may have to reconnect meanwhile. The match's receipts lapse with it.
inline constexpr UnixMs ReplayKeptMs = 10 * MinuteMs;
// How long after its result was first read a match still takes its receipts, so that a request
// whose answer was lost can be repeated.
inline constexpr UnixMs ResultRereadMs = 2 * MinuteMs;

enum class SeatState { Waiting, Preparing, Streaming, Completed, Interrupted };

struct Seat {
    SeatId id = 0;
    AccountId account;
    ModoPartida mode = ModoPartida::Treino;
    SeatState state = SeatState::Waiting;
    UnixMs dueAt = 0;
    std::string matchId;
    int side = 0;  // 1 or 2
    int rivalRating = 0;

    // Known once the match has been played.
    UnixMs readyAt = 0;
    int segments = 0;
    int duration = 0;
    int winner = 0;  // 0 for a draw
    int kills = 0;
    bool hasReplay = false;

    // Known once it has completed.
    int fragments = 0;
    int xp = 0;
    int ratingDelta = 0;
    bool reported = false;
    UnixMs resultReadAt = 0;  // 0 while unread

    static Seat Load(Database& db, SeatId id);

    MatchResult Result() const;
    int ReleasedSegments(const Context& context) const;
    // Once the match is over: when its replay is gone, or a while after its result was first read.
    bool ReceiptsLapsed(UnixMs now) const;
};

// Also the refusal of a request about an interrupted seat.
inline constexpr const char* InterruptedSentence = "A partida foi interrompida.";

// The seat that the account is queued or playing with.
std::optional<SeatId> ActiveSeat(Database& db, const AccountId& account);

Json StatusJson(const Context& context, const Seat& seat);
// The status with a token for the requests about it, "" once they have lapsed.
Json ReceiptJson(const Call& call, SeatId id);
Json ResultJson(const Context& context, const Seat& seat);

}  // namespace kvr::server
