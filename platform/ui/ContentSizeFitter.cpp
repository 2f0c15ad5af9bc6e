/*
 * Sizes a rectangle in two passes, horizontal then vertical, each choosing the axis's fit mode,
 * recording the driven property and writing the size. Changing a mode does not resize at once: it
 * marks the rectangle for a layout rebuild.
 */
#include "platform/ui/ContentSizeFitter.h"

#include <array>
#include <string>

#include "platform/core/FieldReader.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

namespace {
// Indexed by the FitMode value, so the order must match the enum: entry 1 is MinSize.
constexpr std::array<std::string_view, 3> FitModeNames{"Unconstrained", "MinSize", "PreferredSize"};
}

std::string_view ContentSizeFitter::FitModeName(FitMode mode) {
    const int index = static_cast<int>(mode);
    // A value outside the enum, such as 3, gives an empty name instead of reading past the table.
    return index >= 0 && index < 3 ? FitModeNames[size_t(index)] : std::string_view();
}

bool ContentSizeFitter::TryParseFitMode(std::string_view name, FitMode& mode) {
    for (size_t i = 0; i < FitModeNames.size(); ++i) {
        if (FitModeNames[i] != name) continue;
        mode = static_cast<FitMode>(i);
        return true;
    }
    return false;
}

void ContentSizeFitter::ReadFields(FieldReader& fields) {
    // Each field name is paired with a pointer to its member, so both axes share one parse; an
    // absent field leaves its member alone.
    for (auto [field, target] : {std::pair{"horizontalFit", &_horizontalFit}, std::pair{"verticalFit", &_verticalFit}}) {
        if (!fields.Has(field)) continue;
        const std::string name = fields.String(field);
        if (!TryParseFitMode(name, *target)) fields.Fail(field, "unknown fit mode '" + name + "'");
    }
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (_horizontalFit == mode) return;
    _horizontalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (_verticalFit == mode) return;
    _verticalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal() {
    // Clears the records of both axes, so this pass must come before the vertical one, or the
    // vertical record would be lost.
    _tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) return;
    const FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
    if (fit == FitMode::Unconstrained) {
        // An entry of None adds to the tracker's count but no driven property.
        _tracker.Add(this, rect, DrivenTransformProperties::None);
        return;
    }
    _tracker.Add(this, rect, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                               : LayoutUtility::GetPreferredSize(*rect, axis);
    LayoutUtility::SetSizeWithCurrentAnchors(*rect, axis, size);
}

void ContentSizeFitter::OnDisable() {
    _tracker.Clear();
    // Marks the rectangle directly, since SetDirty does nothing for a component that is not active
    // and enabled.
    if (RectTransform* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Engine
