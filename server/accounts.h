// Guest accounts: their sessions, their stored profile and their deletion.
#pragma once

#include "server/call.h"

namespace kvr::server {

Reply OpenSession(const Call& call);
Reply ReadProfile(const Call& call);
Reply SaveProfile(const Call& call);
Reply DeleteAccount(const Call& call);

}  // namespace kvr::server
