#include "ui_framework/screen/UIPlacement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Brask::UICore {

void UIPlacement::TryMakeFullScreen(Engine::Transform* transform) {
    if (transform == nullptr) return;
    auto* rect = transform->GetGameObject()->GetComponent<Engine::RectTransform>();
    if (rect == nullptr) return;
    rect->SetOffsetMin(glm::vec2(0.0f));
    rect->SetOffsetMax(glm::vec2(0.0f));
    rect->SetPivot(glm::vec2(0.5f));
    rect->SetAnchoredPosition(glm::vec2(0.0f));
}

}  // namespace Brask::UICore
