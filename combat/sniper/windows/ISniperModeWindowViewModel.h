/*
 * Defines the contract between the sniper window and its view model without any implementation.
 * State flows out through reactive properties the window can bind to, and input flows back through
 * the Handle calls.
 */
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "platform/tween/Ease.h"

namespace Tundralis::Gameplay {
class ISniperComponentAccessor;
}

namespace Tundralis::UI {

class DefenseObjectViewModel;
class ITaskViewModel;

// What the full-screen sniper window binds and the input it hands over.
class ISniperModeWindowViewModel : public Brask::IDisposable {
public:
    template <typename T>
    using Property = Brask::Reactive::IReactiveProperty<T>;

    ~ISniperModeWindowViewModel() override = default;

    // The fade values are plain returns, not properties, so a binding gets no notice if they
    // change.
    virtual float ScopeFadeTime() const = 0;
    virtual Engine::Ease ScopeFadeEase() const = 0;
    // A raw pointer that passes no ownership; the caller must not delete it.
    virtual Gameplay::ISniperComponentAccessor* SniperComponentAccessor() const = 0;
    virtual DefenseObjectViewModel* GetDefenseObjectViewModel() const = 0;
    virtual Property<bool>& IsScoped() = 0;
    virtual Property<bool>& IsCancelButtonVisible() = 0;
    virtual Property<bool>& IsTaskViewVisible() = 0;
    virtual Property<bool>& AreElementsVisible() = 0;
    virtual Property<bool>& IsDefenseObjectViewVisible() = 0;
    virtual Property<float>& ReloadProgress() = 0;
    virtual Property<glm::vec2>& ScopeEdgeOffset() = 0;
    // Shared ownership lets a holder keep a panel's view model alive after the property has moved
    // on to another.
    virtual Property<std::shared_ptr<ITaskViewModel>>& TaskViewModel() = 0;
    virtual void HandleScopeTriggerPointerDown() = 0;
    virtual void HandleScopeTriggerPointerUp() = 0;
    virtual void HandleTouchStateChanged(bool isActive) = 0;
    virtual void HandleAdditionalHorizontalInput(int direction) = 0;
    virtual void HandleCancelZoomButtonClick() = 0;
    virtual void HandleExitButtonClick() = 0;
};

}  // namespace Tundralis::UI
