#pragma once

#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Engine {
class RectTransform;
}

namespace Tundralis {
class ICompleteViewModel;
class IProgressViewModel;
}  // namespace Tundralis

namespace Tundralis::UI {

class ICraftAvailableViewModel;
class IToolUpgradeAvailableViewModel;

// What a station's world window binds: which panel and buttons show, the
// advert resource's badge, the panels' own view models, and the taps.
class ICraftWorldWindowViewModel : public Brask::IDisposable {
public:
    template <typename T>
    using Property = Brask::Reactive::IReactiveProperty<T>;

    virtual Property<bool>* IsCraftAvailableViewVisible() = 0;
    virtual Property<bool>* IsCraftProgressViewVisible() = 0;
    virtual Property<bool>* IsCraftCompletedViewVisible() = 0;
    virtual Property<bool>* IsCraftButtonVisible() = 0;
    virtual Property<bool>* IsStopCraftButtonVisible() = 0;
    virtual Property<bool>* IsClaimButtonVisible() = 0;
    virtual Property<bool>* IsSkipButtonVisible() = 0;
    virtual Property<bool>* IsGetResourcesButtonVisible() = 0;
    virtual Property<std::string>* ItemsForAdSprite() = 0;
    virtual Property<std::string>* ItemsForAdAmount() = 0;
    virtual Property<std::shared_ptr<ICraftAvailableViewModel>>* CraftAvailableViewModel() = 0;
    virtual Property<std::shared_ptr<IToolUpgradeAvailableViewModel>>* ToolUpgradeAvailableViewModel() = 0;
    virtual Property<std::shared_ptr<IProgressViewModel>>* CraftProgressViewModel() = 0;
    virtual Property<std::shared_ptr<ICompleteViewModel>>* CraftCompletedViewModel() = 0;
    virtual Property<bool>* IsGetItemsAdLoadingVisible() = 0;

    virtual void HandleCraftButtonClick() = 0;
    virtual void HandleStopCraftButtonClick() = 0;
    // The origin is where the granted icons take off (null: none fly).
    virtual void HandleGetResourcesButtonClick(Engine::RectTransform* origin) = 0;
    virtual void HandleClaimButtonClick() = 0;
    virtual void HandleSkipTimeButtonClick() = 0;
    virtual void HandleVisibilityChanged(bool isVisible) = 0;
};

}  // namespace Tundralis::UI
