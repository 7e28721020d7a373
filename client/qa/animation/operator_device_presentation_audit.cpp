/*
 * Plays one fixed sequence on the chosen operators, group by group, first at the player's camera
 * size and then at the diagnostic one. Update waits in AwaitHero for a match with a hero, Prepare
 * freezes that match and borrows its camera, and Step then advances the group at a fixed rate.
 * NextGroup replaces the group after each pass and calls Complete after the last. With an explicit
 * desktop run, failures end in Finish; otherwise they are thrown on or logged.
 */
#include "client/qa/animation/operator_device_presentation_audit.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "client/core/driver/match_driver.h"
#include "client/presentation/units/operator_foot_contact.h"
#include "client/presentation/units/unit_view_factory.h"
#include "client/presentation/world/mirror_camera.h"
#include "client/qa/animation/animation_evidence.h"
#include "client/qa/animation/presentation_sequence.h"
#include "client/qa/qa_access.h"
#include "client/qa/qa_switches.h"
#include "platform/app/app.h"
#include "platform/app/time.h"
#include "platform/scene/scene.h"
#include "sim/engine/unit.h"

namespace kvr {
namespace {

using Audit = OperatorDevicePresentationAudit;
using Sequence = PresentationSequence;

constexpr std::string_view OutputSwitch = "-operatorAuditOutput";
constexpr int WrongProductExitCode = 2;

constexpr float StepSeconds = 1.0f / Sequence::StepsPerSecond;
// Caps the work of one frame after a stall. The time left over stays in the accumulator, so steps
// come late but none are dropped.
constexpr int MaxStepsPerFrame = 4;
constexpr float InitializationSeconds = 300;
constexpr int MatchSeed = 77001;
constexpr int FirstUnitId = 90000;
constexpr float DamagedHealth = 0.3f;

constexpr float SlotSpacing = 3;
// Slots are 3 apart, so 4.5 is midway between the first, at 0, and the fourth, at 9.
constexpr Vec3 MiddleOfSlots{4.5f, 1, 0};
constexpr float CameraDistance = 40;

std::optional<std::string> RequestedOutput() {
    if (!HasSwitch(OutputSwitch)) return std::nullopt;
    std::optional<std::string> folder = ArgumentAfter(OutputSwitch);
    // Catches a switch that ends the command line, or that is followed by another switch instead
    // of a folder.
    Require(folder && !folder->starts_with('-'),
            "-operatorAuditOutput requires an absolute fresh directory.");
    return folder;
}

// Blank text chooses every operator. Otherwise each prefix must fit exactly one name, whatever its
// case, and a name chosen twice is kept once. The result follows the order of the request.
std::vector<std::string> ChooseOperators(std::string_view prefixes) {
    std::vector<std::string> all = UnitViewFactory::OperatorNames();
    if (IsBlank(prefixes)) return all;

    std::vector<std::string> chosen;
    for (const std::string& piece : Split(prefixes, ',')) {
        const auto matches = [prefix = ToUpper(Trim(piece))](const std::string& name) {
            return ToUpper(name).starts_with(prefix);
        };
        const auto count = std::ranges::count_if(all, matches);
        Require(count == 1, fmt::format("Prefix \"{}\" matches {} operators.", piece, count));
        const std::string& name = *std::ranges::find_if(all, matches);
        if (std::ranges::count(chosen, name) == 0) chosen.push_back(name);
    }
    return chosen;
}

void Perform(UnitView& view, const Sequence::Cue& cue) {
    using enum Sequence::Effect;
    if (cue.gesture) view.OnAttack(*cue.gesture);
    switch (cue.effect) {
        case None: break;
        case Damage: view.SetHp(DamagedHealth); break;
        case Hide: view.SetVisible(false); break;
        case Show: view.SetVisible(true); break;
        case Die: view.BeginDeath(); break;
    }
}

Vec3 SlotPosition(Vec3 origin, std::size_t slot, float walked) {
    return origin + WorldRight * (SlotSpacing * static_cast<float>(slot)) + WorldForward * walked;
}

}  // namespace

void Audit::StartIfRequested() {
    const bool requested = HasSwitch(OperatorAuditSwitch);
    WarnOfMissingLaunchIntent("Presentation audit", requested);
    if (!requested) return;

    const bool autoQuit = HasSwitch("-operatorAuditAutoQuit");
    const Options options{.prefixes = ArgumentAfter("-operatorAuditPrefixes").value_or(""),
                          .explicitDesktop = autoQuit || HasSwitch(OutputSwitch),
                          .autoQuit = autoQuit};
    // Checked before anything is created, so a refused run leaves no object behind.
    if (options.explicitDesktop && !IsQaProduct()) {
        Log::Error(
            fmt::format("{} explicit output/autoquit requires the separate Windows Industrial "
                        "Pilot QA product; Android QA package is not verified.",
                        Tag));
        if (autoQuit) App::Quit(WrongProductExitCode);
        return;
    }

    Audit& audit = Scene::Create("Packaged operator presentation audit").Add<Audit>(options);
    if (!options.explicitDesktop) return;
    // The output is prepared before the first step, so a bad folder ends the run at once.
    try {
        audit.PrepareFreshOutput(RequestedOutput());
    } catch (const std::exception& error) {
        audit.Finish(Describe(error));
    }
}

void Audit::Update() {
    try {
        AdvanceSequence();
    } catch (const std::exception& error) {
        // Without an explicit desktop run, the exception goes on to the caller of Update.
        if (!options.explicitDesktop) throw;
        Finish(Describe(error));
    }
}

void Audit::OnQuit() {
    if (options.explicitDesktop) Finish("Player quit before the sequence completed.");
}

// This also runs after a sequence that has completed, so Finish has to bear a second call.
void Audit::OnDestroy() {
    if (options.explicitDesktop) Finish("Audit component destroyed before the sequence completed.");
}

void Audit::AdvanceSequence() {
    // Unscaled time, so that the game's time scale affects neither the timeout nor the steps.
    elapsed += Time::UnscaledDelta();
    if (ready) {
        accumulator += Time::UnscaledDelta();
        // `enabled` is tested again before each step, because a step may complete the audit and
        // switch it off.
        for (int i = 0; i < MaxStepsPerFrame && enabled && accumulator >= StepSeconds; ++i) {
            accumulator -= StepSeconds;
            Step();
        }
    } else if (elapsed <= InitializationSeconds) {
        AwaitHero();
    } else if (options.explicitDesktop) {
        Finish("Initialization timed out after 300 seconds.");
    } else {
        Log::Error(fmt::format("{} initialization timed out; no visual approval", Tag));
        enabled = false;
    }
}

// The match is borrowed only for its battlefield, its camera and a place to stand.
void Audit::AwaitHero() {
    driver = Scene::Find<MatchDriver>();
    if (!driver || !QaAccess::Member<bool>(*driver, "perfilInicialPronto", "MatchDriver.")) return;
    // The exchange makes this happen once. Later frames go on to look for the hero.
    if (!std::exchange(started, true)) return driver->IniciarPartidaParaCaptura(MatchSeed);

    for (const UnitView* view : Scene::FindAll<UnitView>()) {
        if (view->Type() == UnitType::Hero) return Prepare(view->Object().Position());
    }
}

void Audit::Prepare(Vec3 heroPosition) {
    origin = Flat(heroPosition);
    // The driver stops and the match's own units are hidden, so that only the audit's operators
    // are left to see.
    driver->enabled = false;
    for (const UnitView* view : Scene::FindAll<UnitView>()) view->Object().SetActive(false);

    camera = Camera::Main();
    Require(bool(camera), "Combat camera missing");
    if (auto* mirror = camera->Object().Get<MirrorCamera>()) {
        mirror->SetPlayerMode(true);
        mirror->enabled = false;
    }
    playerCameraSize = camera->orthographicSize;
    AimCamera();

    // Comes before the evidence is begun, so that a bad prefix fails first.
    names = ChooseOperators(options.prefixes);
    BeginEvidence();
    ready = true;
    NextGroup();
}

void Audit::NextGroup() {
    // Emptying the list makes Spawn count its slots from 0 again. A view may already be gone, so
    // each handle is tested.
    for (const Handle<UnitView>& view : std::exchange(views, {})) {
        if (view) view->Object().Destroy();
    }
    ++group;
    frame = 0;
    walked = 0;
    // An empty group means that the roster is used up. The first time, the groups start over at
    // the diagnostic size; the second time, the audit is complete.
    if (GroupNames().empty()) {
        if (cameraPass == 1) return Complete();
        group = 0;
        cameraPass = 1;
        camera->orthographicSize = DiagnosticCameraSize;
    }

    AimCamera();
    for (const std::string& name : GroupNames()) Spawn(name);
    Record("spawn");
}

void Audit::Spawn(const std::string& name) {
    const std::size_t slot = views.size();
    // The id follows from group and slot, so an operator has the same one in both camera passes.
    // In groups of 4, slot 1 of group 2 would be 90009.
    Unit unit(FirstUnitId + GroupSize * group + static_cast<int>(slot), UnitType::Hero,
              TeamSide::Team1, SimVec2{}, /*hp=*/100, /*damage=*/10, /*atkPeriod=*/30, Fix::One,
              Fix::One, Fix::One);
    unit.IsHero = true;
    unit.HeroName = name;
    UnitView& view = UnitViewFactory::Build(unit);
    views.emplace_back(view);

    auto* animation = view.Object().Find<OperadorAnimacao>();
    auto* feet = view.Object().Find<OperatorFootContact>();
    Require(animation && feet, "Operator without a rigged model: " + name);
    // From here on, the pose and the feet advance only when Step calls them, in fixed steps and
    // not with the frame rate.
    animation->SetManualEvaluation(true);
    feet->enabled = false;

    view.Teleport(SlotPosition(origin, slot, walked));
    view.RenderStep(1, StepSeconds);
}

void Audit::Step() {
    // Kept before the counters move on, since NextGroup resets them at the end of a pass.
    lastSequenceFrame = frame;
    lastSequenceGroup = group;
    ++sequenceFrames;

    const Sequence::Cue cue = Sequence::CueAt(frame);
    if (!cue.event.empty()) Record(cue.event);
    walked += Sequence::VelocityAt(frame) * StepSeconds;
    AimCamera();

    for (std::size_t slot = 0; slot < views.size(); ++slot) {
        // A dead operator's view destroys itself before the pass is over.
        UnitView* view = views[slot].Get();
        if (!view || view->Object().Destroyed()) continue;
        // The order matters: the view moves, the cue acts, the pose is evaluated, and the feet are
        // then solved against that new pose.
        view->PushSimPos(SlotPosition(origin, slot, walked));
        view->RenderStep(1, StepSeconds);
        Perform(*view, cue);
        view->Object().Find<OperadorAnimacao>()->EvaluateManual(StepSeconds);
        view->Object().Find<OperatorFootContact>()->Solve();
    }
    // Must stay last, as NextGroup replaces the views that the loop has just used.
    if (++frame == Sequence::PassFrames) NextGroup();
}

// The walks do not cancel out, so a fixed camera would soon lose the group.
void Audit::AimCamera() {
    SceneObject& eye = camera->Object();
    // Steps back along the camera's own view, so that the group stays centred whatever its angle.
    // The scale comes from orthographicSize, not from this distance.
    eye.SetPosition(SlotPosition(origin, 0, walked) + MiddleOfSlots -
                    eye.Forward() * CameraDistance);
}

void Audit::Complete() {
    Record("complete");
    CloseEvents();
    // A wrong count ends the run before the completion file is written.
    if (options.explicitDesktop && sequenceFrames != ExpectedSequenceFrames())
        return Finish("Sequence frame count differs from the declared roster.");

    WriteEvidence("sequence-complete.txt",
                  "Controlled sequence completed; visual review and actual match/device "
                  "validation remain required.");
    if (options.explicitDesktop) return Finish("");
    Log::Info(fmt::format(
        "{} complete: {} operators in player and diagnostic scales; NOT visual approval", Tag,
        names.size()));
    enabled = false;
}

int Audit::ExpectedSequenceFrames() const {
    // Rounds up, so that a last, short group counts in full: 10 names in groups of 4 make 3
    // groups. The factor 2 below stands for the two camera sizes.
    const int groups = (static_cast<int>(names.size()) + GroupSize - 1) / GroupSize;
    return 2 * Sequence::PassFrames * groups;
}

std::vector<std::string> Audit::GroupNames() const {
    const auto start = [&](int ofGroup) {
        // Clamped to the end of the roster, so the last group may be short and the one after it is
        // empty, which NextGroup takes as the end.
        return names.begin() + std::min(GroupSize * ofGroup, static_cast<int>(names.size()));
    };
    return {start(group), start(group + 1)};
}

}  // namespace kvr
