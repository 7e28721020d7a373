// The fixed choreography of the presentation audit, step by step.
#pragma once

#include <optional>
#include <string>

#include "client/presentation/units/unit_animator.h"

namespace kvr {

struct PresentationSequence {
    static constexpr int StepsPerSecond = 30;
    static constexpr int WarmupFrames = 120;
    static constexpr int GestureFrames = 180;  // half of them standing, half walking
    static constexpr int TailFrames = 240;
    static constexpr int GestureEnd = WarmupFrames + GestureFrames * int{AttackGestureNames.size()};
    static constexpr int PassFrames = GestureEnd + TailFrames;

    enum class Effect { None, Damage, Hide, Show, Die };

    struct Cue {
        std::string event;  // empty for most steps
        std::optional<AttackGesture> gesture;
        Effect effect = Effect::None;
    };

    static Cue CueAt(int frame);

    // Along the world's forward axis, in units a second.
    static float VelocityAt(int frame);
};

}  // namespace kvr
