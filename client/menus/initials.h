// The letters that stand for a player who has no picture.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// Of the player's own codename: two letters even from one word, and "KVR" from none.
std::string AccountInitials(std::string_view codename);

// Of another player's: one letter from one word, and "?" from none.
std::string ContactInitials(std::string_view codename);

}  // namespace kvr
