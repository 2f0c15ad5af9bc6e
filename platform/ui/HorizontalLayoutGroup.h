#pragma once

#include "platform/core/ClassBase.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

// Places the children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    ENGINE_CLASS(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Engine
