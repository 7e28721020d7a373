// All the retained trees of the process: it draws them beneath the immediate-mode GUI, and gives
// them the input that the GUI leaves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics.h"

namespace kvr::canvas {

// A graphic on show, and the canvas that starts its layer.
struct Hit {
    Graphic* graphic = nullptr;
    Canvas* layer = nullptr;
};

class Stage {
public:
    // An active root. It shows once it has a Canvas.
    static Node& Create(std::string name);

    // Oldest first.
    static std::vector<Node*> Roots();

    // Inactive ones included.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (Node* root : Roots()) {
            for (T* found : root->FindAll<T>()) all.push_back(found);
        }
        return all;
    }

    // Runs the after-update hooks now, and brings every graphic's depth and culling up to date.
    static void Refresh();

    // The pointer targets at that pixel, counted from the top left; the topmost comes first.
    static std::vector<Hit> HitTest(Vec2 pixel);

    // The node itself or its nearest ancestor that listens to the pointer; null when none does.
    static Node* ListenerOf(Node* node);
    static void Dispatch(Node& node, const PointerEvent& event);

    // Null selects nothing.
    static void Select(Node* node);

    // For the frame loop: first in the GUI's paint pass, and last in each of its input passes.
    static void Paint();
    static void TakeInput();
    static void FreeDestroyed();

    // Frees everything.
    static void Reset();

private:
    friend class Node;

    struct Survey;

    static std::vector<std::unique_ptr<Node>>& RootList();
    static void FreeLater(std::unique_ptr<Node> node);
    static void FollowHover();
    static void ResetPointer();
};

}  // namespace kvr::canvas
