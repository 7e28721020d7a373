/*
 * Computes the choreography from the frame number alone, with no stored state, so any step can be
 * asked for in any order and gives the same answer. A pass has a warm-up, then one block per
 * gesture, then a tail of interruptions and effects.
 */
#include "client/qa/animation/presentation_sequence.h"

#include <fmt/core.h>

namespace kvr {
namespace {

using Sequence = PresentationSequence;

constexpr int StanceFrames = Sequence::GestureFrames / 2;
constexpr int WarmupWalkStart = 30;
constexpr int WarmupWalkEnd = 90;
constexpr float WarmupSpeed = 0.65f;
constexpr float WalkSpeed = 3;

bool InGestures(int frame) {
    return frame >= Sequence::WarmupFrames && frame < Sequence::GestureEnd;
}

bool Moving(int frame) {
    // Stances alternate every 90 steps: 120 to 209 give 0 and stand, 210 to 299 give 1 and walk.
    if (InGestures(frame)) return (frame - Sequence::WarmupFrames) / StanceFrames % 2 == 1;
    return frame >= WarmupWalkStart && frame < WarmupWalkEnd;
}

Sequence::Cue TailCue(int sinceGestures) {
    using enum Sequence::Effect;
    switch (sinceGestures) {
        case 0: return {.event = "interrupt-cast", .gesture = AttackGesture::Cast};
        case 5: return {.event = "basic-during-cast", .gesture = AttackGesture::Basic};
        case 12: return {.event = "interrupt-push", .gesture = AttackGesture::Empurrar};
        case 60: return {.event = "damage", .effect = Damage};
        case 75: return {.event = "visibility-off", .effect = Hide};
        case 90: return {.event = "visibility-on", .effect = Show};
        case 120: return {.event = "death-through-UnitView", .effect = Die};
        default: return {};
    }
}

}  // namespace

Sequence::Cue PresentationSequence::CueAt(int frame) {
    // Warm-up steps land here as well; their difference is negative, matches no case and gives an
    // empty cue.
    if (!InGestures(frame)) return TailCue(frame - GestureEnd);

    const int sinceWarmup = frame - WarmupFrames;
    if (sinceWarmup % StanceFrames != 0) return {};
    // Each gesture is cued twice: steps 300 and 390 give 180 / 180 and 270 / 180, both 1, first
    // standing and then walking.
    const auto gesture = static_cast<AttackGesture>(sinceWarmup / GestureFrames);
    return {.event = fmt::format("{}-{}", ToString(gesture), Moving(frame) ? "moving" : "standing"),
            .gesture = gesture};
}

float PresentationSequence::VelocityAt(int frame) {
    if (!Moving(frame)) return 0;
    const float speed = frame < WarmupFrames ? WarmupSpeed : WalkSpeed;
    // The direction flips each second. The warm-up walk, 30 to 89, cancels out; a walking stance
    // lasts three seconds, back, forth and back, for a net -3 units.
    return frame / StepsPerSecond % 2 == 0 ? speed : -speed;
}

}  // namespace kvr
