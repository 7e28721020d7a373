// karvu-vellomar: the game.

#include "client/core/driver/bootstrap.h"

int main(int argc, char** argv) {
    using kvr::Bootstrap;
    return Bootstrap::Run({.version = KVR_VERSION, .arguments = {argv, argv + argc}},
                          [] { Bootstrap::Launch(); });
}
