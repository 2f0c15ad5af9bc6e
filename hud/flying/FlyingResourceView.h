#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Tundralis::UI {

class IFlyingResourceViewModel;

// The pooled icon: scatters, jumps to its landing point and shrinks away.
class FlyingResourceView final : public Engine::Component {
public:
    ENGINE_CLASS(FlyingResourceView, Component)
    // The smooth flight's scatter springs well past its point before settling.
    static constexpr float SmoothScatterOvershoot = 3.0f;

    // Smooth flights are the ones with a fixed stagger.
    void Init(IFlyingResourceViewModel& viewModel, bool smoothFlight);
    // Stops without landing.
    void KillFlight();
    bool IsFlying() const;
    Engine::RectTransform* Rect() const;

protected:
    void OnDestroy() override;

private:
    void StartFlight();
    void StartFlightSmooth();
    void AppendFlight(float delay, float appearScale, int minRadius, int maxRadius, float scatterSeconds,
                      bool backEase, float jumpSeconds);

    Engine::Sequence _flightAnimation;
    bool _hasFlight = false;
    IFlyingResourceViewModel* _viewModel = nullptr;
};

}  // namespace Tundralis::UI
