/*
 * Turns what a camera sees into pixels, over the window or in an image of its own. Both ways go
 * through one long-lived Painter, whose Paint works out the view, fills the draw list, uploads the
 * streamed geometry, draws the shadow maps and then calls back to have the picture's target bound
 * before the scene is painted. Depth mask, blending and winding are GL state that one pass leaves
 * behind for the next, so the order of the calls matters. The painter also keeps the counts that
 * Stats returns, replaced with each picture.
 */
#include "platform/render/scene_renderer.h"

#include <GLES3/gl3.h>

#include "base/error.h"
#include "base/scope_exit.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/app/window.h"
#include "platform/render/draw_list.h"
#include "platform/render/scene_programs.h"
#include "platform/render/static_geometry.h"

namespace kvr {
namespace {

constexpr int Samples = 4;
constexpr int SoftwareShadowTexels = 1024;
// Used for window frames on a graphics device, and for images whichever way OpenGL runs.
constexpr int FineShadowTexels = 2048;
constexpr int SpotShadowTexels = 256;

void Toggle(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// Draws pictures: the shadow maps first, then whichever target the caller binds.
class Painter {
public:
    template <class BindTarget>
    void Paint(const Camera& camera, float aspect, int shadowTexels, BindTarget bindTarget) {
        const Stopwatch preparing;
        const FrameView view(camera, aspect, shadowTexels);
        list.Build(view);
        // Assigning the whole struct also sets the counts back to zero, so it has to come before
        // the first draw.
        stats = {.prepareMilliseconds = preparing.Milliseconds()};

        // Runs however Paint is left, even by an exception. The scissor test goes off next because
        // glClear obeys it, and a leftover rectangle would leave part of a target uncleared.
        const ScopeExit restore(LeaveState);
        glDisable(GL_SCISSOR_TEST);
        glDepthFunc(GL_LEQUAL);
        stream.Upload(list.geometry, GlGeometry::Use::Once);
        programs.BeginPicture(view, camera);
        if (view.HasShadows()) {
            PaintShadows(sunShadows, shadowTexels, view.shadowProjection);
            sunShadows.BindAsTexture(ScenePrograms::ShadowUnit);
        }
        if (view.spotShadow) {
            PaintShadows(spotShadows, SpotShadowTexels, view.spotShadow->projection);
            spotShadows.BindAsTexture(ScenePrograms::SpotShadowUnit);
        }
        // Painting a shadow map binds that map as the target, so the picture's own target can be
        // bound only now.
        bindTarget();
        PaintScene(camera, view);
    }

    RenderStats stats;
    GlTarget antialiased;
    GlTarget plain;

private:
    // As the GUI expects to find it.
    static void LeaveState() {
        for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(feature);
        glDepthMask(GL_TRUE);
        glDepthRangef(0, 1);
        glBindVertexArray(0);
        glActiveTexture(GL_TEXTURE0);
    }

    // The depth mask follows blending: a blended surface is tested against the depth buffer but
    // leaves no depth, so it does not hide what is drawn after it.
    static void Apply(const Surface& surface) {
        Toggle(GL_CULL_FACE, !surface.twoSided);
        Toggle(GL_BLEND, surface.blended);
        Toggle(GL_DEPTH_TEST, surface.depthTest);
        glDepthMask(!surface.blended);
    }

    void PaintShadows(GlShadowMap& map, int texels, const Mat4& lightProjection) {
        map.BindAsTarget(texels);
        // glClear leaves depth alone while the mask is off, and the last surface drawn may have
        // been a blended one.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glFrontFace(GL_CW);
        programs.UseForShadows(lightProjection);
        for (const std::vector<DrawCall>* calls : {&list.moving, &list.scenery}) {
            for (const DrawCall& call : *calls) {
                if (call.surface.castShadows) Draw(call);
            }
        }
    }

    void PaintScene(const Camera& camera, const FrameView& view) {
        glDepthMask(GL_TRUE);
        glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // A mirrored picture reverses the winding of each triangle, so the front face is swapped
        // too; otherwise culling would remove the visible sides.
        glFrontFace(camera.mirrored ? GL_CCW : GL_CW);
        // Moving things win over scenery at nearly the same depth, such as feet on the ground. A
        // clearance of 0.05 between clip planes 100 apart gives 0.0005: depth d is stored as
        // 0.9995 d for moving things and as 0.0005 + 0.9995 d for scenery, a constant lead. The
        // second range stays set for the sky, the lamp pools and the overlaid calls.
        const float clearance = camera.footClearance / (camera.farClip - camera.nearClip);
        glDepthRangef(0, 1 - clearance);
        PaintCalls(list.moving);
        glDepthRangef(clearance, 1);
        PaintCalls(list.scenery);
        if (const TextureRef& sky = Atmosphere::Current().sky) PaintSky(*sky);
        if (!view.lamps.empty()) PaintLampPools(static_cast<int>(view.lamps.size()));
        // Set after the lamp pools, which use a blend of their own. Alpha has separate factors so
        // that an opaque target stays opaque: a source alpha of 0.5 over 1 gives 0.5 + 1 * 0.5 =
        // 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        PaintCalls(list.overlaid);
    }

    // Selects a program only where the surface changes, so runs of equal surfaces in the list are
    // cheap. The memory starts empty in each call, since the sky and lamp passes select other
    // programs in between.
    void PaintCalls(const std::vector<DrawCall>& calls) {
        const Surface* inUse = nullptr;
        for (const DrawCall& call : calls) {
            if (!inUse || *inUse != call.surface) programs.Use(*(inUse = &call.surface));
            Draw(call);
        }
    }

    // One triangle over the whole far plane, so that it is shaded only where nothing else is.
    void PaintSky(const Texture& sky) {
        Apply({.twoSided = true});
        programs.UseForSky(sky);
        DrawGenerated(3);
    }

    // Two triangles for each lamp, all in one draw call: 5 lamps make 30 vertices. With this
    // blend, a light of 0.5 over ground of 0.8 gives 0.5 * (1 - 0.8) + 0.8 = 0.9, where plain
    // adding would pass 1.
    void PaintLampPools(int lamps) {
        Apply({.blended = true, .twoSided = true});
        // Each adds less as the ground nears white, so that a crowd of lamps cannot burn it out.
        glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE);
        programs.UseForLampPools();
        DrawGenerated(6 * lamps);
    }

    // For the shaders that make up their own vertices.
    void DrawGenerated(int vertices) {
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, vertices);
        Count(static_cast<std::uint32_t>(vertices));
    }

