// The server's endpoints: which function answers which request, and who may make it.
#pragma once

#include <optional>
#include <string_view>

#include "server/world.h"

namespace kvr::server {

struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::string token;  // after "Bearer "
    std::string body;
};

// Raises a Refusal for a request that it does not carry out.
Reply Route(World& world, const Request& request);

// One of the pages that stand beside the data, which need nothing of the world; nothing for
// another request.
std::optional<Reply> Page(std::string_view method, std::string_view path);

}  // namespace kvr::server
