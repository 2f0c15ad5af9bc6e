#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/BraskLogger.h"
#include "framework/TypeExtensions.h"
#include "framework/reactive/IReactivePropertyRootObserver.h"
#include "framework/reactive/ReactiveSubscriptionsController.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/UIEntityNotification.h"
#include "ui_framework/transitions/UITransitionBase.h"

namespace Engine {
class Canvas;
class ParticleRenderer;
}  // namespace Engine

namespace Brask::UICore {

class UICallbacksBridge;

// The base of every piece of UI the facade manages (windows, panels, world
// windows, tooltips, hints): a component on the root of a UI template. It
// carries the canvas the stack sorts, its show and hide transitions and its
// particles, keeps the lifecycle flags, turns notifications into hooks and
// events, and is the root observer its views bind through, so releasing it
// drops every binding and disposes every view model registered on it.
class UIEntity : public Engine::Component, public Reactive::IReactivePropertyRootObserver {
public:
    ENGINE_CLASS(UIEntity, Component)
    UIEntity();
    ~UIEntity() override;

    void ReadFields(Engine::FieldReader& fields) override;

    bool Prewarm() const { return _prewarm; }
    Engine::Canvas* GetCanvas() const { return _canvas.Get(); }
    bool IsCreated() const { return _isCreated; }
    bool IsVisible() const { return _isVisible; }
    bool IsFullyVisible() const { return _isFullyVisible; }
    // Created on first use, with the entity as observer.
    Reactive::ReactiveSubscriptionsController<UIEntity>& GetReactiveSubscriptionsController();

    // What templates author, for entities assembled in code.
    void SetPrewarm(bool prewarm) { _prewarm = prewarm; }
    void SetCanvas(Engine::Canvas* canvas);
    void SetShowTransitions(const std::vector<UITransitionBase*>& transitions);
    void SetHideTransitions(const std::vector<UITransitionBase*>& transitions);
    void SetParticles(const std::vector<Engine::ParticleRenderer*>& particles);

    // Alive between Created and Released while the object exists.
    bool IsReactivePropertyObserverAlive() const override;
    void SubscribeObservable(Reactive::IChangeable* observableProperty, Reactive::ReactiveView view,
                             std::function<void()> action, bool callImmediately, std::string_view kindName) override;
    void RegisterReactiveSourceObject(const Reactive::ReactiveSource& current, const Reactive::ReactiveSource& next,
                                      Reactive::ReactiveView view, const std::function<void()>& storeField) override;
    void Unsubscribe(Reactive::ReactiveView view) override;

    // Particles on (true) or off; for templates to bind.
    virtual void OnFocus(bool focus);
    // Makes one more piece of what the first show would otherwise make on
    // the spot; the pool calls it once a frame on a prewarmed idle instance
    // until it answers false (nothing was left to make).
    virtual bool PrewarmStep() { return false; }

    // The only way the lifecycle flags change.
    void Notify(UIEntityNotification notification, UICallbacksBridge* uiCallbacksBridge);

    // The transition to play now: the override, else the default once chosen
    // (the first listed, else an instant one found or added on the object).
    UITransitionBase* GetShowTransition();
    UITransitionBase* GetHideTransition();

    // The first listed show transition that is a T plays at the next show.
    template <typename T>
    void OverrideShowTransition() {
        if (UITransitionBase* found = FindTransition<T>(_showTransitions)) {
            _overridenShowTransition = found;
            return;
        }
        LogMissingTransition("UIEntity.OverrideShowTransition(): ", TypeExtensions::GetFullName(typeid(T)));
        _overridenShowTransition.Reset();
    }

    // The first listed hide transition that is a T plays until the next hide
    // completes; when there is none the override stays as it was.
    template <typename T>
    void OverrideHideTransition() {
        if (UITransitionBase* found = FindTransition<T>(_hideTransitions)) {
            _overridenHideTransition = found;
            return;
        }
        LogMissingTransition("UIEntity.OverrideHideTransition(): ", TypeExtensions::GetFullName(typeid(T)));
    }

    Engine::Event<> ShowingStarted;
    Engine::Event<UIEntity*> ShowingCompleted;
    Engine::Event<UIEntity*> HidingStarted;

protected:
    virtual void OnShowingStarted() {}
    virtual void OnHidingStarted() {}
    virtual void OnShowingCompleted() {}
    virtual void OnHidingCompleted() {}

    // Subclasses overriding it call this one.
    void OnDestroy() override;

private:
    template <typename T>
    static UITransitionBase* FindTransition(const std::vector<Engine::Ref<UITransitionBase>>& transitions) {
        for (const auto& transition : transitions)
            if (dynamic_cast<T*>(transition.Get()) != nullptr) return transition.Get();
        return nullptr;
    }
    void LogMissingTransition(std::string_view prefix, const std::string& typeName) const;
    UITransitionBase* InstantTransition();
    void SetParticlesEnabled(bool enabled);

    bool _prewarm = false;
    Engine::Ref<Engine::Canvas> _canvas;
    std::vector<Engine::Ref<UITransitionBase>> _showTransitions;
    std::vector<Engine::Ref<UITransitionBase>> _hideTransitions;
    std::vector<Engine::Ref<Engine::ParticleRenderer>> _particles;
    Engine::Ref<UITransitionBase> _overridenShowTransition;
    Engine::Ref<UITransitionBase> _overridenHideTransition;
    Engine::Ref<UITransitionBase> _hideTransition;
    Engine::Ref<UITransitionBase> _showTransition;
    bool _isCreated = false;
    bool _isVisible = false;
    bool _isFullyVisible = false;
    std::unique_ptr<Reactive::ReactiveSubscriptionsController<UIEntity>> _reactiveSubscriptionsController;
};

}  // namespace Brask::UICore
