// The reference screens of the gallery.
#pragma once

namespace kvr {

// Builds the screens "controls", "panels" and "plates", and their controller. The gallery runs in
// place of the game, whose own interface would cover it.
void OpenGalleryScene();

}  // namespace kvr
