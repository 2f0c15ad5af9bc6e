/*
 * Forms the contract between a progressable station's window and its view: the view binds the
 * returned properties and reports taps and visibility changes back through the handlers. Each
 * section pairs a visibility flag with a property that holds its view model, so showing a section
 * and swapping its content are separate changes.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Engine {
class RectTransform;
}

namespace Tundralis {

class IProgressableUpgradeAvailableViewModel;
class IProgresableUpgradeProgressViewModel;
class IProgressableUpgradeCompletedViewModel;

// What a progressable station's window binds: its three sections, four
// buttons, the advert item and the taps.
class IProgressableUpgradeGoWindowViewModel : public Brask::IDisposable {
public:
    template <typename T>
    using Property = Brask::Reactive::IReactiveProperty<T>;

    virtual Property<bool>* IsUpgradeAvailableViewVisible() = 0;
    virtual Property<bool>* IsInProgressViewVisible() = 0;
    virtual Property<bool>* IsCompletedViewVisible() = 0;
    virtual Property<bool>* IsUpgradeButtonVisible() = 0;
    virtual Property<bool>* IsClaimButtonVisible() = 0;
    virtual Property<bool>* IsSkipButtonVisible() = 0;
    virtual Property<bool>* IsGetResourcesButtonVisible() = 0;
    virtual Property<std::string>* ItemsForAdIcon() = 0;
    virtual Property<std::string>* ItemsForAdAmount() = 0;
    virtual Property<bool>* IsGetItemsAdLoadingVisible() = 0;
    // The property holds a shared pointer, so a section's whole view model can be replaced while
    // the view stays bound to the same property. An observer that keeps a copy of the pointer
    // keeps that view model alive.
    virtual Property<std::shared_ptr<IProgressableUpgradeAvailableViewModel>>* UpgradeAvailableViewModel() = 0;
    virtual Property<std::shared_ptr<IProgresableUpgradeProgressViewModel>>* InProgressViewModel() = 0;
    virtual Property<std::shared_ptr<IProgressableUpgradeCompletedViewModel>>* CompletedViewModel() = 0;
    virtual void HandleUpgradeButtonClick() = 0;
    virtual void HandleGetResourceButtonClick(Engine::RectTransform* itemsFlightOrigin) = 0;
    virtual void HandleClaimButtonClick() = 0;
    virtual void HandleSkipTimeButtonClick() = 0;
    virtual void HandleVisibilityChanged(bool isVisible) = 0;
};

}  // namespace Tundralis
