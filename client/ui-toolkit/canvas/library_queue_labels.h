// Translates the Portuguese labels of the canvas windows, and the profile's error sentences, which
// it knows by their exact text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/graphics.h"

namespace kvr {

class LibraryQueueLabels {
public:
    // The text key of a known label or sentence, in either language.
    static std::optional<std::string_view> ResolveKey(std::string_view value);
    // Any other text is returned unchanged.
    static std::string Translate(std::string_view value);

    // Binds every known label under the root, then applies.
    void Capture(canvas::Node& root);
    // Writes the bound labels in the current language.
    void Apply() const;

private:
    struct Binding {
        Handle<canvas::Text> label;
        std::string_view key;
    };

    std::vector<Binding> bindings;
};

}  // namespace kvr
