// What the presentation audit and the animation trace both say about the build that they ran on.
#pragma once

#include <string>
#include <string_view>

#include "platform/app/log.h"
#include "platform/app/process.h"
#include "platform/io/resources.h"

namespace kvr {

inline constexpr std::string_view OperatorAuditSwitch = "-operatorDeviceAudit";

// The renderer has one quality level, and skins every vertex with four bones.
inline constexpr int QualityLevel = 0;
inline constexpr int GlobalSkinWeights = 4;
inline constexpr std::string_view SkinQualityName = "Bone4";

inline std::optional<std::string> AnimationBuildManifest() {
    return Resources::Text("Animations/Operators/BuildManifestV1");
}

// A desktop process has only its command line. A player who asked for no tool is spared the line.
inline void WarnOfMissingLaunchIntent(std::string_view tool, bool requested) {
    if (requested || Process::Facts().development)
        Log::Warning(std::string(tool) + " intent unavailable: PlatformNotSupported");
}

}  // namespace kvr
