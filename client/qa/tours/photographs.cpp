// The harness's two kinds of picture, and the check of what they hold.

#include <algorithm>

#include <fmt/core.h>

#include "base/error.h"
#include "client/qa/tours/auto_captura.h"
#include "platform/app/app.h"
#include "platform/app/log.h"
#include "platform/app/screen.h"
#include "platform/io/files.h"
#include "platform/io/image.h"
#include "platform/render/camera.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

// Both limits count frames, not seconds: the first for the file to appear, the second for it to
// hold a visible picture.
constexpr int MaxFramesUntilWritten = 240;
constexpr int MaxVisibilityAttempts = 60;

constexpr ImageSize CameraShot{1920, 1080};

constexpr std::size_t MinFileBytes = 1024;
constexpr ImageSize MinPicture{320, 180};
constexpr std::size_t SampledPixels = 2048;
constexpr int VisibleChannel = 32;

// An unreadable file counts as no picture yet, so Foto can try again on a later frame instead of
// ending with an exception.
std::optional<Bytes> ReadIfPossible(const std::string& file) {
    try {
        return ReadFile(file);
    } catch (const IoError&) {
        return std::nullopt;
    }
}

}  // namespace

// Goes from the cheapest test to the dearest: file size, decoding, dimensions, then pixels.
// Failing one of them returns false, without saying which.
bool AutoCaptura::ImagemVisivel(const std::string& arquivo) {
    const std::optional<Bytes> bytes = ReadIfPossible(arquivo);
    if (!bytes || bytes->size() < MinFileBytes) return false;
    const std::optional<Image> image = DecodeImage(*bytes);
    if (!image || image->width < MinPicture.width || image->height < MinPicture.height) {
        return false;
    }

    // Spreads the samples over the whole picture: 1920 x 1080 has 2073600 pixels, so it looks at
    // every 1012th. The step must stay at least 1 or the loop would not move.
    const std::size_t step = std::max<std::size_t>(1, image->pixels.size() / SampledPixels);
    for (std::size_t i = 0; i < image->pixels.size(); i += step) {
        const Color32 pixel = image->pixels[i];
        // One sampled pixel with a channel at 32 or more is enough, whatever its colour; a picture
        // whose samples are all darker fails.
        if (std::max({pixel.r, pixel.g, pixel.b}) >= VisibleChannel) return true;
    }
    return false;
}

std::string AutoCaptura::QaShot(std::string_view subject) {
    return fmt::format("qa-{}-{}", subject, Proporcao);
}

std::string AutoCaptura::ShotFile(std::string_view nome) const {
    return fmt::format("{}/{}.png", pasta, nome);
}

// Takes the name by value, because it is used after suspensions that a caller's string might not
// outlive.
Routine AutoCaptura::Foto(std::string nome) {
    const std::string file = ShotFile(nome);
    // Without this a picture from an earlier run would end both waits below at once and pass for
    // the new one.
    RemoveFile(file);

    App::SetPictureDrawing(true);
    co_await EndOfFrame();
    Screen::CaptureNextFrame(file);  // this frame, which is painted but not yet shown
    if (driver) {
        Log::Info(
            fmt::format("[captura] {} tela={}", nome, driver->UltimaSuperficieRenderizadaParaQA()));
    }
    // Drawing was switched on for this one picture; a headless run goes back to doing without it.
    App::SetPictureDrawing(!Screen::IsHeadless());

    for (int frame = 0; frame < MaxFramesUntilWritten && !FileExists(file); ++frame) {
        co_await EndOfFrame();
    }
    // The file can exist before it is fully written, so it is read again on later frames. The 60th
    // failed look, after 59 waits, is final.
    for (int attempt = 1; !ImagemVisivel(file); ++attempt) {
        if (attempt == MaxVisibilityAttempts) {
            co_return Fail(fmt::format(
                "[captura] {} FALHOU: PNG ausente, incompleto ou sem imagem visível.", nome));
        }
        co_await EndOfFrame();
    }
    Log::Info(fmt::format("[captura] {} ok", nome));
}

Routine AutoCaptura::FotoApos(double segundos, std::string nome) {
    co_await RealSeconds(segundos);
    co_await Foto(std::move(nome));
}

Routine AutoCaptura::FotoDaCamera(std::string nome) {
    co_await EndOfFrame();
    const std::string file = ShotFile(nome);
    RemoveFile(file);

    const Camera* camera = Camera::Main();
    if (!camera) camera = Scene::Find<Camera>();
    if (!camera) co_return Fail(fmt::format("[captura] {} FALHOU: câmera ausente.", nome));

    // Saved before the next line runs, so one check is enough, unlike in Foto. The size is fixed
    // and doesn't follow the window.
    SavePng(SceneRenderer::RenderToImage(*camera, CameraShot.width, CameraShot.height), file);
    Check(ImagemVisivel(file), fmt::format("[captura] {} ok (câmera 3D)", nome),
          fmt::format(
              "[captura] {} FALHOU: render técnico ausente, incompleto ou sem imagem visível.",
              nome));
}

}  // namespace kvr
