/*
 * Holds the order in which the QA tools get their chance to start; the scripted players can stop
 * the launch, while the audits return nothing to the caller.
 */
#include "client/qa/audits.h"

#include "client/qa/animation/operator_animation_trace.h"
#include "client/qa/animation/operator_device_presentation_audit.h"
#include "client/qa/layout-audit/layout_audit.h"
#include "client/qa/player-tests/industrial_pilot_capture.h"
#include "client/qa/player-tests/lobby_queue_player_qa.h"
#include "client/qa/widgets/mm_visual_validation_capture.h"

namespace kvr {

bool StartRequestedPlayers() {
    // The second player is not booted once the first has refused.
    return LobbyQueuePlayerQA::Boot() && IndustrialPilotCapture::Boot();
}

void StartRequestedAudits() {
    OperatorDevicePresentationAudit::StartIfRequested();
    OperatorAnimationTrace::StartIfRequested();
    MMVisualValidationCapture::Bootstrap();
    LayoutAudit::Boot();
}

}  // namespace kvr
