#pragma once

#include "platform/core/ClassBase.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

// Places the children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    ENGINE_CLASS(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Engine
