// Animates a rigged model: idle and walk by its speed, gestures over them, and the death.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "client/presentation/units/unit_animator.h"
#include "platform/animation/skeleton_animator.h"

namespace kvr {

// A missing clip is logged and nothing throws: without idle or walk the model stays inert.
class OperadorAnimacao final : public UnitAnimator {
public:
    static constexpr std::string_view NomeIdle = "Idle_02";
    static constexpr std::string_view NomeAndar = "Walking";
    static constexpr std::string_view NomeMorte = "Shot_in_the_Back_and_Fall";

    struct Weights {
        float walk = 0;
        float current = 0;
        float previous = 0;
    };

    // A clip named "A|B" answers to both names. The model's own clips win over the shared ones.
    void Configure(SceneObject& visual, std::span<const ClipRef> clips,
                   std::span<const ClipRef> operatorClips = {});

    void PlayAttackGesture(AttackGesture gesture) override;
    void PlayDeath() override;
    float DeathSettleTime() const override;

    // The clip that dominates the pose.
    std::string_view ActiveClip() const;
    double ActiveClipTime() const;
    Weights BlendWeights() const;

    // When manual, only EvaluateManual moves the model.
    void SetManualEvaluation(bool manual);
    void EvaluateManual(float dt);

    void Update() override;
    void LateUpdate() override;

private:
    struct Gesture {
        std::string_view name;  // empty while none runs
        bool automatic = false;
        float time = 0;
        float usefulDuration = 0;  // the clip's length at its speed
        float duration = 0;        // with the fade-out
    };

    void BuildLibrary(std::span<const ClipRef> clips, std::span<const ClipRef> operatorClips);
    ClipRef Clip(std::string_view name) const;
    void LogMissing(std::string_view what) const;

    bool Admits(std::string_view name, bool automatic) const;
    void Step(float dt);
    void StepGesture(float dt);
    void WrapLoops();

    Handle<SkeletonAnimator> skeleton;  // empty until configured
    std::string unidade = "<sem nome>";
    bool brecha = false;
    std::map<std::string, ClipRef, std::less<>> mapa;

    Gesture gesto;
    float pesoAnterior = 0;  // of the replaced gesture, at that moment
    bool morrendo = false;
};

}  // namespace kvr
