/*
 * Declares the component that shows a skip offer's buttons, labels and prices. Its references come
 * from ReadFields or SetViews, Init then binds them to a view model, and the advert button is
 * listened to between OnEnable and OnDisable.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis::UI {
class PriceView;
}

namespace Tundralis {

class ISkipTimeViewModel;

// The skip offer's buttons inside a window; binds through the window's observer.
class SkipTimeView : public Engine::Component {
public:
    ENGINE_CLASS(SkipTimeView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // The view keeps the raw pointer without owning it, so the model must outlive its use here.
    // Null leaves the view unbound, and advert clicks then do nothing.
    void Init(ISkipTimeViewModel* viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    void HandleWatchAdButtonClick();

    // Any pointer may stay null; the part it stands for is then left out.
    struct Views {
        bool allButtonsAlwaysVisible = false;
        Engine::GameObject* root = nullptr;
        Brask::UICore::UIButton* watchAdButton = nullptr;
        Engine::Text* skipForAdLabel = nullptr;
        Engine::Text* skipWithGemsLabel = nullptr;
        UI::PriceView* gemsPriceView = nullptr;
        UI::PriceView* skipAllPriceView = nullptr;
        Engine::GameObject* adLoadingRoot = nullptr;
        Engine::GameObject* adReadyRoot = nullptr;
    };
    // What the template authors, for views built in code.
    void SetViews(const Views& views);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Read during Init, so a later change has no effect on bindings already made.
    bool _allButtonsAlwaysVisible = false;
    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Brask::UICore::UIButton> _watchAdButton;
    Engine::Ref<Engine::Text> _skipForAdLabel;
    Engine::Ref<Engine::Text> _skipWithGemsLabel;
    Engine::Ref<UI::PriceView> _gemsPriceView;
    Engine::Ref<UI::PriceView> _skipAllPriceView;
    Engine::Ref<Engine::GameObject> _adLoadingRoot;
    Engine::Ref<Engine::GameObject> _adReadyRoot;
    ISkipTimeViewModel* _viewModel = nullptr;
};

}  // namespace Tundralis
