#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Tundralis::Gameplay {

// A held object (a gun, an NPC's prop) shown and hidden with a uniform scale
// animation; the animated ways raise a sound event for the gun sounds. A new
// show or hide kills the other's running animation where it stands.
class PropView : public Engine::Component {
public:
    ENGINE_CLASS(PropView, Component)

    Engine::Event<> ShownSoundEvent;
    Engine::Event<> HiddenSoundEvent;

    bool IsShown() const { return _isShown; }
    virtual void Show(bool immediately, bool withSound);
    virtual void Hide(bool immediately, bool withSound);

    struct Animation {
        float duration = 0.5f;
        bool useTimeOffset = false;
        float timeOffset = 0.0f;
        bool useEase = false;
        Engine::Ease ease = Engine::Ease::Linear;
    };
    void Setup(Animation show, Animation hide);

    // `_showAnimationDuration`, `_useShowTimeOffset`, `_timeOffsetForShowAnimation`,
    // `_useShowAnimationEase`, `_showAnimationEase` and the same for hiding.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnDestroy() override;

private:
    void StopAnimations();
    Engine::Sequence Animate(const Animation& animation, float scale);

    Animation _show;
    Animation _hide;
    Engine::Sequence _showAnimation;
    Engine::Sequence _hideAnimation;
    bool _isShown = false;
};

}  // namespace Tundralis::Gameplay
