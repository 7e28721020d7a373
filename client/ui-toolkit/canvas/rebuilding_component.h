// The base of the canvas components that lay out or dress their node anew whenever it is resized.
#pragma once

#include <utility>

#include "platform/canvas/node.h"

namespace kvr {

class RebuildingComponent : public canvas::Component {
public:
    // Does nothing from within a rebuild, which may well resize the node.
    void RebuildNow() {
        if (std::exchange(rebuilding, true)) return;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } const done{rebuilding};
        Rebuild();
    }

    void OnEnable() override { RebuildNow(); }
    void OnResize() override { RebuildNow(); }

protected:
    virtual void Rebuild() = 0;

private:
    bool rebuilding = false;
};

}  // namespace kvr
