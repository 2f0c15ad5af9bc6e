#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

class IResourcesPackViewModel;

// The resource-pack offer beside an upgradable object: what the pack holds
// and its price on the buy button.
class ResourcesPackView : public Engine::Component {
public:
    ENGINE_CLASS(ResourcesPackView, Component)
    static constexpr const char* kTypeName = "Tundralis.UI.ResourcesPackView";

    void ReadFields(Engine::FieldReader& fields) override;

    // Without an observer the view keeps the view model until the next Init; its owner disposes it.
    void Init(std::shared_ptr<IResourcesPackViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver* observer);
    IResourcesPackViewModel* ViewModel() const { return _viewModel.get(); }
    void OnBuyButtonClick();

    struct Parts {
        Brask::UICore::UIButton* buyButton = nullptr;
        Engine::Text* priceText = nullptr;
        Engine::Text* itemsText = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _buyButton;
    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Engine::Text> _itemsText;
    std::shared_ptr<IResourcesPackViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis::UI
