#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}
namespace KorvaneAudio {
class SoundEffect;
}

namespace Tundralis {
class IStatViewModel;
class StatView;
}  // namespace Tundralis

namespace Tundralis::UI {

// Plays a stat view's change: the holder grows, the number counts from the
// old value to the new one with a tick per step in the change colour, then
// everything settles back.
class StatViewAnimationController : public Engine::Component {
public:
    ENGINE_CLASS(StatViewAnimationController, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    struct Parts {
        Engine::Transform* animatableHolder = nullptr;
        StatView* combatStatView = nullptr;
        Engine::Color defaultStatValueColor = Engine::Color::White();
        Engine::Color statValueChangeColor = Engine::Color::White();
        KorvaneAudio::SoundEffect* textUpdateSfx = nullptr;
    };
    void SetParts(const Parts& parts);

    void Init(std::shared_ptr<IStatViewModel> vm, Brask::Reactive::IReactivePropertyObserver& observer);
    // Stops a running change where it is and stops listening.
    void DeInit();
    bool IsAnimating() const { return _animation.IsActive(); }

    // The number shown for a counting value: nearest, halves to even.
    static int CountShown(float value);

    float _scaleAnimationValue = 1.2f;
    float _scaleUpAnimationDuration = 0.1f;
    float _scaleDownAnimationDuration = 0.2f;
    float _textAnimationDuration = 1.0f;

protected:
    void OnDestroy() override { DeInit(); }

private:
    void OnStatValueUpdated(int previous, int next);
    void OnCount();
    void SetValueColor(const Engine::Color& color);

    Engine::Ref<Engine::Transform> _animatableHolder;
    Engine::Ref<StatView> _combatStatView;
    Engine::Color _defaultStatValueColor = Engine::Color::White();
    Engine::Color _statValueChangeColor = Engine::Color::White();
    KorvaneAudio::SoundEffect* _textUpdateSfx = nullptr;
    KorvaneAudio::SoundEffect* _tick = nullptr;  // the sound of the running change
    Engine::Sequence _animation;
    std::shared_ptr<IStatViewModel> _vm;
    Engine::Subscription _updated;
    float _count = 0.0f;
    int _shown = 0;
};

}  // namespace Tundralis::UI
