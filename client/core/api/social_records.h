// What the server says of friends and challenges. Field names are the JSON keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/core/api/match_records.h"

namespace kvr::api {

struct PublicPlayer {
    std::string accountId;
    std::string codename;
    std::string shortCode;  // finds the player, together with the codename
    int accountLevel = 0;
    std::string division;
    int peakRating = 0;
    std::string presence;  // such as "available" or "in_match"
    bool isFriend = false;
    bool isSelf = false;
};

struct FriendRequest {
    std::string requestId;
    std::optional<PublicPlayer> player;
};

struct Challenge {
    std::string challengeId;
    std::optional<PublicPlayer> otherPlayer;
    bool isHost = false;
    bool laboratory = false;
    std::string status;            // such as "pending" or "preparing"
    std::optional<Receipt> match;  // once the match exists
};

struct Social {
    std::optional<PublicPlayer> self;
    std::vector<PublicPlayer> friends;
    std::vector<FriendRequest> incoming;
    std::vector<FriendRequest> outgoing;
    std::vector<PublicPlayer> blocked;
    std::vector<Challenge> challenges;
};

}  // namespace kvr::api
