/*
 * Plays a one-shot alpha pulse on an overlay image as a tween sequence; Show restarts it, and
 * disabling or destroying the view ends it.
 */
#include "hud/strips/DamageReceivedView.h"

#include "platform/core/FieldReader.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Tundralis::UI {

void DamageReceivedView::ReadFields(Engine::FieldReader& fields) {
    _maxAlpha = fields.Float("_maxAlpha", _maxAlpha);
    fields.Reference("_image", _image);
}

void DamageReceivedView::OnEnable() {
    // A pulse cut off by OnDisable leaves the image at the alpha it had reached, so it is cleared
    // here.
    if (Engine::Image* image = _image.Get()) image->SetAlpha(0.0f);
}

void DamageReceivedView::OnDisable() { KillAnimation(); }

void DamageReceivedView::OnDestroy() { KillAnimation(); }

void DamageReceivedView::Show() {
    KillAnimation();
    Engine::Image* image = _image.Get();
    if (image == nullptr) return;
    image->SetAlpha(0.0f);
    _animation = Engine::Tweens::NewSequence();
    // Rise, hold and fall run in turn: 0.25 + 0.2 + 0.85 = 1.3 s in all.
    _animation.Append(Engine::PropertyTweens::Alpha(*image, _maxAlpha, RiseSeconds))
        .AppendInterval(HoldSeconds)
        .Append(Engine::PropertyTweens::Alpha(*image, 0.0f, FallSeconds))
        .SetTarget(this);
}

void DamageReceivedView::KillAnimation() {
    _animation.Kill(false);
    _animation = Engine::Sequence();
}

}  // namespace Tundralis::UI
