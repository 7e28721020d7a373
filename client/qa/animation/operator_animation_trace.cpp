/*
 * Records the poses of rigged heroes as rows of a CSV file, with two more files that describe the
 * build and the process. StartIfRequested adds the component only when the switch is given; Start
 * writes the two files and the header, and hands the open trace to the Sample routine. Sample then
 * asks RowOf for a row per unit view until the deadline. Header and RowOf must name the same
 * columns in the same order.
 */
#include "client/qa/animation/operator_animation_trace.h"

#include <fmt/core.h>

#include "base/text.h"
#include "client/presentation/units/operator_foot_contact.h"
#include "client/presentation/units/unit_view.h"
#include "client/qa/animation/animation_evidence.h"
#include "client/qa/evidence.h"
#include "client/qa/json_report.h"
#include "client/qa/qa_switches.h"
#include "platform/app/time.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

constexpr double SampleSeconds = 0.1;
constexpr double TraceSeconds = 1800;
constexpr double TraceSecondsWithAudit = 3600;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct TracedBone {
    std::string_view column;
    HumanBone bone;
};

// Drives both the header and the rows, so a bone added here appears in both, as seven more
// columns.
constexpr TracedBone TracedBones[] = {
    {"hip", HumanBone::Hips},
    {"leftUpperLeg", HumanBone::LeftUpperLeg},
    {"rightUpperLeg", HumanBone::RightUpperLeg},
    {"leftKnee", HumanBone::LeftLowerLeg},
    {"rightKnee", HumanBone::RightLowerLeg},
    {"leftFoot", HumanBone::LeftFoot},
    {"rightFoot", HumanBone::RightFoot},
};

std::string Header() {
    std::string header =
        "time,frame,unit,instance,operator,clip,clipTime,walkWeight,currentWeight,previousWeight,"
        "speed,rootX,rootY,rootZ,rootYaw,visualX,visualY,visualZ,visualQx,visualQy,visualQz,"
        "visualQw,visualScaleX,visualScaleY,visualScaleZ,rendererSkinQuality,leftSoleY,rightSoleY,"
        "referenceHeight";
    for (const TracedBone& traced : TracedBones)
        header += fmt::format(",{0}X,{0}Y,{0}Z,{0}Qx,{0}Qy,{0}Qz,{0}Qw", traced.column);
    return header;
}

// Each field comes with the comma before it.
std::string Fields(double value) {
    return fmt::format(",{:.4f}", value);
}

// Fields are not quoted, so a comma within a name would shift every column after it.
std::string Fields(std::string_view text) {
    return "," + ReplaceAll(text, ",", ";");
}

std::string Fields(Vec3 v) {
    return Fields(v.x) + Fields(v.y) + Fields(v.z);
}

std::string Fields(Quat q) {
    return Fields(Vec3(q.x, q.y, q.z)) + Fields(q.w);
}

// The fold runs from left to right, so the arguments stand in column order.
template <class... Values>
void Append(std::string& row, const Values&... values) {
    ((row += Fields(values)), ...);
}

// Nothing for a view that is not a fully rigged hero.
std::optional<std::string> RowOf(const UnitView& view) {
    if (view.Type() != UnitType::Hero) return std::nullopt;
    SceneObject& root = view.Object();
    const auto* animation = root.Find<OperadorAnimacao>();
    const auto* skeleton = root.Find<SkeletonAnimator>();
    const auto* feet = root.Find<OperatorFootContact>();
    // All of these parts are needed, or the row would have gaps.
    if (!animation || !skeleton || !feet || !root.Find<SkinnedMeshRenderer>()) return std::nullopt;

    const SceneObject& visual = skeleton->Object();
    const OperadorAnimacao::Weights weights = animation->BlendWeights();
    const OperatorFootContact::Soles soles = feet->SoleHeights();
    // These first four fields bring their own commas, since a row must not begin with one.
    std::string row = fmt::format("{:.4f},{},{},{}", Time::Real(), Time::Frame(), view.UnitId(),
                                  root.InstanceId());
    Append(row, visual.name, animation->ActiveClip(), animation->ActiveClipTime());
    Append(row, weights.walk, weights.current, weights.previous, animation->Speed);
    Append(row, root.Position(), EulerAngles(root.Rotation()).y);
    Append(row, visual.LocalPosition(), visual.LocalRotation(), visual.LocalScale());
    Append(row, SkinQualityName, soles.left, soles.right, feet->Height());
    for (const TracedBone& traced : TracedBones) {
        const SceneObject* bone = skeleton->Bone(traced.bone);
        // Drops the whole row, as a shorter one would no longer match the header.
        if (!bone) return std::nullopt;
        Append(row, bone->Position(), bone->Rotation());
    }
    return row;
}

JsonReport RuntimeInfo() {
    const ProcessFacts& facts = Process::Facts();
    return {
        {"appVersion", facts.version},
        {"engineVersion", EngineVersion()},
        {"graphicsDevice", facts.graphicsDevice},
        {"graphicsApi", facts.graphicsApi},
        {"qualityLevel", QualityLevel},
        {"globalSkinWeights", GlobalSkinWeights},
    };
}

// At the end of the frame, when the late updates have put the feet on the ground.
Routine Sample(EvidenceFile writer, double deadline) {
    // Starting from 0 makes the first frame a sample.
    for (double nextSample = 0;;) {
        co_await EndOfFrame();
        if (Time::Real() < nextSample) continue;
        if (Time::Real() > deadline) break;
        // Counted from this sample and not from a fixed schedule, so a long frame is not followed
        // by a burst. With frames of 0.04 seconds, samples come 0.12 seconds apart.
        nextSample = Time::Real() + SampleSeconds;
        for (const UnitView* view : Scene::FindAll<UnitView>()) {
            if (const auto row = RowOf(*view)) writer.WriteLine(*row);
        }
        // Flushed after each sample, so that a run cut short still leaves its earlier rows.
        writer.Flush();
    }
    writer.Close();
}

}  // namespace

void OperatorAnimationTrace::StartIfRequested() {
    const bool requested = HasSwitch("-operatorAnimationTrace");
    // Comes before the early return, because development builds get the warning even when no trace
    // was asked for.
    WarnOfMissingLaunchIntent("Animation trace", requested);
    if (!requested) return;
    // A trace that runs beside the presentation audit gets the longer limit.
    Scene::Create("Read-only animation trace")
        .Add<OperatorAnimationTrace>(HasSwitch(OperatorAuditSwitch) ? TraceSecondsWithAudit
                                                                    : TraceSeconds);
}

void OperatorAnimationTrace::Start() {
    CreateFolder(Process::DataFolder());
    const std::string stem = Process::DataFolder() + "/operator-animation-";
    EvidenceFile writer(stem + "trace.csv", Existing::Replace);
    // The mark has to be the first thing in the file, ahead of the header.
    writer.Write(ByteOrderMark);
    writer.WriteLine(Header());

    // A build without a manifest still gets its file, with MISSING in it, so that the gap shows.
    WriteEvidenceFile(stem + "build.json", AnimationBuildManifest().value_or("MISSING"),
                      Existing::Replace);
    WriteEvidenceFile(stem + "runtime.json", Pretty(RuntimeInfo()), Existing::Replace);
    Log::Info(fmt::format("[AnimationTrace] {} {}trace.csv", Process::Facts().version, stem));
    // The writer moves into the routine, which keeps it open after Start returns and closes it at
    // the deadline.
    routines.Start(Sample(std::move(writer), Time::Real() + traceSeconds));
}

}  // namespace kvr
