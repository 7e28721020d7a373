// The tree of the library's screen, with the queue window nested in it.
#pragma once

#include "platform/canvas/node.h"

namespace kvr {

// Hidden, in Portuguese, and not yet laid out: the windows' controllers and surfaces do the rest.
canvas::Node& BuildLibraryScreen();

// For the controllers, which cannot work without their parts. Raises StateError for a missing one.
canvas::Node& RequirePart(canvas::Node& root, std::string_view name);

template <class T>
void FindPart(Handle<T>& part, canvas::Node& root, std::string_view name) {
    part = RequirePart(root, name).Get<T>();
}

}  // namespace kvr
