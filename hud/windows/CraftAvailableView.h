/*
 * Declares the craft offer panel. Its parts are read from fields and are tested for null where
 * they are used, Init ties them to a shared view model through an observer supplied by the caller,
 * and the slider's change event is held as a subscription between enable and disable.
 */
#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/windows/ICraftAvailableViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

class CraftItemView;

// A workshop's offer panel: the title, the requirement and product cells, the
// amount slider and its bounds, the enough / not-enough states and the notes.
class CraftAvailableView : public Engine::Component {
public:
    ENGINE_CLASS(CraftAvailableView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ICraftAvailableViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    Engine::Slider* GetSlider() const { return _slider.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Passes on the slider's raw float; turning it into whole units is left to the view model.
    void OnSliderValueChanged(float value);

    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<CraftItemView> _requiredItemView;
    Engine::Ref<CraftItemView> _resultingItemView;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::GameObject> _notEnoughResourcesState;
    Engine::Ref<Engine::GameObject> _enoughResourcesState;
    Engine::Ref<Engine::GameObject> _tooMuchItemsRoot;
    Engine::Ref<Engine::Text> _tooMuchItemsSelectedLabel;
    Engine::Ref<Engine::Text> _itemsAreNotNeededLabel;
    // Null until Init is given one, which can be after the panel has been enabled.
    std::shared_ptr<ICraftAvailableViewModel> _viewModel;
    // Owns the listening on the slider; OnDisable resets it, since the callback captures this
    // panel.
    Engine::Subscription _sliderChanged;
};

}  // namespace Tundralis::UI
