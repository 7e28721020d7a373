// Guest accounts: their sessions, their stored profile and their deletion.
#pragma once

#include "server/call.h"

namespace kvr::server {

Reply OpenSession(const Call& call);
Reply ReadProfile(const Call& call);
// Its body's profile is decoded and checked by CheckSavedProfile, before the world is taken.
Reply SaveProfile(const Call& call);
std::optional<Refusal> CheckSavedProfile(const JsonBody& body);
Reply DeleteAccount(const Call& call);

}  // namespace kvr::server