    // The caller must have selected the program. A call without a source has its indices in the
    // geometry streamed for this picture.
    void Draw(const DrawCall& call) {
        Apply(call.surface);
        (call.source ? call.source->Buffers() : stream).Draw(call.firstIndex, call.indexCount);
        Count(call.indexCount);
    }

    void Count(std::uint32_t indices) {
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(indices / 3);
    }

    DrawList list;
    GlGeometry stream;
    GlShadowMap sunShadows;
    GlShadowMap spotShadows;
    ScenePrograms programs;
};

// Lasts as long as the graphics context: to the end of the process.
Painter& ThePainter() {
    static Painter& painter = *new Painter;
    return painter;
}

// At a scale of 0.25 a side of 1 pixel would round to 0, so the result is held at 1 or more.
int Scaled(int pixels) {
    return std::max(RoundToInt(static_cast<float>(pixels) * Screen::RenderScale()), 1);
}

}  // namespace

void SceneRenderer::DrawFrame() {
    Painter& painter = ThePainter();
    painter.stats = {};
    const Camera* camera = Camera::Main();
    if (!camera || !camera->drawsFrame) return;

    const ScopeExit rebind(Screen::BindAsTarget);
    const bool software = Screen::IsSoftwareRendered();
    const int width = Scaled(Screen::Width());
    const int height = Scaled(Screen::Height());
    // Software rendering at full size can draw straight to the screen and spare the copy.
    const bool direct = software && width == Screen::Width() && height == Screen::Height();
    const int shadowTexels = software ? SoftwareShadowTexels : FineShadowTexels;
    painter.Paint(*camera, camera->Aspect(), shadowTexels, [&] {
        if (direct) {
            Screen::BindAsTarget();
        } else if (software) {
            painter.plain.Bind(width, height);
        } else {
            painter.antialiased.Bind(width, height, Samples);
        }
    });
    if (direct) return;
    if (!software) {
        // Two steps, since OpenGL ES resolves multisampled pixels only between areas of equal
        // size: first to a plain target of the same size, then to the screen at its own size.
        painter.plain.Bind(width, height);
        painter.antialiased.CopyToBound(width, height);
    }
    Screen::BindAsTarget();
    painter.plain.CopyToBound(Screen::Width(), Screen::Height());
}

Image SceneRenderer::RenderToImage(const Camera& camera, int width, int height) {
    if (!window::IsOpen()) throw StateError("Não há janela em que desenhar.");
    if (width <= 0 || height <= 0) throw ArgumentError("Tamanho de imagem inválido.");
    // Declared before the two targets, so it runs after they are destroyed and leaves the screen
    // bound.
    const ScopeExit rebind(Screen::BindAsTarget);
    GlTarget antialiased;
    GlTarget plain;
    ThePainter().Paint(camera, static_cast<float>(width) / static_cast<float>(height),
                       FineShadowTexels, [&] { antialiased.Bind(width, height, Samples); });
    plain.Bind(width, height);
    antialiased.CopyToBound(width, height);

    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.MakeOpaque();
    return image;
}

RenderStats SceneRenderer::Stats() {
    return ThePainter().stats;
}

}  // namespace kvr
