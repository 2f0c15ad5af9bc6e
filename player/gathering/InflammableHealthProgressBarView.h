#pragma once

#include <functional>
#include <memory>

#include "framework/reactive/ComponentReactiveObserver.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Tundralis::Gameplay {

class IInflammableHealthProgressBarViewModel;

// The flamethrower's fuel and health bar over the avatar: the primary bar
// follows the target's health and the secondary one trails it after a delay.
class InflammableHealthProgressBarView : public Brask::Reactive::ComponentReactiveObserver {
public:
    ENGINE_CLASS(InflammableHealthProgressBarView, ComponentReactiveObserver)
    // Slider units per second.
    static constexpr float SecondaryBarSpeed = 0.5f;

    void Init(std::shared_ptr<IInflammableHealthProgressBarViewModel> viewModel);
    IInflammableHealthProgressBarViewModel* ViewModel() const { return _viewModel.get(); }
    // The world-space element's show and hide animations.
    void ShowAnimation();
    void HideAnimation(std::function<void()> onComplete);

    void Update() override;
    // `_countText`, `_itemImage`, `_canvasGroup`, `_slider` (a two-filler slider), `_secondaryBarUpdateDelay`.
    void ReadFields(Engine::FieldReader& fields) override;
    void SetViews(Engine::Text* count, Engine::Image* image, Engine::CanvasGroup* group, Engine::Component* slider);

private:
    void UpdateHealth(float progress);

    Engine::Ref<Engine::Text> _countText;
    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Component> _slider;
    float _secondaryBarUpdateDelay = 0.1f;
    float _nextSecondaryValueUpdateTime = 0.0f;
    std::shared_ptr<IInflammableHealthProgressBarViewModel> _viewModel;
};

}  // namespace Tundralis::Gameplay
