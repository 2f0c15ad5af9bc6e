/*
 * Plays a one-shot flight that raises, scales and fades a label, then restores and hides it. Fly
 * restarts from the remembered position, and completion and an interrupting disable both end in
 * Finish. The label is therefore ready for its next flight however the last one ended.
 */
#include "hud/anim/FloatWithFadeAnimation.h"

#include "hud/anim/AnimationFields.h"
#include "hud/dev/GizmosExtensions.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

void FloatWithFadeAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_canvasGroup", _canvasGroup);
    _moveUp = fields.Float("_moveUp", _moveUp);
    _duration = fields.Float("_duration", _duration);
    _posEase = ReadEase(fields, "_posEase", _posEase);
    _fadeEase = ReadEase(fields, "_fadeEase", _fadeEase);
    fields.Reference("_rect", _rect);
}

void FloatWithFadeAnimation::SetParts(Engine::CanvasGroup* group, Engine::RectTransform* rect) {
    _canvasGroup = group;
    _rect = rect;
    // The position is taken here as well, because Awake may have run before there was a rectangle
    // to read.
    if (rect != nullptr) _startPos = rect->GetAnchoredPosition();
}

void FloatWithFadeAnimation::Awake() {
    if (_rect.Get() == nullptr) _rect = GetGameObject()->GetComponent<Engine::RectTransform>();
    // Each flight starts from and returns to this place, so moving the label later does not change
    // where it flies.
    if (Engine::RectTransform* rect = _rect.Get()) _startPos = rect->GetAnchoredPosition();
}

void FloatWithFadeAnimation::RestState() {
    if (Engine::RectTransform* rect = _rect.Get()) rect->SetAnchoredPosition(_startPos);
    GetTransform()->SetLocalScale(glm::vec3(1.0f));
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
}

// Restoring comes before hiding, so a label activated again by other code appears opaque and in
// place instead of at the end of its flight.
void FloatWithFadeAnimation::Finish() {
    RestState();
    GetGameObject()->SetActive(false);
}

void FloatWithFadeAnimation::Fly() {
    _flight.Kill();
    GetGameObject()->SetActive(true);
    // The tweens start from current values, so a flight cut off halfway has to be undone first.
    // The rise also aims at an absolute height: from y 10 with _moveUp 50 it ends at 60.
    RestState();
    _flight = Engine::Tweens::NewSequence();
    // Rectangle and canvas group are each optional; the scale tween is always present, so the
    // sequence still has a length and completes.
    if (Engine::RectTransform* rect = _rect.Get())
        _flight.Join(Engine::PropertyTweens::AnchoredPositionY(*rect, _startPos.y + _moveUp, _duration).SetEase(_posEase));
    _flight.Join(Engine::TransformTweens::Scale(*GetTransform(), FlightScale, _duration));
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
        _flight.Join(Engine::PropertyTweens::Alpha(*group, 0.0f, _duration).SetEase(_fadeEase));
    _flight.SetUnscaled(true).OnComplete([this] { Finish(); });
}

void FloatWithFadeAnimation::OnDisable() {
    // Finish deactivates the object itself, so this check and the kill before Finish keep a nested
    // disable from finishing the same flight again.
    if (!_flight.IsActive()) return;
    _flight.Kill();
    Finish();
}

void FloatWithFadeAnimation::OnDrawGizmos() const {
    const glm::vec3 top = GetTransform()->GetPosition() + glm::vec3(0.0f, _moveUp, 0.0f);
    GizmosExtensions::DrawSphere(top, 20.0f, Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

}  // namespace Tundralis::UI
