/*
 * Declares the pop-up's view: the references read from its data, and the view model it shows. The
 * window holds no offer state of its own, so buying and closing are left to the view model.
 */
#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis {

// A forward declaration is enough here, as the header only holds and hands out pointers to it.
class ISpecialOfferWindowViewModel;

// The special offer's pop-up: the offer's title, its price on the buy button and a close button.
class SpecialOfferWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(SpecialOfferWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ISpecialOfferWindowViewModel> viewModel);
    // Null until Init has been given a view model.
    ISpecialOfferWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBuyButtonClick();
    void HandleCloseButtonClick();

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Brask::UICore::UIButton> _buyButton;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    std::shared_ptr<ISpecialOfferWindowViewModel> _viewModel;
};

}  // namespace Tundralis
