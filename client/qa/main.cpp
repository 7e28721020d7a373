// karvu-qa: the game as a development build. Its own product name keeps it out of the player's
// data.

#include "client/core/driver/bootstrap.h"
#include "client/qa/launch.h"
#include "client/qa/qa_switches.h"

int main(int argc, char** argv) {
    return kvr::Bootstrap::Run({.productName = std::string(kvr::QaProductName),
                                .version = KVR_VERSION,
                                .development = true,
                                .arguments = {argv, argv + argc}},
                               kvr::LaunchWithTools);
}
