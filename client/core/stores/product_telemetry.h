// Product events and feature flags. An event is one line of the log: nothing is stored or sent.
#pragma once

#include <string_view>

namespace kvr {

class ProductTelemetry {
public:
    // The dimensions are key=value pairs separated by spaces.
    static void Track(std::string_view eventName, std::string_view dimensions = "");
};

class ProductFeatureFlags {
public:
    // Decided on the first read, from the environment and the command line.
    static bool BuildStableIdsV1();
    // Ignores case.
    static bool HasArgument(std::string_view expected);

    static void Reset();
};

}  // namespace kvr
