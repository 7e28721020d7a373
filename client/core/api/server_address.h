// Where the game server, the product's web pages and its maker are. All are settings of the build.
#pragma once

#include <string>

namespace kvr {

// The environment's KVR_SERVER_URL, else the packaged address; without a trailing "/". Empty when
// there is no server, which keeps every online function off.
std::string ServerUrl();

// The host of the privacy policy and the terms; the server unless the build names another.
std::string WebHost();

// Where players write to the game's maker.
std::string ContactEmail();

}  // namespace kvr
