// karvu-vellomar: the game.

#include "client/core/driver/bootstrap.h"
#include "client/qa/launch.h"

// Hands over all arguments, the program's name included; Bootstrap's result is the exit code.
int main(int argc, char** argv) {
    return kvr::Bootstrap::Run({.version = KVR_VERSION, .arguments = {argv, argv + argc}},
                               kvr::LaunchWithTools);
}
