/*
 * Holds the part of a world window that its controller drives: SetupVisibility switches the canvas
 * when the owner's visibility changes, and MoveToTheTop reorders siblings.
 */
#include "ui_framework/world/WorldWindow.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Brask::UICore {

void WorldWindow::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_rectTransform", _rectTransform);
    _offset = fields.Vec3("_offset", _offset);
}

void WorldWindow::SetRectTransform(Engine::RectTransform* rectTransform) { _rectTransform = rectTransform; }

// A repeated value returns early, so the hooks run only on a change; the flag is stored first, so
// a hook reads the new state.
void WorldWindow::SetupVisibility(bool isVisible) {
    if (isVisible == _isOwnerVisible) return;
    _isOwnerVisible = isVisible;
    if (Engine::Canvas* canvas = GetCanvas()) canvas->SetEnabled(isVisible);
    if (isVisible) OnBecomeVisible();
    else OnBecomeInvisible();
}

void WorldWindow::MoveToTheTop() {
    if (!_isOwnerVisible) return;
    GetGameObject()->GetTransform().SetAsLastSibling();
}

}  // namespace Brask::UICore
