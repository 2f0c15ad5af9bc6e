#include "expeditions/ui/ExpeditionRadarPassedTarget.h"

#include <algorithm>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::Gameplay {

void ExpeditionRadarPassedTarget::ReadFields(Engine::FieldReader& fields) { fields.Reference("_image", _image); }

void ExpeditionRadarPassedTarget::SetAlpha(float alpha) {
    // A NaN opacity would leave the mark unpredictable; it hides instead.
    const float opacity = alpha == alpha ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f;
    if (Engine::Image* image = _image.Get()) image->SetAlpha(opacity);
}

void ExpeditionRadarPassedTarget::SetAnchoredPosition(glm::vec2 position) {
    if (auto* rect = GetGameObject()->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition(position);
}

}  // namespace Tundralis::Gameplay
