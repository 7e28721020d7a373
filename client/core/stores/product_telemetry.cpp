/*
 * Writes product events as log lines and decides the build id flag once per process, reporting
 * that decision as an event.
 */
#include "client/core/stores/product_telemetry.h"

#include <optional>

#include <fmt/core.h>

#include "base/text.h"
#include "platform/app/log.h"
#include "platform/app/process.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

std::optional<bool> buildStableIds;

// Turning the flag on, by either means, wins over turning it off.
bool DecideBuildStableIds() {
    const auto variable = Process::Environment("KVR_BUILD_STABLE_IDS_V1");
    if (variable == "1" || ProductFeatureFlags::HasArgument("-enable-build-stable-ids-v1")) {
        return true;
    }
    // With no setting at all the flag is on; a variable of "0" or the disabling argument turns it
    // off.
    return variable != "0" && !ProductFeatureFlags::HasArgument("-disable-build-stable-ids-v1");
}

}  // namespace

void ProductTelemetry::Track(std::string_view eventName, std::string_view dimensions) {
    if (IsBlank(eventName)) return;
    // Quotes are stripped from the name and the dimensions, so neither can put one into the line.
    const std::string cleaned = ReplaceAll(dimensions, "\"", "");
    Log::Info(fmt::format("[product-event] {} {}{}{}", Time::UnixMilliseconds(),
                          ReplaceAll(eventName, "\"", ""), cleaned.empty() ? "" : " ", cleaned));
}

bool ProductFeatureFlags::BuildStableIdsV1() {
    if (!buildStableIds) {
        // The answer is kept before it is reported, so the event appears once, until Reset forgets
        // it.
        buildStableIds = DecideBuildStableIds();
        const std::string variant = *buildStableIds ? "enabled" : "disabled";
        ProductTelemetry::Track("feature_flag_evaluated",
                                "flag=build_stable_ids_v1 variant=" + variant);
    }
    return *buildStableIds;
}

bool ProductFeatureFlags::HasArgument(std::string_view expected) {
    return Process::HasArgument(expected);
}

void ProductFeatureFlags::Reset() {
    buildStableIds.reset();
}

}  // namespace kvr
