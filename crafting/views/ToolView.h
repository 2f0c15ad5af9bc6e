#pragma once

#include <memory>

#include "crafting/views/IResourcesFlightDestination.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis {

class IToolViewModel;

// The HUD's view of the held gathering tool of one kind: icon, level, the
// running upgrade's timer and bar, the boost glow and the skip button. Flying
// item icons of any item may land on it.
class ToolView : public Engine::Component, public UI::IResourcesFlightDestination {
public:
    ENGINE_CLASS(ToolView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    struct Views {
        Brask::UICore::UIButton* skipButton = nullptr;
        Engine::GameObject* root = nullptr;
        Engine::GameObject* upgradingState = nullptr;
        Engine::GameObject* upgradingCompleteState = nullptr;
        Engine::Image* currentToolIcon = nullptr;
        Engine::Text* currentLevelLabel = nullptr;
        Engine::Text* timeLeftLabel = nullptr;
        Engine::Image* timeLeftProgressImage = nullptr;
        Engine::GameObject* boostGlow = nullptr;
        Engine::RectTransform* itemsFlightDestination = nullptr;
    };
    void SetViews(const Views& views);

    // The observer (the HUD window) owns the view model and disposes it.
    void Init(std::shared_ptr<IToolViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    void HandleSkipButtonClick();
    Engine::RectTransform* GetDestination(ItemId id) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _skipButton;
    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::GameObject> _upgradingState;
    Engine::Ref<Engine::GameObject> _upgradingCompleteState;
    Engine::Ref<Engine::Image> _currentToolIcon;
    Engine::Ref<Engine::Text> _currentLevelLabel;
    Engine::Ref<Engine::Text> _timeLeftLabel;
    Engine::Ref<Engine::Image> _timeLeftProgressImage;
    Engine::Ref<Engine::GameObject> _boostGlow;
    Engine::Ref<Engine::RectTransform> _itemsFlightDestination;
    std::shared_ptr<IToolViewModel> _viewModel;
};

}  // namespace Tundralis
