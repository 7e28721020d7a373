// Writes down the pose of every hero ten times a second, for analysis elsewhere. It changes nothing
// in the game.
#pragma once

#include "platform/app/routine.h"
#include "platform/scene/component.h"

namespace kvr {

class OperatorAnimationTrace final : public Component {
public:
    static void StartIfRequested();

    explicit OperatorAnimationTrace(double traceSeconds) : traceSeconds(traceSeconds) {}

    void Start() override;

private:
    double traceSeconds;
    RoutineGroup routines;
};

}  // namespace kvr
