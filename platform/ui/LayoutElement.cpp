/*
 * Stores authored sizes and reports changes to the layout rebuilder. Setters compare first and
 * call SetDirty only for a real change; SetDirty skips an inactive element, since OnEnable marks
 * the layout once it comes back.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/core/FieldReader.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

void LayoutElement::ReadFields(FieldReader& fields) {
    _ignoreLayout = fields.Bool("ignoreLayout", _ignoreLayout);
    _minWidth = fields.Float("minWidth", _minWidth);
    _minHeight = fields.Float("minHeight", _minHeight);
    _preferredWidth = fields.Float("preferredWidth", _preferredWidth);
    _preferredHeight = fields.Float("preferredHeight", _preferredHeight);
    _flexibleWidth = fields.Float("flexibleWidth", _flexibleWidth);
    _flexibleHeight = fields.Float("flexibleHeight", _flexibleHeight);
    _layoutPriority = fields.Int("layoutPriority", _layoutPriority);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (_ignoreLayout == ignore) return;
    _ignoreLayout = ignore;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
    if (_layoutPriority == value) return;
    _layoutPriority = value;
    SetDirty();
}

// Shared by the six size setters. The comparison is exact, so even a tiny difference marks a
// rebuild.
void LayoutElement::Change(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

// Marks directly rather than through SetDirty, whose active check could drop the request while the
// element is being disabled.
void LayoutElement::OnDisable() {
    // The parent's group lays out without this element from now on.
    if (RectTransform* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutElement::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Engine
