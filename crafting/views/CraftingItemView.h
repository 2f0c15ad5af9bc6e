#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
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

class ICraftingItemViewModel;

// One cell of the HUD's crafting strip: the record's icon, count, time left
// and bar, and its skip and go-to-workshop buttons. `_workShopImage` is the
// designer's alone.
class CraftingItemView : public Engine::Component {
public:
    ENGINE_CLASS(CraftingItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    struct Views {
        Brask::UICore::UIButton* skipButton = nullptr;
        Brask::UICore::UIButton* showWorkshopButton = nullptr;
        Engine::GameObject* craftingState = nullptr;
        Engine::GameObject* craftingCompleteState = nullptr;
        Engine::Image* craftingItemIcon = nullptr;
        Engine::Text* craftingItemsCountLabel = nullptr;
        Engine::Text* timeLeftLabel = nullptr;
        Engine::Image* timeLeftProgressImage = nullptr;
        Engine::GameObject* skipTimeDescription = nullptr;
    };
    void SetViews(const Views& views);

    // The strip calls it for each cell; the observer owns the view model.
    void Init(std::shared_ptr<ICraftingItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    ICraftingItemViewModel* ViewModel() const { return _viewModel.get(); }
    void HandleSkipButtonClick();
    void HandleShowWorkshopButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _skipButton;
    Engine::Ref<Brask::UICore::UIButton> _showWorkshopButton;
    Engine::Ref<Engine::GameObject> _craftingState;
    Engine::Ref<Engine::GameObject> _craftingCompleteState;
    Engine::Ref<Engine::Image> _craftingItemIcon;
    Engine::Ref<Engine::Text> _craftingItemsCountLabel;
    Engine::Ref<Engine::Text> _timeLeftLabel;
    Engine::Ref<Engine::Image> _timeLeftProgressImage;
    Engine::Ref<Engine::Image> _workShopImage;
    Engine::Ref<Engine::GameObject> _skipTimeDescription;
    std::shared_ptr<ICraftingItemViewModel> _viewModel;
};

}  // namespace Tundralis
