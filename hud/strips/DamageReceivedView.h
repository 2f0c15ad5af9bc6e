#pragma once

#include "hud/IDamageReceivedView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/tween/Sequence.h"

namespace Tundralis::UI {

// The overlay that pulses when the player is hurt: up to _maxAlpha in 0.25 s,
// held 0.2 s, gone in 0.85 s. Another hit restarts the pulse from clear.
class DamageReceivedView : public Engine::Component, public IDamageReceivedView {
public:
    ENGINE_CLASS(DamageReceivedView, Component)
    static constexpr float RiseSeconds = 0.25f;
    static constexpr float HoldSeconds = 0.2f;
    static constexpr float FallSeconds = 0.85f;

    void ReadFields(Engine::FieldReader& fields) override;

    void Show() override;

    bool IsFlashing() const { return _animation.IsActive(); }
    float MaxAlpha() const { return _maxAlpha; }
    void SetImage(Engine::Image* image) { _image = image; }
    void SetMaxAlpha(float alpha) { _maxAlpha = alpha; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillAnimation();

    float _maxAlpha = 0.5f;
    Engine::Ref<Engine::Image> _image;
    Engine::Sequence _animation;
};

}  // namespace Tundralis::UI
