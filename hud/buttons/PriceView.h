#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButtonEvent.h"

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

namespace Tundralis::UI {

class IPriceViewModel;

// A price button: the price item's icon, the price text and, while the view
// is enabled, a click that runs the price's action. Fields: `_priceLabel`,
// `_priceIcon`, `_button` (paths).
class PriceView : public Engine::Component {
public:
    ENGINE_CLASS(PriceView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // Binds the text (at once) and sets the icon once. The caller owns the
    // view model (a skip offer its two prices) and is the observer's source,
    // so the price lives as long as the bindings.
    void Init(IPriceViewModel& viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    Engine::Text* PriceLabel() const { return _priceLabel.Get(); }
    // Code-built views: what the template's paths would give.
    void SetViews(Engine::Image* icon, Engine::Text* label, Brask::UICore::UIButton* button);
    void HandleClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Text> _priceLabel;
    Engine::Ref<Engine::Image> _priceIcon;
    Engine::Ref<Brask::UICore::UIButton> _button;
    IPriceViewModel* _viewModel = nullptr;
    Brask::Reactive::IReactivePropertyObserver* _observer = nullptr;
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis::UI
