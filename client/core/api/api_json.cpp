/*
 * Turns JSON bodies into records and writes small JSON objects for requests. Decode parses the
 * text and hands it to Fields, whose Read overloads are chosen by the type of each field; for a
 * record, Read calls the matching ReadFields, which names the keys and leads back into Fields, so
 * nested records, lists and optionals are read by recursion. Reading is lenient: a value that does
 * not fit leaves its field untouched, and checking that an answer is complete is left to the
 * callers of Decode. A misspelled key or a field without its read line therefore raises no error
 * and just keeps its default.
 */
#include "client/core/api/api_json.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"

namespace kvr::api {
namespace {

using Json = nlohmann::json;

// Reads the members of one object. Each record has a ReadFields below that names its keys.
class Fields {
public:
    explicit Fields(const Json& object) : object(object) {}

    // The result of Read is dropped on purpose: a missing key and a wrong type both leave the
    // field's default.
    template <class Value>
    void operator()(const char* key, Value& field) const {
        if (const auto member = object.find(key); member != object.end()) Read(*member, field);
    }

    // Each Read returns whether the JSON had the right type.
    template <class Record>
    static bool Read(const Json& json, Record& record) {
        // ReadFields is found through the Fields argument when the template is instantiated, which
        // is why the overloads can stand below the class. An object without any known key still
        // counts as read, with the record at its defaults.
        if (json.is_object()) ReadFields(Fields(json), record);
        return json.is_object();
    }

    template <class Value>
    static bool Read(const Json& json, std::optional<Value>& field) {
        // The value is read into a temporary first, so a null or a wrong type leaves the optional
        // empty instead of holding a default. For profileData, "" gives a present, empty string,
        // while null gives none.
        if (Value value; Read(json, value)) field = std::move(value);
        return field.has_value();
    }

    template <class Value>
    static bool Read(const Json& json, std::vector<Value>& list) {
        // Elements of the wrong type are skipped and the rest kept in order: ["a", 3, "b"] read as
        // strings gives "a" and "b". Values are appended, so the list is expected to start empty.
        if (!json.is_array()) return false;
        for (const Json& element : json) {
            if (Value value; Read(element, value)) list.push_back(std::move(value));
        }
        return true;
    }

    static bool Read(const Json& json, std::string& text) {
        if (json.is_string()) json.get_to(text);
        return json.is_string();
    }

    static bool Read(const Json& json, bool& flag) {
        // Only true and false count; 1 or "true" leaves the flag as it is.
        if (json.is_boolean()) json.get_to(flag);
        return json.is_boolean();
    }

    static bool Read(const Json& json, int& number) {
        // JSON has a single number type, so 12.0 must fill an int just as 12 does; reading through
        // double covers both. A boolean is not a number here.
        if (json.is_number()) number = TruncateToInt(json.get<double>());
        return json.is_number();
    }

