// Public identities, friendships, blocks and reports. All of it is for adults only.
#pragma once

#include "server/call.h"

namespace kvr::server {

Reply ReadSocial(const Call& call);
Reply SearchPlayer(const Call& call);
Reply SavePublicProfile(const Call& call);
Reply SendFriendRequest(const Call& call);
Reply AnswerFriendRequest(const Call& call);
Reply RemoveFriend(const Call& call);
Reply BlockPlayer(const Call& call);
Reply ReportPlayer(const Call& call);

}  // namespace kvr::server
