// The scene's shader programs, each compiled for just what it has to do: in software every
// instruction is paid for at every pixel. Internal to the renderer.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/frame_view.h"
#include "platform/render/gl_program.h"

namespace kvr {

class ScenePrograms {
public:
    static constexpr int VeilUnit = 9;
    static constexpr int ShadowUnit = 10;
    static constexpr int SpotShadowUnit = 11;

    // The view must outlive the picture's calls.
    void BeginPicture(const FrameView& view, const Camera& camera);

    // Selects the surface's program and binds its textures.
    void Use(const Surface& surface);
    void UseForShadows(const Mat4& lightProjection);
    void UseForLampPools();
    void UseForSky(const Texture& sky);

private:
    struct Variant {
        std::unique_ptr<GlProgram> program;
        int picture = 0;  // the last one that it was given the uniforms of
    };

    const GlProgram& Select(const std::string& shader, const std::string& defines);
    void SetPictureUniforms(const GlProgram& program) const;
    void SetLamps(const GlProgram& program) const;

    std::map<std::string, Variant> variants;
    const FrameView* view = nullptr;
    Mat4 viewProjection{1};
    int picture = 0;
};

}  // namespace kvr
