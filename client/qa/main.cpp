// karvu-qa: the game as a development build. Its own product name keeps it out of the player's
// data.

#include "client/core/driver/bootstrap.h"

int main(int argc, char** argv) {
    using kvr::Bootstrap;
    return Bootstrap::Run({.productName = "KarvuVellomar Industrial Pilot QA",
                           .version = KVR_VERSION,
                           .development = true,
                           .arguments = {argv, argv + argc}},
                          [] { Bootstrap::Launch(); });
}
