#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Engine {
class GameObject;
}

namespace Brask::Reactive {
class IReactivePropertyRootObserver;
}

namespace Tundralis::UI {

class IToolDamageOfferViewModel;

// The HUD's tool-booster offer: the offer face with its advert button while
// the booster is off, the countdown face while it runs.
class ToolDamageOfferView : public Engine::Component {
public:
    ENGINE_CLASS(ToolDamageOfferView, Component)
    static constexpr const char* kTypeName = "Tundralis.UI.ToolDamageOfferView";

    void ReadFields(Engine::FieldReader& fields) override;

    // The observer (the HUD window) owns the view model from now on.
    void Init(std::shared_ptr<IToolDamageOfferViewModel> viewModel,
              Brask::Reactive::IReactivePropertyRootObserver& observer);
    IToolDamageOfferViewModel* ViewModel() const { return _viewModel.get(); }
    void OnButtonClick();

    struct Parts {
        Brask::UICore::UIButton* button = nullptr;
        Engine::GameObject* offerState = nullptr;
        Engine::GameObject* activeState = nullptr;
        Engine::Text* timeLeftText = nullptr;
        Engine::Image* toolIcon = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _button;
    Engine::Ref<Engine::GameObject> _offerState;
    Engine::Ref<Engine::GameObject> _activeState;
    Engine::Ref<Engine::Text> _timeLeftText;
    Engine::Ref<Engine::Image> _toolIcon;
    std::shared_ptr<IToolDamageOfferViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis::UI
