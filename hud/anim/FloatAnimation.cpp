/*
 * Floats a UI element evenly around its resting height while enabled. Enabling drops the element
 * to the low end and starts the shared yoyo loop towards the high end; killing that loop on
 * disable returns it to rest.
 */
#include "hud/anim/FloatAnimation.h"

#include "hud/anim/AnimationFields.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

void FloatAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _speed = fields.Float("_speed", _speed);
    _offsetMultiplier = fields.Float("_offsetMultiplier", _offsetMultiplier);
    fields.Reference("_uiElement", _uiElement);
}

void FloatAnimation::Awake() {
    // An authored element wins; otherwise the component floats the rectangle of its own object.
    if (_uiElement.Get() == nullptr) _uiElement = GetGameObject()->GetComponent<Engine::RectTransform>();
}

void FloatAnimation::OnEnable() {
    Engine::RectTransform* element = _uiElement.Get();
    Engine::Tweens::Kill(GetTransform(), true);
    // The speed is a divisor below, so zero or less means no floating at all.
    if (element == nullptr || _speed <= 0.0f) return;
    Engine::Tweens::Kill(element, true);
    const float offset = element->GetSize().y * _offsetMultiplier;
    // Must follow the kill, which restores the resting y of an earlier loop. At rest 0, height 100
    // and multiplier 0.04, the element swings between -4 and 4; at speed 0.9 each leg takes about
    // 1.11 s.
    const float restY = element->GetAnchoredPosition().y;
    glm::vec2 start = element->GetAnchoredPosition();
    start.y = restY - offset;
    element->SetAnchoredPosition(start);
    LoopAnchoredY(*element, restY, restY + offset, 1.0f / _speed, Engine::Ease::InOutSine);
}

void FloatAnimation::OnDisable() {
    Engine::Tweens::Kill(GetTransform(), true);
    if (Engine::RectTransform* element = _uiElement.Get()) Engine::Tweens::Kill(element, true);
}

}  // namespace Tundralis::UI