    static bool Read(const Json& json, float& number) {
        constexpr double Limit = std::numeric_limits<float>::max();
        // Converting a double outside the range of float is undefined behaviour, so it is clamped
        // first: 1e300 becomes the largest float, about 3.4e38.
        if (json.is_number()) number = static_cast<float>(Clamp(json.get<double>(), -Limit, Limit));
        return json.is_number();
    }

private:
    // Refers to the caller's JSON, which must outlive this object. Fields is made as a temporary
    // for one ReadFields call, and the records receive copies, so nothing points into the JSON
    // afterwards.
    const Json& object;
};

void ReadFields(const Fields& read, SeasonInfo& to) {
    read("seasonId", to.seasonId);
    read("startsAt", to.startsAt);
    read("endsAt", to.endsAt);
    read("requiredMatchesForReward", to.requiredMatchesForReward);
}

void ReadFields(const Fields& read, Ranked& to) {
    read("seasonId", to.seasonId);
    read("rating", to.rating);
    read("ratingDeviation", to.ratingDeviation);
    read("volatility", to.volatility);
    read("division", to.division);
    read("tier", to.tier);
    read("divisionProgress", to.divisionProgress);
    read("calibrationRemaining", to.calibrationRemaining);
    read("matches", to.matches);
    read("wins", to.wins);
    read("peakRating", to.peakRating);
    read("lastRankedAt", to.lastRankedAt);
    read("season", to.season);
}

void ReadFields(const Fields& read, RankedHistory& to) {
    read("peakRating", to.peakRating);
    read("peakDivision", to.peakDivision);
    read("matches", to.matches);
    read("wins", to.wins);
    read("rewardFragments", to.rewardFragments);
}

void ReadFields(const Fields& read, LeaderboardEntry& to) {
    read("position", to.position);
    read("accountId", to.accountId);
    read("rating", to.rating);
    read("division", to.division);
    read("wins", to.wins);
    read("isCurrentPlayer", to.isCurrentPlayer);
    read("codename", to.codename);
}

void ReadFields(const Fields& read, SeasonOverview& to) {
    read("ranked", to.ranked);
    read("rewardStatus", to.rewardStatus);
    read("guaranteedRewardFragments", to.guaranteedRewardFragments);
    read("nextRewardDivision", to.nextRewardDivision);
    read("nextRewardFragments", to.nextRewardFragments);
    read("history", to.history);
    read("leaderboard", to.leaderboard);
}

void ReadFields(const Fields& read, OperatorMastery& to) {
    read("operatorId", to.operatorId);
    read("xp", to.xp);
    read("matches", to.matches);
    read("wins", to.wins);
    read("unlockedTacticalSlots", to.unlockedTacticalSlots);
    read("nextSlotXp", to.nextSlotXp);
}

void ReadFields(const Fields& read, Progression& to) {
    read("fragments", to.fragments);
    read("accountLevel", to.accountLevel);
    read("accountXp", to.accountXp);
    read("matchesPlayed", to.matchesPlayed);
    read("casualMatches", to.casualMatches);
    read("totalKills", to.totalKills);
    read("totalWins", to.totalWins);
    read("nextHeroCost", to.nextHeroCost);
    read("unlockedOperatorIds", to.unlockedOperatorIds);
    read("operatorMastery", to.operatorMastery);
    read("ranked", to.ranked);
}

// No key is required here. SessaoValida and LerSessao each check the fields they depend on.
void ReadFields(const Fields& read, Session& to) {
    read("playerId", to.playerId);
    read("accessToken", to.accessToken);
    read("expiresAt", to.expiresAt);
    read("resumeToken", to.resumeToken);
    read("deletionCode", to.deletionCode);
    read("progression", to.progression);
}

void ReadFields(const Fields& read, Profile& to) {
    read("version", to.version);
    read("profileData", to.profileData);
}

void ReadFields(const Fields& read, Reward& to) {
    read("matchId", to.matchId);
    read("fragments", to.fragments);
    read("accountXp", to.accountXp);
    read("accountLevel", to.accountLevel);
    read("won", to.won);
    read("draw", to.draw);
    read("kills", to.kills);
    read("mode", to.mode);
    read("ratingDelta", to.ratingDelta);
    read("progression", to.progression);
}

void ReadFields(const Fields& read, Result& to) {
    read("matchId", to.matchId);
    read("playerSide", to.playerSide);
    read("winnerTeam", to.winnerTeam);
    read("result", to.result);
    read("durationTicks", to.durationTicks);
    read("mode", to.mode);
    read("reward", to.reward);
}

void ReadFields(const Fields& read, Receipt& to) {
    read("playerId", to.playerId);
    read("accessToken", to.accessToken);
    read("status", to.status);
    read("mode", to.mode);
    read("completed", to.completed);
    read("replayAvailable", to.replayAvailable);
    read("interrupted", to.interrupted);
    read("error", to.error);
    read("result", to.result);
    read("availableTick", to.availableTick);
    read("matchId", to.matchId);
    read("side", to.side);
}

// receivedAt has no key: it stays at -1 until Consultar stamps it.
void ReadFields(const Fields& read, Status& to) {
    read("playerId", to.playerId);
    read("status", to.status);
    read("matchId", to.matchId);
    read("side", to.side);
    read("error", to.error);
    read("reward", to.reward);
    read("mode", to.mode);
    read("segmentTicks", to.segmentTicks);
    read("completed", to.completed);
    read("replayAvailable", to.replayAvailable);
    read("interrupted", to.interrupted);
    read("result", to.result);
    read("availableTick", to.availableTick);
}

void ReadFields(const Fields& read, PublicPlayer& to) {
    read("accountId", to.accountId);
    read("codename", to.codename);
    read("shortCode", to.shortCode);
    read("accountLevel", to.accountLevel);
    read("division", to.division);
    read("peakRating", to.peakRating);
    read("presence", to.presence);
    read("isFriend", to.isFriend);
    read("isSelf", to.isSelf);
}

void ReadFields(const Fields& read, FriendRequest& to) {
    read("requestId", to.requestId);
    read("player", to.player);
}

void ReadFields(const Fields& read, Challenge& to) {
    read("challengeId", to.challengeId);
    read("otherPlayer", to.otherPlayer);
    read("isHost", to.isHost);
    read("laboratory", to.laboratory);
    read("status", to.status);
    read("match", to.match);
}

void ReadFields(const Fields& read, Social& to) {
    read("self", to.self);
    read("friends", to.friends);
    read("incoming", to.incoming);
    read("outgoing", to.outgoing);
    read("blocked", to.blocked);
    read("challenges", to.challenges);
}

void ReadFields(const Fields& read, ApiError& to) {
    read("error", to.error);
}

void ReadFields(const Fields& read, ActiveReceipt& to) {
    read("active", to.active);
    // The same Fields is passed on, not a nested object, because the receipt's keys lie on the
    // same level as "active". This is not a template, so the overload for Receipt has to be
    // declared above it.
    ReadFields(read, to.receipt);
}

}  // namespace

template <class Record>
std::optional<Record> Decode(std::string_view body) {
    std::optional<Record> record;
    // An empty body would fail to parse, so it is answered here with no record instead of a
    // DataError.
    if (IsBlank(body)) return record;
    // Without exceptions, a syntax error comes back as a discarded value, which the next line
    // turns into the DataError that callers catch.
    const Json json = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) throw DataError("A resposta não é JSON.");
    // Goes through the overload for optionals: "[1]" and "null" give no record, but "{}" gives one
    // full of defaults. That is why callers test required fields as well as the optional.
    Fields::Read(json, record);
    return record;
}

