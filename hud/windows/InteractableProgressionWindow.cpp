/*
 * Spins the fill image by tweening a stored angle. Enabling starts an endless linear tween whose
 * setter writes both the number and the image's rotation. Disabling kills it, and the next
 * enabling goes on from the stored angle.
 */
#include "hud/windows/InteractableProgressionWindow.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void InteractableProgressionWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_fill", _fill);
    _duration = fields.Float("_duration", _duration);
}

void InteractableProgressionWindow::SetAngle(float degrees) {
    _angle = degrees;
    if (Engine::Image* fill = _fill.Get()) fill->GetTransform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
}

void InteractableProgressionWindow::OnEnable() {
    WorldWindow::OnEnable();
    // Without an image, or with a duration of zero or less, no tween is made and the window shows
    // unspun.
    if (_fill.Get() == nullptr || _duration <= 0.0f) return;
    // Each loop turns a further full circle from where the last one ended.
    const float from = _angle;
    // Stopped at -90, the next run heads for -450.
    _spin = Engine::Tweens::To([this] { return _angle; }, [this](float degrees) { SetAngle(degrees); }, from - 360.0f,
                               _duration)
                .SetEase(Engine::Ease::Linear)
                .SetTarget(this)
                .SetLoops(-1, Engine::LoopType::Restart);
}

void InteractableProgressionWindow::OnDisable() {
    // Stopped where it stands.
    _spin.Kill();
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::UI
