#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "framework/reactive/ComponentReactiveObserver.h"
#include "framework/reactive/IPoolable.h"
#include "hud/IWorldSpaceUIEntity.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}

namespace Tundralis::UI {

class WorldSpaceUIEntity;
class WorldSpaceUIOwner;
struct WorldSpaceUIOwnerLife;

// What a hide animation runs when it ends: raises the element's
// HideAnimationCompleted, unless the element is gone by then. Small enough to
// sit inline in a tween callback.
class HideCompletion {
public:
    explicit HideCompletion(WorldSpaceUIEntity& entity);
    void operator()() const;

private:
    Engine::Ref<WorldSpaceUIEntity> _entity;
};

// The base of every element shown over a scene object's world-space canvas
// (health bars, damage numbers, badges, speech bubbles). Pooled: handed out
// alive, released not alive, when its bindings count as dead. Its owner is
// held weakly: an owner freed with its object reads as none.
class WorldSpaceUIEntity : public Brask::Reactive::ComponentReactiveObserver,
                           public Brask::Reactive::IPoolable,
                           public IWorldSpaceUIEntity {
public:
    ENGINE_CLASS(WorldSpaceUIEntity, ComponentReactiveObserver)
    // The lifetime end of an element shown without a time limit.
    static constexpr float Endless = std::numeric_limits<float>::max();

    ~WorldSpaceUIEntity() override;

    Engine::Event<WorldSpaceUIEntity&> HideAnimationCompleted;
    Engine::Event<WorldSpaceUIEntity&>& HideAnimationCompletedEvent() override { return HideAnimationCompleted; }

    Engine::Component& Component() override { return *this; }
    // Scaled game time at which the element expires.
    float LifetimeEnd() const override { return _lifetimeEnd; }
    WorldSpaceUIOwner* Owner() const override;
    void SetOwner(WorldSpaceUIOwner* owner) override;

    // Stores the lifetime end, drops a running hide and plays the show
    // animation unless the one already played is still running or was
    // discarded after it finished (a repeated show does not replay it).
    void Show(float lifetimeEnd) override;
    // Instantly: completes at once. Animated: plays the hide animation, whose
    // end raises HideAnimationCompleted; a hide already running is left alone.
    void Hide(bool instantly) override;

    void MarkAlive(bool isAlive) override { _isAlive = isAlive; }
    bool IsAlive() const override { return _isAlive; }

    Engine::RectTransform* RectTransform();
    bool IsShowAnimationPlaying() const { return _showAnimation.has_value() && _showAnimation->IsPlaying(); }
    bool IsHideAnimationPlaying() const { return _hideAnimation.has_value() && _hideAnimation->IsPlaying(); }

protected:
    void Awake() override;
    void OnDestroy() override;

    // None by default: the element just appears.
    virtual std::optional<Engine::Sequence> PlayShowAnimation() { return std::nullopt; }
    // By default the hide completes at once.
    virtual std::optional<Engine::Sequence> PlayHideAnimation(HideCompletion completion);

    // The badges' shared fades: from alpha 0 to 1, and to 0 then the completion
    // (at once without a group).
    static std::optional<Engine::Sequence> FadeIn(Engine::CanvasGroup* group, float seconds);
    static std::optional<Engine::Sequence> FadeOut(Engine::CanvasGroup* group, float seconds, HideCompletion completion);

private:
    static void Forget(std::optional<Engine::Sequence>& sequence);

    bool _isAlive = false;
    std::shared_ptr<WorldSpaceUIOwnerLife> _owner;
    std::optional<Engine::Sequence> _showAnimation;
    std::optional<Engine::Sequence> _hideAnimation;
    float _lifetimeEnd = Endless;
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Tundralis::UI