// The template's body is visible only in this source file, so each record type decoded elsewhere
// needs its line here; without it the program does not link.
template std::optional<ActiveReceipt> Decode(std::string_view);
template std::optional<ApiError> Decode(std::string_view);
template std::optional<Challenge> Decode(std::string_view);
template std::optional<Profile> Decode(std::string_view);
template std::optional<Progression> Decode(std::string_view);
template std::optional<PublicPlayer> Decode(std::string_view);
template std::optional<Receipt> Decode(std::string_view);
template std::optional<Result> Decode(std::string_view);
template std::optional<SeasonOverview> Decode(std::string_view);
template std::optional<Session> Decode(std::string_view);
template std::optional<Social> Decode(std::string_view);
template std::optional<Status> Decode(std::string_view);

std::string JsonObject(std::initializer_list<JsonMember> members) {
    const auto write = [](auto value) {
        // The library does the quoting and escaping, for keys too. Accented letters stay as UTF-8,
        // and invalid UTF-8 is replaced, where the default handler would throw.
        return Json(value).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
    };
    std::vector<std::string> written;
    for (const JsonMember& member : members) {
        // Joined by hand because the library's default object sorts its keys. Members code "A" and
        // confirm true give {"code":"A","confirm":true}.
        written.push_back(write(member.key) + ':' + std::visit(write, member.value));
    }
    return '{' + Join(written, ",") + '}';
}

}  // namespace kvr::api
