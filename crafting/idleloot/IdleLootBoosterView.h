/*
 * Declares the component that shows the booster offer from a shared view model. ReadFields fills
 * the scene references, Init supplies the view model together with the observer, and the enable
 * and disable hooks bracket the time the component is active.
 */
#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis {

class IIdleLootBoosterViewModel;

// The double-idle-loot offer: the buy button with the price while buyable, the owned look after.
class IdleLootBoosterView : public Engine::Component {
public:
    ENGINE_CLASS(IdleLootBoosterView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(Brask::Reactive::IReactivePropertyObserver& observer, std::shared_ptr<IIdleLootBoosterViewModel> viewModel);
    // Borrowed pointer, null until a view model has been set; the component keeps its share of the
    // ownership.
    IIdleLootBoosterViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBuyButtonClick();

    Engine::Ref<Engine::GameObject> _inactiveState;
    Engine::Ref<Brask::UICore::UIButton> _activeStateButton;
    Engine::Ref<Engine::Text> _priceText;
    std::shared_ptr<IIdleLootBoosterViewModel> _viewModel;
};

}  // namespace Tundralis
