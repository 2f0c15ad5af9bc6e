/*
 * Applies the full-screen reset to a transform's object where it can; a null transform or an
 * object without a RectTransform is passed over silently.
 */
#include "ui_framework/screen/UIPlacement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/screen/RectTransformExtensions.h"

namespace Brask::UICore {

void UIPlacement::TryMakeFullScreen(Engine::Transform* transform) {
    if (transform == nullptr) return;
    auto* rect = transform->GetGameObject()->GetComponent<Engine::RectTransform>();
    if (rect != nullptr) RectTransformExtensions::MakeFullScreen(*rect);
}

}  // namespace Brask::UICore
