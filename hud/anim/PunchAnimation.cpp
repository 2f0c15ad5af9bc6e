/*
 * Plays a single scale punch on the component's own transform and hands the sequence to the
 * caller. A new punch replaces a running one, and disabling stops it.
 */
#include "hud/anim/PunchAnimation.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void PunchAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _punchScale = fields.Float("_punchScale", _punchScale);
    _duration = fields.Float("_duration", _duration);
    _elasticity = fields.Float("_elasticity", _elasticity);
}

void PunchAnimation::Awake() { _rect = GetTransform(); }

Engine::Sequence PunchAnimation::Play() {
    Engine::Transform* rect = _rect.Get();
    // Before Awake, or once the transform is gone, the caller gets an empty sequence.
    if (rect == nullptr) return {};
    Engine::Tweens::Kill(rect);
    // Kill first, then reset: a live tween could overwrite the scale, and an interrupted punch
    // would otherwise leave an enlarged base for this one.
    rect->SetLocalScale(glm::vec3(1.0f));
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::TransformTweens::PunchScale(*rect, glm::vec3(1.0f) * _punchScale, _duration, 1, _elasticity));
    return sequence;
}

void PunchAnimation::OnDisable() {
    if (Engine::Transform* rect = _rect.Get()) Engine::Tweens::Kill(rect);
}

}  // namespace Tundralis::UI
