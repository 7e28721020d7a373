// karvu-qa: the game as a development build. Its own product name keeps it out of the player's
// data.

#include "client/core/driver/bootstrap.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

constexpr double VirtualFrameSeconds = 1.0 / 30;

void LaunchWithTools() {
    if (Process::HasArgument("-qa-virtual-clock")) Time::UseVirtual(VirtualFrameSeconds);
    Bootstrap::Launch();
}

}  // namespace
}  // namespace kvr

int main(int argc, char** argv) {
    return kvr::Bootstrap::Run({.productName = "KarvuVellomar Industrial Pilot QA",
                                .version = KVR_VERSION,
                                .development = true,
                                .arguments = {argv, argv + argc}},
                               kvr::LaunchWithTools);
}
