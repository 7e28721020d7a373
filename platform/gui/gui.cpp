/*
 * Keeps the state of the running pass: transform, tint, enabled flag, layer and a stack of
 * regions, each with an origin and a clip. Local rectangles become pixels through ToScreen, and
 * Pointer goes the other way. Groups and clips push a changed copy of the innermost region, and
 * StateScope winds the stack back to the depth it found. Hit tests also read the last painted
 * frame.
 */
#include "platform/gui/gui.h"

#include "platform/app/screen.h"
#include "platform/gui/context.h"

namespace kvr::gui {
namespace {

Pass& ThePass() {
    return TheContext().pass;
}

void AddBlocker(const Rect& pixels) {
    // Layers count in every pass, so that an input pass can compare its numbers with the areas
    // that the last paint pass recorded.
    ++ThePass().layer;
    if (!Painting()) return;
    ThePass().record.blockers.push_back(pixels);
}

}  // namespace

Context& TheContext() {
    static Context context;
    return context;
}

int NextOrder() {
    return ThePass().drawn++;
}

void RecordPanel(const Rect& rect) {
    if (!Painting()) return;
    Pass& pass = ThePass();
    pass.record.panels.push_back({.rect = ToScreen(rect),
                                  .clip = Clip(),
                                  .layer = pass.layer,
                                  .scrollView = pass.regions.back().scrollView,
                                  .order = NextOrder()});
}

const FrameRecord& LastFrame() {
    return TheContext().lastFrame;
}

const Event& CurrentEvent() {
    return ThePass().event;
}

bool Painting() {
    return CurrentEvent().rawKind == EventKind::Paint;
}

void UseEvent() {
    // Only the kind changes; rawKind keeps what the pass began with.
    if (!Painting()) ThePass().event.kind = EventKind::Used;
}

Vec2 Pointer() {
    return GetTransform().Unapply(TheContext().pointer) - ThePass().regions.back().origin;
}

bool Hovered(const Rect& rect) {
    // The later layers have not run yet, so the last frame tells where they are.
    const Vec2 pixel = TheContext().pointer;
    return rect.Contains(Pointer()) && Clip().Contains(pixel) &&
           !LastFrame().Blocked(ThePass().layer, pixel);
}

const Transform& GetTransform() {
    return ThePass().transform;
}

void SetTransform(const Transform& transform) {
    ThePass().transform = transform;
}

Color Tint() {
    return ThePass().tint;
}

void SetTint(Color tint) {
    ThePass().tint = tint;
}

bool Enabled() {
    return ThePass().enabled;
}

void SetEnabled(bool enabled) {
    ThePass().enabled = enabled;
}

StateScope::StateScope()
    : transform(GetTransform()),
      tint(Tint()),
      enabled(Enabled()),
      depth(ThePass().regions.size()) {}

StateScope::~StateScope() {
    SetTransform(transform);
    SetTint(tint);
    SetEnabled(enabled);
    while (ThePass().regions.size() > depth) PopClip();
}

Rect ToScreen(const Rect& rect) {
    const Vec2 origin = ThePass().regions.back().origin;
    return GetTransform().Apply(rect.Moved(origin.x, origin.y));
}

Rect ScreenArea(float scale) {
    return {0, 0, Screen::Width() / scale, Screen::Height() / scale};
}

Rect SafeArea(float scale) {
    const Rect safe = Screen::SafeArea();
    // The safe area counts from the bottom: on a screen 1000 high, y 40 and height 900 leave 60 at
    // the top.
    const float top = Screen::Height() - (safe.y + safe.height);
    return {safe.x / scale, top / scale, safe.width / scale, safe.height / scale};
}

Rect Clip() {
    return ThePass().regions.back().clip;
}

void PushClip(const Rect& rect) {
    Region region = ThePass().regions.back();
    region.clip = rect.Empty() ? Rect() : region.clip.Intersection(ToScreen(rect));
    ThePass().regions.push_back(region);
}

void PopClip() {
    // The first region covers the whole screen and stays, so regions.back() is valid even after
    // one pop too many.
    if (ThePass().regions.size() > 1) ThePass().regions.pop_back();
}

void BeginGroup(const Rect& rect) {
    PushClip(rect);
    // The clip comes first, as PushClip measures the rectangle from the parent's origin. A group
    // at x 10 inside one at x 100 then starts at 110.
    ThePass().regions.back().origin += rect.Position();
}

void EndGroup() {
    PopClip();
}

void BlockBeneath() {
    AddBlocker(ThePass().regions.front().clip);
}

void BlockBeneath(const Rect& area) {
    AddBlocker(ToScreen(area).Intersection(Clip()));
}

}  // namespace kvr::gui
