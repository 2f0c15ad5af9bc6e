/*
 * Runs an endless bob on a rectangle while the component is enabled. Enabling clears older tweens
 * and starts the shared loop; disabling kills it, which also puts the rectangle back at its
 * resting height. With the type left at None nothing moves.
 */
#include "hud/anim/BounceAnimation.h"

#include "hud/anim/AnimationFields.h"
#include "platform/core/FieldReader.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

void BounceAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _transformType = static_cast<AnimatedTransformType>(fields.Int("_transformType", static_cast<int>(_transformType)));
    fields.Reference("_rectTransform", _rectTransform);
}

void BounceAnimation::OnEnable() {
    Engine::Tweens::Kill(GetTransform(), true);
    Engine::RectTransform* rect = _rectTransform.Get();
    if (_transformType != AnimatedTransformType::RectTransform || rect == nullptr) return;
    Engine::Tweens::Kill(rect, true);
    // Read the height only after the kill above: killing an earlier loop puts y back at rest, and
    // a value taken mid-bob would become the new rest. A rectangle 60 high at y 10 bobs between 10
    // and 20.
    const float restY = rect->GetAnchoredPosition().y;
    LoopAnchoredY(*rect, restY, restY + rect->GetSize().y / 6.0f, Duration, Engine::Ease::OutCirc);
}

void BounceAnimation::OnDisable() {
    Engine::Tweens::Kill(GetTransform(), true);
    if (Engine::RectTransform* rect = _rectTransform.Get()) Engine::Tweens::Kill(rect, true);
}

}  // namespace Tundralis::UI
