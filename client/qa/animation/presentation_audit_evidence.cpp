// The files that the presentation audit leaves, and its ending.

#include <filesystem>

#include <fmt/chrono.h>

#include "base/crypto.h"
#include "base/text.h"
#include "client/core/driver/match_driver.h"
#include "client/qa/animation/animation_evidence.h"
#include "client/qa/animation/operator_device_presentation_audit.h"
#include "client/qa/animation/presentation_sequence.h"
#include "client/qa/json_report.h"
#include "client/qa/qa_access.h"
#include "client/qa/qa_switches.h"
#include "platform/app/app.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

using Audit = OperatorDevicePresentationAudit;

// The match is case-sensitive and on the start of the name only, so a suffix after the prefix
// doesn't matter.
constexpr std::string_view MachinePrefix = "maquina_abandonada-";

// The pattern takes the calendar time and its milliseconds.
std::string FormatNow(fmt::format_string<std::tm, std::int64_t> pattern) {
    // The clock is read once, so the seconds and the milliseconds belong to the same instant: 1500
    // becomes second 1 and remainder 500.
    const std::int64_t now = Time::UnixMilliseconds();
    return fmt::format(pattern, fmt::gmtime(now / 1000), now % 1000);
}

std::string UtcNow() {
    // The four zeros widen the milliseconds to a seven-digit fraction, so 42 ms is written as
    // ".0420000Z".
    return FormatNow("{:%Y-%m-%dT%H:%M:%S}.{:03}0000Z");
}

std::string TimeStampedFolder() {
    return Process::DataFolder() + "/OperatorPresentationAudit/" +
           FormatNow("{:%Y%m%d-%H%M%S}-{:03}");
}

JsonReport ToJson(Vec3 vector) {
    return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

// A renderer has one material, so its slot is always 0.
std::string MaterialRow(const SceneObject& machine, const Renderer& renderer) {
    const Material* material = renderer.material.get();
    // A missing material or texture leaves its column empty but keeps the comma, so each row has
    // the five columns of the header.
    return fmt::format("{},{},0,{},{}\n", machine.name, renderer.Object().name,
                       material ? material->ShaderName() : "",
                       material && material->texture ? material->texture->Name() : "");
}

// Runs one closing step and turns its exception into text at the end of the error, so the steps
// after it still run and the failure still counts. The text begins with a space because it may
// follow an earlier message.
template <class Action>
void AppendFailure(std::string& error, std::string_view label, Action action) {
    try {
        action();
    } catch (const std::exception& failure) {
        error += fmt::format(" {}: {}", label, failure.what());
    }
}

}  // namespace

// Claims a folder that did not exist before this run. A failure at any step throws before
// ownsOutput is set, and Finish then writes no receipt into a folder that may hold another run's
// evidence.
void Audit::PrepareFreshOutput(const std::optional<std::string>& requestedOutput) {
    namespace fs = std::filesystem;
    if (requestedOutput) {
        Require(fs::path(*requestedOutput).is_absolute(),
                "Audit output must be fully absolute, not drive-relative.");
        // Resolves "." and ".." in the text alone, without touching the disk: "/a/../b" becomes
        // "/b".
        output = fs::path(*requestedOutput).lexically_normal();
    } else {
        output = TimeStampedFolder() + "-" + RandomId();
    }
    // This check has to come before CreateFolder, which accepts a folder that is already there
    // without an error.
    Require(!fs::exists(output),
            "Audit output already exists; previous evidence is preserved: " + output);

    CreateFolder(output);
    WriteEvidence("audit-reservation.txt", fmt::format("{}\n{}", QaProductName, UtcNow()));
    ownsOutput = true;
    Log::Info(fmt::format("{} fresh desktop QA evidence={}", Tag, output));
}

// With explicitDesktop, PrepareFreshOutput must have set the folder already; otherwise it is
// chosen here, and this path does not claim ownership. The names and the camera must be ready too,
// since run.json describes them. Record may be called only after this, once the CSV is open.
void Audit::BeginEvidence() {
    if (!options.explicitDesktop) {
        output = TimeStampedFolder();
        CreateFolder(output);
    }
    // A missing manifest doesn't stop the run: the file then says MISSING, and
    // buildManifestPresent in run.json is false.
    WriteEvidence("packaged-assets.json", AnimationBuildManifest().value_or("MISSING"));
    WriteRunInfo();
    events.emplace(output + "/sequence.csv", ExistingFiles());
    events->WriteLine("cameraPass,group,frame,realtime,event,orthographicSize,operators");
    Log::Info(fmt::format("{} evidence={}; controlled sequence, not visual approval", Tag, output));
    WriteMaterials();
}

Existing Audit::ExistingFiles() const {
    return options.explicitDesktop ? Existing::Refuse : Existing::Replace;
}

void Audit::WriteEvidence(std::string_view name, std::string_view text) const {
    WriteEvidenceFile(fmt::format("{}/{}", output, name), text, ExistingFiles());
}

