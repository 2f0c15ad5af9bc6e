#pragma once

#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "hud/windows/ICraftItemViewModel.h"

namespace Engine {
class Transform;
}

namespace Tundralis::UI {

// A workshop's offer panel: the requirement and product cells, the amount
// slider with its bounds, and the over-limit notes.
class ICraftAvailableViewModel : public Brask::IDisposable {
public:
    template <typename T>
    using Property = Brask::Reactive::IReactiveProperty<T>;

    virtual const std::string& ViewTitle() const = 0;
    virtual const std::string& TooMuchItemsText() const = 0;
    virtual const std::string& ItemsAreNotNeededText() const = 0;
    virtual Property<std::shared_ptr<ICraftItemViewModel>>* RequiredItemViewModel() = 0;
    virtual Property<std::shared_ptr<ICraftItemViewModel>>* ResultingItemViewModel() = 0;
    virtual Property<bool>* DoesHaveEnoughResources() = 0;
    virtual Property<bool>* IsSliderVisible() = 0;
    virtual Property<bool>* IsTooMuchItemsObjectVisible() = 0;
    virtual Property<bool>* IsItemsAreNotNeededObjectVisible() = 0;
    virtual Property<int>* MaxSliderValue() = 0;
    virtual Property<int>* MinSliderValue() = 0;
    virtual Property<int>* SliderValue() = 0;
    virtual void HandleSliderValueChanged(float value) = 0;
    // The cells' places, where icons of a stopped craft take off.
    virtual void RegisterItemPosition(Engine::Transform* requiredItem, Engine::Transform* resultingItem) = 0;
};

}  // namespace Tundralis::UI
