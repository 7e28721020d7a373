#include "server/match_workers.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "base/encoding.h"
#include "base/numbers.h"
#include "contract/replay_codec.h"
#include "server/log.h"
#include "server/match_recording.h"
#include "server/seat.h"
#include "sim/content/team_build_codec.h"

namespace kvr::server {
namespace {

constexpr unsigned MaxWorkers = 8;

// A match that was under way whenever the server died may be what kills it.
constexpr int MaxAttempts = 3;

// Between tries to store a match that the database refused.
constexpr std::chrono::milliseconds FirstPause(500);
constexpr std::chrono::milliseconds LastPause(8000);
constexpr std::chrono::milliseconds Poll(100);

thread_local bool onWorker = false;

struct Job {
    std::string matchId;
    int attempt = 0;
    bool played = false;  // to its end by an earlier worker, whose store found no room
    MatchTicket ticket;
    std::vector<SeatId> seats;
    std::vector<TeamSide> sides;  // of those seats
};

using Segments = std::vector<Bytes>;

Job BeginJob(Database& db, PlayedMatches& played, const std::string& matchId) {
    Job job{.matchId = matchId};
    // A match that has been played to its end is not what killed the server; it is only looked
    // at, which needs no room on the disk.
    const bool markedApart = played.Holds(matchId);
    auto match = markedApart ? db.Find("SELECT * FROM matches WHERE id = ?", matchId)
                             : db.Find("SELECT * FROM matches WHERE id = ? AND played", matchId);
    if (!match) {
        match =
            db.Find("UPDATE matches SET attempts = attempts + 1 WHERE id = ? RETURNING *", matchId);
    }
    // It may be gone, if its players have deleted their accounts.
    if (!match) return job;
    job.attempt = match->Int("attempts");
    job.played = markedApart || match->Flag("played");
    job.ticket.Seed = match->Int("seed");
    for (const Row& seat :
         db.Rows("SELECT * FROM seats WHERE match = ? AND state = 'preparing'", matchId)) {
        const bool first = seat.Int("side") == 1;
        (first ? job.ticket.Team1 : job.ticket.Team2) = TeamBuildCodec::Ler(seat.Text("team"));
        job.seats.push_back(seat.Long("id"));
        job.sides.push_back(first ? TeamSide::Team1 : TeamSide::Team2);
    }
    return job;
}

int WinningSide(MatchOutcome outcome) {
    if (outcome == MatchOutcome::Ongoing) return 0;
    return outcome == MatchOutcome::Team1Wins ? 1 : 2;
}

// What a worker keeps of a match played to its end until it is stored.
struct Played {
    std::int64_t ticks = 0;
    int winner = 0;
    std::vector<int> kills;  // of each seat's side
    std::vector<Segments> replays;
};

// Starts the match's clock: its first segment is released now.
void Publish(const Context& context, const Job& job, const Played& played) {
    const auto count = std::ssize(played.replays.front());
    context.db.Run(
        "UPDATE matches SET ready_at = ?, segments = ?, duration = ?, winner = ? WHERE id = ?",
        context.now, count, played.ticks, played.winner, job.matchId);

    const UnixMs lastRelease = context.now + (count - 1) * SegmentMs;
    for (std::size_t i = 0; i < job.seats.size(); ++i) {
        const auto stillThere = context.db.Find(
            "UPDATE seats SET state = 'streaming', due_at = ?, kills = ? WHERE id = ? RETURNING id",
            lastRelease, played.kills[i], job.seats[i]);
        if (!stillThere) continue;
        for (int number = 0; const Bytes& segment : played.replays[i]) {
            context.db.Run("INSERT INTO segments VALUES (?, ?, ?)", job.seats[i], number++,
                           segment);
        }
    }
}

// Nothing when stopped. What it throws is a fault of the match.
std::optional<Played> Play(const World& world, const Job& job, std::stop_token stop) {
    if (job.attempt > MaxAttempts) throw StateError("Tentativas demais.");
    MatchRecording recording(job.ticket, job.sides, world.Settings().tickLimit);
    Played played{.replays = std::vector<Segments>(job.seats.size())};
    while (!recording.Finished()) {
        if (stop.stop_requested()) return std::nullopt;
        for (std::size_t i = 0; const Replay& segment : recording.NextSegments()) {
            played.replays[i++].push_back(Gzip(ReplayCodec::Serializar(segment)));
        }
    }
    const Match& match = recording.Played();
    played.ticks = match.Tick;
    played.winner = WinningSide(match.Outcome);
    for (const TeamSide side : job.sides) played.kills.push_back(match.TeamKills(side));
    return played;
}

// So that a later server, should this one stop or die before there is room, plays it again (from
// its seed: it is the same match) without spending another attempt. Where the file of played
// matches cannot say so, a small commit, which may find room where the segments did not; whether
// either held.
bool MarkPlayed(World& world, PlayedMatches& apart, const Job& job) {
    if (apart.Mark(job.matchId)) return true;
    try {
        world.Transact([&](const Context& context) {
            context.db.Run("UPDATE matches SET played = 1 WHERE id = ?", job.matchId);
        });
        return true;
    } catch (const std::exception&) {
        // The same fault as the store's, which has been told.
        return false;
    }
}

// A failure here is the database's, not the match's: the match is kept as it was played, and so
// spends no other attempt, and its players see it being prepared until there is room for it.
// Nothing else takes it meanwhile, since it stays taken.
void Store(World& world, PlayedMatches& apart, const Job& job, const Played& played,
           std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    Clock::duration pause = FirstPause;
    bool marked = job.played;
    std::string told;  // the last other failure that the log has said, and not again each try
    for (;;) {
        try {
            world.Transact([&](const Context& context) { Publish(context, job, played); });
            apart.Clear(job.matchId);
            // There is room now for what a start may have found none for.
            apart.Complete();
            return;
        } catch (const StorageFault&) {
            // The world has counted it, and its log tells when the disk failed.
        } catch (const std::exception& error) {
            if (told != error.what()) {
                told = error.what();
                Log("partida {} à espera: {}", job.matchId, told);
            }
        }
        if (!marked) marked = MarkPlayed(world, apart, job);
        // Once another commit has succeeded, or else after longer and longer pauses.
        const std::uint64_t commits = world.CommitsWritten();
        const Clock::time_point failed = Clock::now();
        const auto due = [&] {
            const Clock::time_point now = Clock::now();
            return now >= failed + pause ||
                   (now >= failed + FirstPause && world.CommitsWritten() != commits);
        };
        std::mutex resting;
        std::condition_variable_any woken;
        std::unique_lock lock(resting);
        while (!due()) {
            woken.wait_for(lock, stop, Poll, [] { return false; });
            if (stop.stop_requested()) return;
        }
        pause = std::min<Clock::duration>(2 * pause, LastPause);
    }
}

}  // namespace

MatchWorkers::MatchWorkers(World& served)
    : world(served), marks(served.Settings().dataFolder + "/" + PlayedFile) {
    ForgetStored();
    // One core is left to the game and to the requests.
    const unsigned count = Clamp(std::thread::hardware_concurrency(), 2, MaxWorkers + 1) - 1;
    for (unsigned i = 0; i < count; ++i) {
        threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    world.AfterEachAction([this](const Context& context) { TakeOn(context); });
    world.Transact([](const Context&) {});
}

MatchWorkers::~MatchWorkers() {
    world.AfterEachAction(nullptr);
    StopAwaiting();
}

// The marks of matches that are no longer to be played (stored, given up, or gone with their
// players' accounts) free their slots. Should the look fail, they stay, and only take slots.
void MatchWorkers::ForgetStored() {
    const std::vector<std::string> held = marks.Held();
    if (held.empty()) return;
    std::vector<std::string> done;
    try {
        world.Transact([&](const Context& context) {
            done.clear();
            for (const std::string& matchId : held) {
                if (!context.db.Find("SELECT 1 FROM seats WHERE match = ? AND state = 'preparing'",
                                     matchId)) {
                    done.push_back(matchId);
                }
            }
        });
    } catch (const std::exception&) {
        return;
    }
    for (const std::string& matchId : done) marks.Clear(matchId);
}

// Also of a transaction whose work is undone later: the job then finds the match gone, or not
// ready, and is dropped. Not of the workers' own: while the database fails, a match that one of
// them has just given up would be taken again at once by another, and so on without end.
void MatchWorkers::TakeOn(const Context& context) {
    if (onWorker) return;
    const std::lock_guard lock(mutex);
    for (const Row& seat :
         context.db.Rows("SELECT match FROM seats WHERE state = 'preparing' ORDER BY id")) {
        if (!taken.insert(seat.Text("match")).second) continue;
        queue.push_back(seat.Text("match"));
        queued.notify_one();
    }
}

void MatchWorkers::Work(std::stop_token stop) {
    onWorker = true;
    std::unique_lock lock(mutex);
    while (queued.wait(lock, stop, [&] { return !queue.empty(); }) && !stop.stop_requested()) {
        const std::string matchId = queue.front();
        queue.pop_front();
        lock.unlock();
        try {
            Prepare(matchId, stop);
        } catch (const StorageFault&) {
            // As below; the world has counted it.
        } catch (const std::exception& error) {
            // The database itself is failing; the next transaction of a request takes the match
            // again.
            Log("{}", error.what());
        }
        lock.lock();
        taken.erase(matchId);
        if (taken.empty()) idle.notify_all();
    }
}

void MatchWorkers::AwaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return taken.empty() || !awaiting; });
}

void MatchWorkers::StopAwaiting() {
    const std::lock_guard lock(mutex);
    awaiting = false;
    idle.notify_all();
}

void MatchWorkers::Prepare(const std::string& matchId, std::stop_token stop) {
    Job job;
    world.Transact([&](const Context& context) { job = BeginJob(context.db, marks, matchId); });
    if (job.seats.empty()) return;
    std::optional<Played> played;
    try {
        played = Play(world, job, stop);
    } catch (const std::exception& error) {
        Log("partida {} interrompida: {}", matchId, error.what());
        world.Transact([&](const Context& context) {
            context.db.Run("UPDATE seats SET state = 'interrupted' WHERE match = ?", matchId);
        });
        return;
    }
    if (played) Store(world, marks, job, *played, stop);
}

}  // namespace kvr::server
