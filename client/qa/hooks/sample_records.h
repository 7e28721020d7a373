// What a server might say of a season and of friends, for photographing those screens without one.
#pragma once

#include "client/core/api/season_records.h"
#include "client/core/api/social_records.h"

namespace kvr {

api::SeasonOverview SampleSeason();

// The player's own entry carries the local account's codename.
api::Social SampleSocial();

}  // namespace kvr
