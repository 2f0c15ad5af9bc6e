#pragma once

namespace Engine {

class RectTransform;

// The sizes a rectangle asks for, from the layout elements on its object: of
// the enabled elements with the highest priority that have an opinion (not
// negative), the largest value; 0 when none has one. Axis 0 is x, 1 is y.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    // Sets the rectangle's size on the axis, keeping its anchors (and pivot).
    static void SetSizeWithCurrentAnchors(RectTransform& rect, int axis, float size);
};

}  // namespace Engine
