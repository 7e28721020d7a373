/*
 * Keeps a picture in memory until it is first bound, then hands it to OpenGL and lets its own copy
 * go. Setters only record what has changed; Bind, which is const and works on mutable fields, does
 * the uploading and brings mipmaps, filters and wrapping up to date.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/io/resources.h"

namespace kvr {

Texture::Texture(Image image, TextureFilter filter, TextureWrap wrap) : filter(filter), wrap(wrap) {
    SetPixels(std::move(image));
}

Texture::~Texture() {
    // A texture that was never bound has no id, and can be destroyed without a graphics context.
    if (id != 0) glDeleteTextures(1, &id);
}

const TextureRef& Texture::Load(std::string_view path) {
    static ResourceCache<Texture> cache;
    return cache.Get(path, [&]() -> TextureRef {
        auto image = ReadImage(path);
        if (!image) return nullptr;
        auto texture = std::make_shared<Texture>(std::move(*image), TextureFilter::Trilinear);
        // "ui/icons/star" gives "star". Without a slash, npos + 1 wraps to 0 and the whole path is
        // kept.
        texture->name = path.substr(path.rfind('/') + 1);
        return texture;
    });
}

std::optional<Image> Texture::ReadImage(std::string_view path) {
    const auto file = Resources::Read(path, ".png");
    return file ? DecodeImage(*file) : std::nullopt;
}

const TextureRef& Texture::White() {
    static const TextureRef white = std::make_shared<Texture>(Image(1, 1, {255, 255, 255, 255}));
    return white;
}

void Texture::SetPixels(Image image) {
    width = image.width;
    height = image.height;
    opaque = std::ranges::all_of(image.pixels, [](Color32 pixel) { return pixel.a == 255; });
    pending = std::move(image);
    samplingStale = true;
}

void Texture::Patch(int x, int y, const Image& part) {
    // Creates the texture and uploads waiting pixels first, so that there is storage to write
    // into.
    Bind(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    part.pixels.data());
    // The other pixels are no longer in memory to be checked, so the texture counts as see-through
    // from here on. With trilinear filtering the smaller mipmap levels are now out of date, and
    // the next Bind makes them again.
    opaque = false;
    samplingStale = filter == TextureFilter::Trilinear;
}

void Texture::SetWrap(TextureWrap mode) {
    // Or-ed in, so that setting an unchanged mode does not cancel an update still due.
    samplingStale |= std::exchange(wrap, mode) != mode;
}

void Texture::SetFilter(TextureFilter mode) {
    samplingStale |= std::exchange(filter, mode) != mode;
}

void Texture::Bind(int unit) const {
    if (id == 0) glGenTextures(1, &id);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
    // Comes before the sampling step, because mipmaps are generated from the uploaded pixels.
    if (!pending.pixels.empty()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pending.pixels.data());
        pending = {};
    }
    if (!std::exchange(samplingStale, false)) return;

    const bool mipmapped = filter == TextureFilter::Trilinear;
    const GLint edges = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edges);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edges);
}

}  // namespace kvr
