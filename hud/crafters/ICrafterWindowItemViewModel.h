#pragma once

#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "hud/crafters/CrafterWindowItemState.h"

namespace Engine {
class RectTransform;
}

namespace Tundralis {
class ICompleteViewModel;
}

namespace Tundralis::UI {

class ICraftItemViewModel;

// One workshop row of a crafter window: the required and resulting cells,
// the amount slider, the running craft's progress and time left, the
// finished craft's panel and the row's state; the row's taps.
class ICrafterWindowItemViewModel : public Brask::IDisposable {
public:
    template <typename T>
    using Property = Brask::Reactive::IReactiveProperty<T>;

    virtual Property<std::shared_ptr<ICraftItemViewModel>>* RequiredItemViewModel() = 0;
    virtual Property<std::shared_ptr<ICraftItemViewModel>>* ResultingItemViewModel() = 0;
    // Empty unless the state is Completed.
    virtual Property<std::shared_ptr<ICompleteViewModel>>* CompletedPanelViewModel() = 0;
    virtual Property<int>* MaxSliderValue() = 0;
    virtual Property<int>* MinSliderValue() = 0;
    virtual Property<int>* SliderValue() = 0;
    virtual Property<float>* Progress() = 0;
    virtual Property<std::string>* TimeLeft() = 0;
    virtual Property<CrafterWindowItemState>* CurrentState() = 0;

    virtual void HandleSliderValueChanged(float value) = 0;
    virtual void HandleCraftButtonClick() = 0;
    virtual void HandleGetMoreButtonClick() = 0;
    virtual void HandleSkipButtonClick() = 0;
    // The claimed product's icon, where its flight takes off (null: none flies).
    virtual void HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon) = 0;
};

}  // namespace Tundralis::UI
