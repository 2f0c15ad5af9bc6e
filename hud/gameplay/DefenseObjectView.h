#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

class IDefenseObjectViewModel;
class TwoFillersSlider;

// The defended building's panel: icon, health bar and "NN/100". The bar's
// second fill keeps the health before a change, waits SliderSecondaryBarDelay
// seconds, then drains towards the health at SliderSecondaryBarSpeed of the
// bar per second; a rise leaves it below the main fill.
class DefenseObjectView : public Engine::Component {
public:
    ENGINE_CLASS(DefenseObjectView, Component)
    static constexpr float SliderSecondaryBarSpeed = 0.5f;
    static constexpr float SliderSecondaryBarDelay = 0.1f;

    void ReadFields(Engine::FieldReader& fields) override;
    void SetViews(Engine::Image* icon, TwoFillersSlider* healthSlider, Engine::Text* healthLabel);
    void Init(std::shared_ptr<IDefenseObjectViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);

    void UpdateHealth(float value);

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<TwoFillersSlider> _healthSlider;
    Engine::Ref<Engine::Text> _healthLabel;
    float _nextSliderSecondaryBarUpdateTime = 0.0f;
    std::shared_ptr<IDefenseObjectViewModel> _viewModel;
};

}  // namespace Tundralis::UI