// Reads the camera's position and rotation without a check, so the camera must be alive and
// already in place. framesPerGesture counts one stance, 180 / 2 = 90 steps, not the whole gesture.
void Audit::WriteRunInfo() const {
    const ProcessFacts& facts = Process::Facts();
    const JsonReport run{
        {"version", "operator-device-sequence-v2"},
        {"createdUtc", UtcNow()},
        {"appVersion", facts.version},
        {"engineVersion", EngineVersion()},
        {"device", facts.graphicsDevice},
        {"graphicsApi", facts.graphicsApi},
        {"operators", names},
        {"width", Screen::Width()},
        {"height", Screen::Height()},
        {"qualityLevel", QualityLevel},
        {"globalSkinWeights", GlobalSkinWeights},
        {"simulationHz", PresentationSequence::StepsPerSecond},
        {"framesPerGesture", PresentationSequence::GestureFrames / 2},
        {"playerOrthographicSize", playerCameraSize},
        {"diagnosticOrthographicSize", DiagnosticCameraSize},
        {"cameraPosition", ToJson(camera->Object().Position())},
        {"cameraEuler", ToJson(EulerAngles(camera->Object().Rotation()))},
        {"buildManifestPresent", AnimationBuildManifest().has_value()},
    };
    WriteEvidence("run.json", Pretty(run));
}

// Looks through the whole tree under each scene root, so a machine is found at any depth. Without
// a match the file is still written, with its header alone.
void Audit::WriteMaterials() const {
    std::string rows = "machine,renderer,slot,shader,texture\n";
    for (SceneObject* root : Scene::Roots()) {
        for (SceneObject* machine : root->Subtree()) {
            if (!machine->name.starts_with(MachinePrefix)) continue;
            for (const Renderer* renderer : machine->FindAll<Renderer>())
                rows += MaterialRow(*machine, *renderer);
        }
    }
    WriteEvidence("district-device-materials.csv", rows);
}

// Needs an open CSV and a live camera. The group's names are joined by semicolons inside one
// quoted field, so the number of operators doesn't change the number of columns.
void Audit::Record(std::string_view action) {
    events->WriteLine(fmt::format("{},{},{},{:.4f},{},{:.4f},\"{}\"", cameraPass, group, frame,
                                  Time::Real(), action, camera->orthographicSize,
                                  Join(GroupNames(), ";")));
    // Flushing after each row hands it to the system at once, so a later crash of the process
    // doesn't lose the steps already recorded.
    events->Flush();
}

void Audit::CloseEvents() {
    // The member is emptied before Close can throw, so a second call finds nothing to close.
    if (auto file = std::exchange(events, std::nullopt)) file->Close();
}

// Ends the run once. The CSV is closed and the match torn down before the verdict is formed, so
// that their failures reach the receipt, the log and the exit code.
void Audit::Finish(std::string error) {
    // Set before any other work, so a second ending returns here and the first verdict stands.
    if (std::exchange(terminal, true)) return;
    enabled = false;

    AppendFailure(error, "CSV close", [&] { CloseEvents(); });
    if (options.autoQuit && driver) {
        AppendFailure(error, "QA teardown", [&] {
            const auto tearDown = QaAccess::Operation(*driver, "LimparPartida");
            Require(bool(tearDown), "MatchDriver.LimparPartida");
            tearDown();
        });
    }
    // Read after the teardown, to see its result. A driver that is gone counts as having no match.
    // Without autoQuit a remaining match is only noted in the receipt and is no failure.
    const bool driverMatchAbsent = !driver || !driver->LoadedMatch();
    if (options.autoQuit && !driverMatchAbsent) error += " Driver match remains at autoquit.";

    int exitCode = error.empty() ? 0 : 1;
    try {
        if (ownsOutput) WriteReceipt(error, driverMatchAbsent);
    } catch (const std::exception& failure) {
        // The run may have gone well until here, but without its receipt it must not exit with 0.
        exitCode = 1;
        Log::Error(fmt::format("{} terminal receipt failed; no success evidence: {}", Tag,
                               Describe(failure)));
    }
    Log::Info(fmt::format("{} terminal exit={} output={}; NOT visual approval{}{}", Tag, exitCode,
                          output, error.empty() ? "" : "; ", error));
    if (options.autoQuit) App::Quit(exitCode);
}

// The group and frame are those of the last sequence step noted, not the running counters. The
// exit code follows from the error alone; it can differ from the one in Finish only when this
// write fails.
void Audit::WriteReceipt(const std::string& error, bool driverMatchAbsent) const {
    const bool success = error.empty();
    JsonReport receipt{
        {"version", "operator-device-terminal-v1"},
        {"completedUtc", UtcNow()},
        {"status", success ? "complete" : "failed"},
        {"error", error},
        {"productName", Process::Facts().productName},
        {"platform", "Linux"},
        {"output", output},
        {"operators", names},
        {"exitCode", success ? 0 : 1},
        {"cameraPass", cameraPass},
        {"group", lastSequenceGroup},
        {"frame", lastSequenceFrame},
        {"engineFrame", Time::Frame()},
        {"sequenceFrames", sequenceFrames},
        {"expectedSequenceFrames", ExpectedSequenceFrames()},
        {"elapsedSeconds", elapsed},
        {"success", success},
        {"autoQuit", options.autoQuit},
        {"driverMatchAbsent", driverMatchAbsent},
        {"preferenceIsolation",
         "Preferences live in the desktop QA product's own namespace and may change. Android needs "
         "a separately verified QA package; this desktop mode rejects Android."},
    };
    // The key is left out on success, so its presence alone marks a failure.
    if (success) receipt.erase("error");
    WriteEvidence("terminal-result.json", Pretty(receipt));
}

}  // namespace kvr
