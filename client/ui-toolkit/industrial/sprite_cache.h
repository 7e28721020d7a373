// Pictures made for one size on the screen, and kept while that size is in use.
#pragma once

#include <array>
#include <map>

#include "platform/gui/painter.h"
#include "platform/render/texture.h"

namespace kvr {

class SpriteCache {
public:
    using Key = std::array<int, 3>;

    // Only while painting. `paint` returns the Image.
    template <class Paint>
    const Texture& Get(const Key& key, Paint paint) {
        if (const auto found = sprites.find(key); found != sprites.end()) return found->second;

        // Resizing the window leaves a trail of sizes that are never asked for again.
        if (sprites.size() >= Limit) {
            gui::Painter::Use({});
            sprites.clear();
        }
        return sprites.try_emplace(key, paint()).first->second;
    }

    void Clear() { sprites.clear(); }

private:
    static constexpr std::size_t Limit = 256;

    std::map<Key, Texture> sprites;
};

}  // namespace kvr
