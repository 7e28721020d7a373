/*
 * Reads the addresses the game uses from the environment and the packaged resources, and tidies
 * them so that paths can be appended directly. A missing setting comes out as an empty string, not
 * an error.
 */
#include "client/core/api/server_address.h"

#include "base/text.h"
#include "platform/app/process.h"
#include "platform/io/resources.h"

namespace kvr {
namespace {

std::string Tidy(const std::optional<std::string>& text) {
    // Spaces go first, since a trailing one would hide the slashes: "host// " becomes "host".
    std::string address = Trim(text.value_or(""));
    while (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace

std::string ServerUrl() {
    const std::optional<std::string> chosen = Process::Environment("KVR_SERVER_URL");
    // The packaged text is read only when the environment gives no value at all.
    return Tidy(chosen ? chosen : Resources::Text("RuntimeConfig/server-url"));
}

std::string WebHost() {
    const std::string packaged = Tidy(Resources::Text("RuntimeConfig/web-host"));
    return packaged.empty() ? ServerUrl() : packaged;
}

std::string ContactEmail() {
    return Trim(Resources::Text("RuntimeConfig/contact-email").value_or(""));
}

}  // namespace kvr
