/*
 * Plays one icon's flight as a single tween sequence: wait, pop in, optional scatter, jump to the
 * destination, shrink. Init picks one of two parameter sets, both fed to the same builder, and
 * then sets sprite and size. The view model supplies delay and destination and is called back on
 * appearing and on landing, so it must stay alive until the flight ends or is killed.
 */
#include "hud/flying/FlyingResourceView.h"

#include <algorithm>

#include "hud/flying/IFlyingResourceViewModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

namespace {

// A point of the unit disc.
glm::vec2 InsideUnitCircle() {
    // Draws from the enclosing square until a point falls inside the disc, which keeps the spread
    // even. (0.9, 0.9) gives 1.62 and is drawn again; (0.6, 0.6) gives 0.72 and is taken.
    for (;;) {
        const glm::vec2 p(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace

Engine::RectTransform* FlyingResourceView::Rect() const { return GetComponent<Engine::RectTransform>(); }

bool FlyingResourceView::IsFlying() const { return _hasFlight && _flightAnimation.IsActive(); }

void FlyingResourceView::Init(IFlyingResourceViewModel& viewModel, bool smoothFlight) {
    _viewModel = &viewModel;
    if (smoothFlight) StartFlightSmooth();
    else StartFlight();
    if (auto* icon = GetComponent<Engine::Image>()) icon->SetSprite(viewModel.ResourceSprite());
    if (auto* rect = Rect()) rect->SetSizeDelta(viewModel.SizeDelta());
}

void FlyingResourceView::StartFlight() {
    // After the delay this takes 0.1 + 0.45 + 0.6 + 0.1 = 1.25 s with scatter, or 0.8 s without.
    AppendFlight(_viewModel->Delay(), 1.0f, 15, 250, 0.45f, false, 0.6f);
}

void FlyingResourceView::StartFlightSmooth() {
    // The delay is capped, so 1.5 s becomes 0.6 s. With scatter the rest takes 0.1 + 0.25 + 0.5 +
    // 0.1 = 0.95 s.
    AppendFlight(std::min(_viewModel->Delay(), 0.6f), Engine::Random::Range(0.7f, 1.3f), 50, 300, 0.25f, true, 0.5f);
}

void FlyingResourceView::AppendFlight(float delay, float appearScale, int minRadius, int maxRadius,
                                      float scatterSeconds, bool backEase, float jumpSeconds) {
    Engine::Transform* transform = GetTransform();
    // A finished flight leaves the icon at scale 0, so a reused one has to be reset.
    transform->SetLocalScale(glm::vec3(1.0f));
    KillFlight();
    // The callbacks capture this local pointer, so a flight keeps reporting to the view model it
    // was built for.
    IFlyingResourceViewModel* viewModel = _viewModel;
    _flightAnimation = Engine::Tweens::NewSequence();
    _hasFlight = true;
    _flightAnimation.AppendInterval(std::max(delay, 0.0f));
    _flightAnimation.AppendCallback([viewModel] { viewModel->HandleResourceAppeared(); });
    _flightAnimation.Append(Engine::TransformTweens::Scale(*transform, appearScale, 0.1f));
    if (viewModel->MoveInCircleRadius()) {
        const float radius = static_cast<float>(Engine::Random::Range(minRadius, maxRadius));
        const glm::vec2 offset = InsideUnitCircle() * radius;
        // The scatter point is computed now, before the delay has run, so the icon must already
        // stand at its start position when Init is called.
        const glm::vec3 scatter = transform->GetLocalPosition() + glm::vec3(offset, 0.0f);
        _flightAnimation.Append(Engine::TransformTweens::LocalMove(*transform, scatter, scatterSeconds)
                                    .SetEase(backEase ? Engine::Ease::OutBack : Engine::Ease::OutCubic,
                                             backEase ? SmoothScatterOvershoot : Engine::DefaultBackOvershoot));
    }
    const float height = Engine::Random::Range(-0.1f, 0.1f);
    _flightAnimation.Append(Engine::TransformTweens::LocalJump(*transform, viewModel->Destination(), height, 1,
                                                               jumpSeconds)
                                .SetEase(Engine::Ease::InOutSine));
    _flightAnimation.Append(Engine::TransformTweens::Scale(*transform, 0.0f, 0.1f));
    // Landing is reported only after the shrink, when the icon is no longer visible.
    _flightAnimation.AppendCallback([viewModel] { viewModel->HandleFlightEnd(); });
    _flightAnimation.SetTarget(this);
}

void FlyingResourceView::KillFlight() {
    // Kill(false) does not complete the sequence, so HandleFlightEnd is not called for a stopped
    // flight.
    if (_hasFlight) _flightAnimation.Kill(false);
    _hasFlight = false;
}

void FlyingResourceView::OnDestroy() { KillFlight(); }

}  // namespace Tundralis::UI
