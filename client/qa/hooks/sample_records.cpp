/*
 * Fills the season and social records with fixed values, so that their screens have something to
 * show without a server. Two small builders turn short argument lists into leaderboard entries and
 * players, and the two public functions assemble those into whole records. The one value read at
 * run time is the local account's codename. The player appears in several places, and those values
 * have to agree with one another.
 */
#include "client/qa/hooks/sample_records.h"

#include "base/text.h"
#include "client/core/stores/conta_local_store.h"

namespace kvr {
namespace {

// Shared by the season and the ranked record, which must name the same season.
constexpr const char* SeasonId = "season-20260701";

// The codename is made from the id: "guest_industria_aurora" loses its prefix, its underscores
// become spaces and the rest goes to capitals, giving "INDUSTRIA AURORA". An id without the prefix
// is used as it stands.
api::LeaderboardEntry Leader(int position, const std::string& id, int rating, const char* division,
                             int wins, bool isCurrentPlayer = false) {
    constexpr std::string_view Guest = "guest_";
    return {.position = position,
            .accountId = id,
            .rating = rating,
            .division = division,
            .wins = wins,
            .isCurrentPlayer = isCurrentPlayer,
            .codename = id.starts_with(Guest)
                            ? ToUpper(ReplaceAll(id.substr(Guest.size()), "_", " "))
                            : id};
}

// Everyone built here is marked as a friend, the player's own entry included; isSelf is what tells
// that one apart.
api::PublicPlayer Player(const char* id, const std::string& codename, const char* code, int level,
                         const char* division, int peak, const char* presence, bool self = false) {
    return {.accountId = id,
            .codename = codename,
            .shortCode = code,
            .accountLevel = level,
            .division = division,
            .peakRating = peak,
            .presence = presence,
            .isFriend = true,
            .isSelf = self};
}

}  // namespace

// The player's row on the leaderboard repeats the rating of 1542 and the 11 wins of the ranked
// record, and its "Platina IV" is the division with tier 4, so change them together. The 18
// matches are above the 10 required, which fits a guaranteed reward. Positions jump from 3 to 17,
// so the list shows the top and the player's neighbourhood with a gap between.
api::SeasonOverview SampleSeason() {
    const api::SeasonInfo season{
        .seasonId = SeasonId, .endsAt = "2026-09-23T00:00:00Z", .requiredMatchesForReward = 10};
    return {.ranked = api::Ranked{.seasonId = SeasonId,
                                  .rating = 1542,
                                  .ratingDeviation = 91,
                                  .division = "Platina",
                                  .tier = 4,
                                  .divisionProgress = 84,
                                  .calibrationRemaining = 0,
                                  .matches = 18,
                                  .wins = 11,
                                  .peakRating = 1608,
                                  .season = season},
            .rewardStatus = "guaranteed",
            .guaranteedRewardFragments = 300,
            .nextRewardDivision = "Diamante",
            .nextRewardFragments = 350,
            .leaderboard = {
                Leader(1, "guest_industria_aurora", 1994, "Magnata", 31),
                Leader(2, "guest_consorcio_ferro", 1912, "Mestre", 27),
                Leader(3, "guest_orbita_vermelha", 1818, "Diamante", 22),
                Leader(17, "guest_voce", 1542, "Platina IV", 11, /*isCurrentPlayer=*/true),
                Leader(18, "guest_fundicao_sul", 1534, "Platina IV", 12),
            }};
}

// The division and the peak of 1608 are those of SampleSeason, so the player looks the same on
// both screens. The codename is read on each call and follows a change of the account. The friends
// differ in presence, one for each of three states.
api::Social SampleSocial() {
    return {.self = Player("guest_self", ContaLocalStore::Atual().Codinome, "KVR777", 12,
                           "Platina IV", 1608, "available", /*self=*/true),
            .friends = {
                Player("guest_1", "Turno Noturno", "A7K2QM", 18, "Diamante III", 1774, "available"),
                Player("guest_2", "Ferro Velho", "M9T4RX", 9, "Ouro I", 1489, "building"),
                Player("guest_3", "Órbita Sul", "K2V8NP", 14, "Platina II", 1662, "in_match"),
            }};
}

}  // namespace kvr
