// Puts every rigged operator through one fixed sequence, four at a time, first at the player's
// camera scale and then close up. It leaves evidence that the run happened; a person judges the
// picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/presentation/units/unit_view.h"
#include "client/qa/evidence.h"

namespace kvr {

class Camera;
class MatchDriver;

class OperatorDevicePresentationAudit final : public Component {
public:
    struct Options {
        std::string prefixes;  // of the operators' names, separated by commas; blank for all
        // Nothing is overwritten, and every ending leaves a receipt.
        bool explicitDesktop = false;
        bool autoQuit = false;
    };

    static void StartIfRequested();

    explicit OperatorDevicePresentationAudit(Options options) : options(std::move(options)) {}

    void Update() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    // operator_device_presentation_audit.cpp
    void AdvanceSequence();
    void AwaitHero();
    void Prepare(Vec3 heroPosition);
    void NextGroup();
    void Spawn(const std::string& name);
    void Step();
    void AimCamera();
    void Complete();
    int ExpectedSequenceFrames() const;
    std::vector<std::string> GroupNames() const;

    // presentation_audit_evidence.cpp
    void PrepareFreshOutput(const std::optional<std::string>& requestedOutput);
    void BeginEvidence();
    Existing ExistingFiles() const;
    void WriteEvidence(std::string_view name, std::string_view text) const;
    void WriteRunInfo() const;
    void WriteMaterials() const;
    void Record(std::string_view action);
    void CloseEvents();
    void Finish(std::string error);  // empty for a success
    void WriteReceipt(const std::string& error, bool driverMatchAbsent) const;

    static constexpr std::string_view Tag = "[DevicePresentationAudit]";
    static constexpr int GroupSize = 4;
    static constexpr float DiagnosticCameraSize = 4.5f;

    Options options;
    Handle<MatchDriver> driver;
    Handle<Camera> camera;
    float playerCameraSize = 0;

    std::vector<std::string> names;
    std::vector<Handle<UnitView>> views;
    Vec3 origin{0};
    float walked = 0;  // by the whole group, along the world's forward axis
    int cameraPass = 0;
    int group = -1;
    int frame = 0;

    float elapsed = 0;
    float accumulator = 0;
    bool started = false;
    bool ready = false;
    bool terminal = false;

    std::string output;
    bool ownsOutput = false;
    std::optional<EvidenceFile> events;
    int sequenceFrames = 0;
    int lastSequenceFrame = -1;
    int lastSequenceGroup = -1;
};

}  // namespace kvr
