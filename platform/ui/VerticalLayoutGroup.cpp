/*
 * Forwards each layout pass to the shared base with its axis, 0 for horizontal and 1 for vertical;
 * only the horizontal input pass runs the base class's own version first.
 */
#include "platform/ui/VerticalLayoutGroup.h"

namespace Engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }

void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }

void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace Engine
