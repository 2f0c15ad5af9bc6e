#pragma once

#include <memory>
#include <string>

#include "hud/buttons/ButtonStateLook.h"
#include "hud/buttons/HintedButtonView.h"

namespace Engine {
class Image;
}

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

class IExpeditionButtonViewModel;

// The expedition button: its background and icon take the active or the
// inactive sprites as the view model's state says. Fields beyond the hinted
// button's: `_background`, `_icon` (paths), `_backgroundActive`,
// `_backgroundInactive`, `_iconActive`, `_iconInactive` (sprites).
class ExpeditionButtonView : public HintedButtonView {
public:
    ENGINE_CLASS(ExpeditionButtonView, HintedButtonView)
    void ReadFields(Engine::FieldReader& fields) override;

    // The hinted button's Init, then the view model registered as this
    // view's source (the observer disposes it when released) and its state
    // bound (at once); a view model that has no state binds nothing more.
    void Init(std::shared_ptr<IHintedButtonViewModel> viewModel, Brask::UICore::IHintsOwner* hintsOwner,
              Brask::Reactive::IReactivePropertyObserver& observer);
    void SetStateActive(bool active);

    struct Look {
        Engine::Image* background = nullptr;
        Engine::Image* icon = nullptr;
        std::string backgroundActive, backgroundInactive, iconActive, iconInactive;
    };
    // Code-built views: what the template's fields would give.
    void SetLook(const Look& look);

private:
    ButtonStateLook _look;
    Brask::Reactive::IReactivePropertyObserver* _observer = nullptr;
    std::shared_ptr<IExpeditionButtonViewModel> _viewModel;
};

}  // namespace Tundralis::UI
