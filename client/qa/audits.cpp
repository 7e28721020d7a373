#include "client/qa/audits.h"

#include "client/qa/animation/operator_animation_trace.h"
#include "client/qa/animation/operator_device_presentation_audit.h"
#include "client/qa/widgets/mm_visual_validation_capture.h"

namespace kvr {

void StartRequestedAudits() {
    OperatorDevicePresentationAudit::StartIfRequested();
    OperatorAnimationTrace::StartIfRequested();
    MMVisualValidationCapture::Bootstrap();
}

}  // namespace kvr
