// The GUI's share of a frame, for the frame loop.
#pragma once

#include <functional>
#include <span>

#include "platform/app/input.h"

namespace kvr::gui {

// Runs `draw` once for each event that a control could want, then once to paint.
void RunPasses(std::span<const InputEvent> events, const std::function<void()>& draw);

// Forgets the pointer, the focus and the last frame, and switches the painter back on.
void Reset();

}  // namespace kvr::gui
