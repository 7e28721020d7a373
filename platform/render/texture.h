// An RGBA picture for drawing. It reaches the graphics device when it is first bound, so it can be
// made without a window.
#pragma once

#include <memory>
#include <string>

#include "platform/io/image.h"

namespace kvr {

enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Bilinear, Trilinear };

class Texture;
using TextureRef = std::shared_ptr<Texture>;

class Texture {
public:
    explicit Texture(Image image, TextureFilter filter = TextureFilter::Bilinear,
                     TextureWrap wrap = TextureWrap::Clamp);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // A packaged PNG, trilinear and clamped at first; null when it is missing. Cached.
    static const TextureRef& Load(std::string_view path);
    static const TextureRef& White();

    // The pixels of a packaged PNG, read anew: a texture does not keep its own.
    static std::optional<Image> ReadImage(std::string_view path);

    // The last segment of the path that it was loaded from.
    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }

    // No pixel lets anything show through.
    bool Opaque() const { return opaque; }

    void SetPixels(Image image);
    // Replaces the pixels from that column and row on. Needs the window, and binds it to unit 0.
    void Patch(int x, int y, const Image& part);
    void SetWrap(TextureWrap mode);
    void SetFilter(TextureFilter mode);

    // Leaves that texture unit active.
    void Bind(int unit) const;

private:
    std::string name;
    int width = 0;
    int height = 0;
    bool opaque = false;
    TextureFilter filter;
    TextureWrap wrap;

    mutable unsigned id = 0;
    mutable Image pending;
    mutable bool samplingStale = true;
};

}  // namespace kvr
