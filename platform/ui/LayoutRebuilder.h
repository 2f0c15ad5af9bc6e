#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace Engine {

class RectTransform;

// Runs the layout passes over a tree of rectangles: the horizontal
// calculation (children first), the horizontal placement (parents first,
// self-sizing controllers before the others of an object), then the same
// vertically. Marked roots are rebuilt once per frame after LateUpdate
// (InstallUiEvents), shallowest first.
//
// Static: the marked roots of the process, emptied by Reset.
class LayoutRebuilder {
public:
    // Rebuilds the tree under the rectangle now.
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Marks the topmost rectangle of the chain of active layout groups above
    // it (itself when its parent has none, and then only when it has a layout
    // controller). A mark made during a rebuild waits for the next one.
    static void MarkLayoutForRebuild(RectTransform& rect);
    static bool IsRebuildingLayout() { return _rebuilding; }
    static bool IsMarked(const RectTransform& rect);

    // The frame hook's work: rebuild every marked root.
    static void RebuildMarked();
    static void Reset();

private:
    static void Rebuild(RectTransform& root);

    static inline bool _rebuilding = false;
    static inline std::vector<Ref<RectTransform>> _marked;
    static inline std::vector<Ref<RectTransform>> _markedDuringRebuild;
};

}  // namespace Engine
