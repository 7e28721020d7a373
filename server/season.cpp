/*
 * Keeps one row for each account and season in `standings`, and derives ranks, the leaderboard and
 * rewards from it. The season is worked out from the context's time, so a new one begins by
 * itself: the account has no row for it yet, and that reads as a fresh Standing. RecordRankedMatch
 * writes the row after a ranked match. CloseEndedSeasons later pays the rows of past seasons and
 * fills their `reward`, whose being null marks a row as unpaid.
 */
#include "server/season.h"

#include <algorithm>

#include "base/numbers.h"
#include "contract/conta.h"
#include "server/calendar.h"

namespace kvr::server {
namespace {

// Also sent to the client as the season's requirement. The "pending" status exists only while this
// is above CalibrationMatches.
constexpr int MatchesForReward = 10;
constexpr int DefaultBoardSize = 50;
constexpr int MaxBoardSize = 100;

// Reads by column name, so the row may come from any query that selects these columns of
// `standings`.
Standing ToStanding(const Row& row) {
    return {.rating = row.Int("rating"),
            .peak = row.Int("peak"),
            .matches = row.Int("matches"),
            .wins = row.Int("wins"),
            .lastRankedAt = row.Long("last_ranked_at")};
}

// By the peak, so that playing on never puts a guaranteed reward at risk.
int SeasonReward(const Standing& standing) {
    // Nine matches earn 0 whatever the peak; the tenth earns the full reward of the peak's
    // division.
    return standing.matches >= MatchesForReward ? RankOf(standing.peak).division.seasonReward : 0;
}

const char* RewardStatus(const Standing& standing) {
    if (standing.matches < CalibrationMatches) return "calibration";
    return standing.matches < MatchesForReward ? "pending" : "guaranteed";
}

// Closed seasons only, newest first. One that closed with a reward of 0 is listed too, as only
// null is left out.
std::vector<Json> History(const Call& call) {
    std::vector<Json> seasons;
    for (const Row& row : call.db.Rows("SELECT * FROM standings WHERE account = ? AND reward IS "
                                       "NOT NULL ORDER BY season DESC",
                                       call.account)) {
        seasons.push_back(Json::Object({{"peakRating", row.Int("peak")},
                                        {"peakDivision", RankOf(row.Int("peak")).Label()},
                                        {"matches", row.Int("matches")},
                                        {"wins", row.Int("wins")},
                                        {"rewardFragments", row.Int("reward")}}));
    }
    return seasons;
}

// A missing limit gives 50. A bad one is refused, not clamped: "abc", "0" and "101" each answer
// 400.
int BoardSize(const Call& call) {
    if (!call.query.contains("limit")) return DefaultBoardSize;
    const std::optional<int> limit = ParseInt(call.Query("limit"));
    if (!limit || *limit < 1 || *limit > MaxBoardSize) {
        throw Refusal(HttpStatus::BadRequest, "Tamanho de placar inválido.");
    }
    return *limit;
}

// The best calibrated players, and the caller's own row wherever it stands.
std::vector<Json> Leaderboard(const Call& call) {
    // The inner query numbers every calibrated player before the outer one cuts the list, so the
    // caller's position is the true one: standing 320th with a limit of 50, they get 51 rows, the
    // last at 320. A caller still in calibration has no row. Equal ratings are ordered by wins,
    // then by the earlier last match, then by account, so positions never tie.
    std::vector<Json> board;
    for (const Row& row : call.db.Rows(
             "SELECT * FROM ("
             "  SELECT account, rating, standings.wins, codename, adult, row_number() OVER ("
             "    ORDER BY rating DESC, standings.wins DESC, last_ranked_at, account) AS position"
             "  FROM standings JOIN accounts ON id = account"
             "  WHERE season = ? AND standings.matches >= ?"
             ") WHERE position <= ? OR account = ? ORDER BY position",
             SeasonAt(call.now), CalibrationMatches, BoardSize(call), call.account)) {
        const AccountId& account = row.Text("account");
        // A player without the adult flag appears under a name made from the account's id, and the
        // stored codename stays off the board.
        const std::string codename =
            row.Flag("adult") ? row.Text("codename") : ContaRules::CodinomeTemporario(account);
        board.push_back(Json::Object({{"position", row.Int("position")},
                                      {"accountId", account},
                                      {"rating", row.Int("rating")},
                                      {"division", RankOf(row.Int("rating")).Label()},
                                      {"wins", row.Int("wins")},
                                      {"isCurrentPlayer", account == call.account},
                                      {"codename", codename}}));
    }
    return board;
}

}  // namespace

// A missing row is not inserted here; the account simply reads as being at StartingRating with no
// matches.
Standing StandingOf(const Context& context, const AccountId& account) {
    const auto row = context.db.Find("SELECT * FROM standings WHERE account = ? AND season = ?",
                                     account, SeasonAt(context.now));
    return row ? ToStanding(*row) : Standing{};
}

Json RankedJson(const Context& context, const AccountId& account) {
    const int season = SeasonAt(context.now);
    const Standing standing = StandingOf(context, account);
    const Rank rank = RankOf(standing.rating);
    // The rank shown goes by the current rating, while rewards go by the peak. A season ends at
    // the instant the next one starts. Without a match, `lastRankedAt` is empty, since its 0 would
    // otherwise read as a date in 1970.
    return Json::Object(
        {{"seasonId", SeasonId(season)},
         {"rating", standing.rating},
         {"division", rank.division.name},
         {"tier", rank.tier},
         {"divisionProgress", rank.progress},
         {"calibrationRemaining", std::max(CalibrationMatches - standing.matches, 0)},
         {"matches", standing.matches},
         {"wins", standing.wins},
         {"peakRating", standing.peak},
         {"lastRankedAt", standing.matches > 0 ? IsoTime(standing.lastRankedAt) : ""},
         {"season", Json::Object({{"seasonId", SeasonId(season)},
                                  {"startsAt", IsoTime(SeasonStart(season))},
                                  {"endsAt", IsoTime(SeasonStart(season + 1))},
                                  {"requiredMatchesForReward", MatchesForReward}})}});
}

Reply ReadSeason(const Call& call) {
    const Standing standing = StandingOf(call, call.account);
    const Rank peak = RankOf(standing.peak);
    // Until a reward is guaranteed, the next one is that of the player's own division.
    const Division& target = SeasonReward(standing) > 0 ? peak.next : peak.division;
    // With nine matches the guaranteed reward is 0 and the next is that of the peak's own
    // division. With ten, that one becomes guaranteed, if it is above 0, and the next is the
    // following division's.
    return Json::Object({{"ranked", RankedJson(call, call.account)},
                         {"rewardStatus", RewardStatus(standing)},
                         {"guaranteedRewardFragments", SeasonReward(standing)},
                         {"nextRewardDivision", target.name},
                         {"nextRewardFragments", target.seasonReward},
                         {"history", History(call)},
                         {"leaderboard", Leaderboard(call)}});
}

// Reads the standing and then writes it back whole, so both must happen in one transaction or a
// match could be lost. The season is that of the context's time: a match settled late needs a
// context set to its own end.
int RecordRankedMatch(const Context& context, const AccountId& account, int rivalRating,
                      MatchResult result) {
    const Standing before = StandingOf(context, account);
    // Counts the matches before this one, so the match that completes the calibration is still
    // rated as part of it.
    const int change =
        RatingChange(before.rating, rivalRating, result, before.matches < CalibrationMatches);
    // From a rating of 1180 and a peak of 1200, a change of +30 gives 1210 for both; a change of
    // -30 gives 1150 and leaves the peak at 1200.
    const int rating = before.rating + change;
    // An update keeps `reward`, so a clock set back into a closed season cannot get it paid again.
    context.db.Run(
        "INSERT INTO standings VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, NULL) ON CONFLICT DO UPDATE "
        "SET rating = ?3, peak = ?4, matches = ?5, wins = ?6, last_ranked_at = ?7",
        account, SeasonAt(context.now), rating, std::max(before.peak, rating), before.matches + 1,
        before.wins + (result == MatchResult::Victory), context.now);
    return change;
}

// Only rows with a null `reward` are taken, so calling this again pays nothing twice. The two
// updates of a row belong in one transaction: a failure between them would mark it as paid without
// the fragments.
void CloseEndedSeasons(const Context& context) {
    for (const Row& row :
         context.db.Rows("SELECT * FROM standings WHERE reward IS NULL AND season < ?",
                         SeasonAt(context.now))) {
        const int reward = SeasonReward(ToStanding(row));
        // Written even when it is 0, or the row would be taken up again at every call.
        context.db.Run("UPDATE standings SET reward = ? WHERE account = ? AND season = ?", reward,
                       row.Text("account"), row.Int("season"));
        context.db.Run("UPDATE accounts SET fragments = fragments + ? WHERE id = ?", reward,
                       row.Text("account"));
    }
}

}  // namespace kvr::server
