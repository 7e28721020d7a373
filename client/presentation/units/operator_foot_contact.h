// Keeps a rigged model's feet on the ground: after each pose it measures the soles and bends the
// legs until the lower one touches.
#pragma once

#include <vector>

#include "client/presentation/units/operador_animacao.h"
#include "client/presentation/units/operator_rig.h"

namespace kvr {

class OperatorFootContact final : public Component {
public:
    // Above the floor, in world units; infinite for a side without support vertices.
    struct Soles {
        float left;
        float right;
    };

    // Throws when the profile has no support vertex or names a bone that the model lacks.
    void Configure(SceneObject& floor, SkeletonAnimator& animator, OperadorAnimacao& actor,
                   const OperatorRigProfile& profile, float worldHeight);

    float Height() const { return height; }
    Soles SoleHeights() const;

    // Leaves alone the clips that move the whole body, and gaps too large to be a mere misfit.
    void Solve();

    void LateUpdate() override;

private:
    struct Influence {
        std::size_t bone;
        Vec3 point;
        float weight;
    };

    struct Sample {
        bool left;
        std::vector<Influence> influences;
    };

    std::size_t BoneIndex(const std::string& name);
    void SolveLeg(bool left, float delta);

    Handle<SceneObject> floor;
    Handle<OperadorAnimacao> actor;
    Handle<SkeletonAnimator> animator;
    std::vector<Handle<SceneObject>> bones;
    std::vector<Sample> points;
    float height = 0;
};

}  // namespace kvr
