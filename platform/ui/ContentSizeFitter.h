#pragma once

#include <string_view>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/ILayoutSelfController.h"

namespace Engine {

class RectTransform;

// Sizes its own rectangle, per axis, to the minimum or preferred size its
// layout elements report (usually a layout group on the same object).
class ContentSizeFitter final : public Component, public ILayoutSelfController {
public:
    ENGINE_CLASS(ContentSizeFitter, Component)
    enum class FitMode : int {
        Unconstrained = 0,
        MinSize = 1,
        PreferredSize = 2,
    };
    static std::string_view FitModeName(FitMode mode);
    static bool TryParseFitMode(std::string_view name, FitMode& mode);

    void ReadFields(FieldReader& fields) override;

    FitMode GetHorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode GetVerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // The engine does not report size changes; whoever resizes calls it.
    void OnRectTransformDimensionsChange() { SetDirty(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    DrivenRectTransformTracker _tracker;
};

}  // namespace Engine
