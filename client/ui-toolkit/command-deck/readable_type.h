// The least that a text may be on screen, and the least that a view may scroll it by: the measures
// that the screens are designed to and that the layout checks hold them to.
#pragma once

namespace kvr {

// No text of the match overlays is drawn smaller, in overlay units.
inline constexpr int SmallestOverlayType = 6;

// The smaller of the smallest types of the match overlays and of the command deck, each drawn in
// the smallest window the game supports, in pixels, times the factor of the interface size, which
// the player chooses for smaller or larger text. A larger window draws the same types larger, so
// no window draws a text smaller.
float SmallestTextPixels(float interfaceFactor);

// A line of text takes half as much again as its type's size.
inline constexpr float LineSpacing = 1.5f;

// Nobody scrolls to read less than a line more: a view that hides so little of a text of that size
// is a box too small for it.
constexpr bool LessThanALine(float length, float typeSize) {
    return length < LineSpacing * typeSize;
}

}  // namespace kvr
