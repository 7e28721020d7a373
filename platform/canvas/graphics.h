// What a node can show: a colour, a sprite, a texture or a text.
#pragma once

#include <string>

#include "platform/canvas/node.h"
#include "platform/gui/text.h"

namespace kvr {
class Texture;
}

namespace kvr::canvas {

// A whole packaged picture. An empty one stands for none.
struct Sprite {
    const Texture* texture = nullptr;
    bool seamless = false;  // copies of it join without a border

    // Empty when the resource is missing.
    static Sprite Load(std::string_view path);

    Vec2 Size() const;  // in its own pixels
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

// One for each node at most.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool pointerTarget = true;  // the whole rectangle, however transparent

    // As of the last frame or Stage::Refresh. The depth is its place in its layer's drawing order,
    // and -1 before it is first shown; a culled graphic is clipped away or fully faded.
    int Depth() const { return depth; }
    bool Culled() const { return culled; }

    void Paint() final;

protected:
    virtual void Draw(const Rect& rect) const = 0;

private:
    friend class Stage;

    int depth = -1;
    bool culled = false;
};

// Without a sprite, a flat colour.
class Image final : public Graphic {
public:
    enum class Mode { Simple, KeepAspect, Tiled };

    explicit Image(Color fill = Color::White()) { color = fill; }

    Sprite sprite;
    Mode mode = Mode::Simple;
    float tileScale = 1;  // canvas units for each pixel of a tile

    void Show(const Sprite& picture, Color tint, Mode how = Mode::Simple);

private:
    void Draw(const Rect& rect) const override;
    void DrawTiles(const Rect& rect) const;
};

class RawImage final : public Graphic {
public:
    const Texture* texture = nullptr;

private:
    void Draw(const Rect& rect) const override;
};

class Text final : public Graphic {
public:
    explicit Text(std::string text = "", const gui::TextStyle& style = {});

    std::string text;
    gui::TextStyle style;  // the graphic's colour replaces its own
    // Shortens, with the whole in a tooltip, a single line that is too wide, or wrapped lines
    // too many for the height.
    bool ellipsis = false;

    // Measured when asked, so they hold at once after any change.
    float PreferredWidth() const;
    float PreferredHeight() const;

    gui::TextStyle Ink() const;

private:
    void Draw(const Rect& rect) const override;
};

}  // namespace kvr::canvas
