#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis {

class PriceViewModel;

// A price button: the currency icon, the price text, a click that runs the price's action.
class PriceView : public Engine::Component {
public:
    ENGINE_CLASS(PriceView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(PriceViewModel& viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    void SetViews(Engine::Image* icon, Engine::Text* price, Brask::UICore::UIButton* button);
    void HandleClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _price;
    Engine::Ref<Brask::UICore::UIButton> _button;
    PriceViewModel* _viewModel = nullptr;
};

}  // namespace Tundralis
