// The immediate-mode GUI. The whole draw function runs once for each input event and then once to
// paint; only the paint pass draws, and only the input passes report clicks.
//
// Rectangles are local to the innermost group, in units that the transform turns into pixels;
// y points down. Every pass starts with no groups, the identity, a white tint and input enabled.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/event.h"
#include "platform/gui/text.h"
#include "platform/gui/transform.h"

namespace kvr {
class Texture;
}

namespace kvr::gui {

// ---- The event of this pass

// Outside a pass, a used event.
const Event& CurrentEvent();
bool Painting();

// Hides the event from the controls that follow.
void UseEvent();

// In local units; valid in every pass.
Vec2 Pointer();

// The pointer is in the rectangle and in the clip, and no later layer shields it.
bool Hovered(const Rect& rect);

// ---- State

const Transform& GetTransform();
void SetTransform(const Transform& transform);

// Multiplies text and textures.
Color Tint();
void SetTint(Color tint);

// Off, controls take no input; nothing looks different.
bool Enabled();
void SetEnabled(bool enabled);

// Restores the transform, the tint and the enabled flag, and closes any group, scroll view or clip
// that an early return or an exception left open.
class StateScope {
public:
    StateScope();
    StateScope(const StateScope&) = delete;
    StateScope& operator=(const StateScope&) = delete;
    ~StateScope();

private:
    Transform transform;
    Color tint;
    bool enabled;
    std::size_t depth;
};

// ---- Groups, scroll views and layers

Rect ToScreen(const Rect& rect);

// The screen, and the part of it that no notch covers, in units of that many pixels.
Rect ScreenArea(float scale);
Rect SafeArea(float scale);

// In pixels. It bounds both drawing and input.
Rect Clip();
void PushClip(const Rect& rect);
void PopClip();

// Moves the origin to the rectangle's corner, and clips to it.
void BeginGroup(const Rect& rect);
void EndGroup();

class [[nodiscard]] Group {
public:
    explicit Group(const Rect& rect) { BeginGroup(rect); }

private:
    StateScope scope;
};

// A shorter movement is still a click on whatever lies in the view.
inline constexpr float DragThresholdPixels = 10;

// Of the screen's height, so that a notch moves as far whatever the transform.
inline constexpr float WheelNotch = 0.09f;

struct ScrollOptions {
    std::string_view name;
    bool followsFingers = true;  // off for a caller that scrolls by touch itself
};

// A group without bars that shows `content` moved by `position`. Returns the new position, which
// the wheel and a drag change, clamped to the content.
[[nodiscard]] Vec2 BeginScrollView(const Rect& viewport, Vec2 position, const Rect& content,
                                   const ScrollOptions& options = {});
void EndScrollView();

// Starts a new layer that shields all controls called before it: everywhere, or within the area.
// Within a layer the first control called wins an overlap.
void BlockBeneath();
void BlockBeneath(const Rect& area);

// The wheel would move a scroll view, so nothing else should answer it. Works outside a pass.
bool WheelScrollsView();

// ---- Controls. Only the text field draws anything.

struct ControlOptions {
    std::string_view name;
    std::string_view tooltip;
    bool enabled = true;  // together with Enabled()
};

// True once, when the left button that went down inside is released inside.
bool Button(const Rect& rect, const ControlOptions& options = {});

struct SliderRange {
    float min = 0;  // at the left, or the top
    float max = 100;
    float thumb = 0;  // its length along the track
};

// A press puts the middle of the thumb under the pointer, which then drags it.
float HorizontalSlider(const Rect& rect, float value, const SliderRange& range,
                       const ControlOptions& options = {});
float VerticalSlider(const Rect& rect, float value, const SliderRange& range,
                     const ControlOptions& options = {});

// One line of at most `maxLength` UTF-16 units. Returns the edited text.
[[nodiscard]] std::string TextField(const Rect& rect, std::string_view text, int maxLength,
                                    const TextStyle& style, const ControlOptions& options = {});

// The active control is the one that holds the pointer between a press and its release.
bool HasActiveControl();
void ClearActiveControl();

// Only text fields take the focus. The name is empty when none has it.
std::string_view FocusedName();
void Focus(std::string_view textFieldName);
void ClearFocus();

// ---- Drawing

// A tooltip that only repeats a text shown in full stays hidden.
void Label(const Rect& rect, std::string_view text, const TextStyle& style,
           std::string_view tooltip = {});

// Gives an area, such as an icon, a tooltip.
void Tooltip(const Rect& rect, std::string_view tooltip);
void SetTooltipFont(const Font* font);

// Notes a plate or card that a kit painted, for the tools that check a layout.
void RecordPanel(const Rect& rect);

// Snapped to whole pixels, and never thinner than one.
void Fill(const Rect& rect, Color color);
void Line(Vec2 from, Vec2 to, float thickness, Color color);

// A null texture draws nothing. Texture coordinates count v from the picture's bottom, and a
// negative extent flips it.
void DrawTexture(const Rect& rect, const Texture* texture, Color tint = Color::White());
void DrawTexturePart(const Rect& rect, const Texture* texture, const Rect& uv,
                     Color tint = Color::White());
void DrawTextureFitted(const Rect& rect, const Texture* texture, Color tint = Color::White());

// The largest rectangle of that shape inside the area, centred.
Rect FitInside(const Rect& area, Vec2 shape);

}  // namespace kvr::gui
