#pragma once

#include <memory>

#include "hud/worldspace/WorldSpaceUIEntity.h"
#include "platform/core/CastCache.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "player/gathering/ITwoFillersSlider.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Tundralis::Gameplay {

class IHealthProgressBarViewModel;

// A health bar over a target's world-space anchor: the main fill follows the
// health, the secondary one shows the loss for a moment, then drains at half
// the bar per second. Fields: `_root`, `_canvasGroup`, `_slider` (a
// two-filler slider), `_secondaryBarUpdateDelay` (0.1 s), `_visualOffset`.
class HealthProgressBarView : public UI::WorldSpaceUIEntity {
public:
    ENGINE_CLASS(HealthProgressBarView, WorldSpaceUIEntity)
    static constexpr float SecondaryBarSpeed = 0.5f;

    void ReadFields(Engine::FieldReader& fields) override;
    void SetViews(Engine::CanvasGroup* group, Engine::Component* slider, float visualOffset);

    // The view model becomes the view's reactive source (a replaced one is
    // disposed); its progress is shown at once and on every change.
    void Init(std::shared_ptr<IHealthProgressBarViewModel> viewModel);
    IHealthProgressBarViewModel* ViewModel() const { return _viewModel.get(); }
    void Update() override;

protected:
    std::optional<Engine::Sequence> PlayShowAnimation() override;
    std::optional<Engine::Sequence> PlayHideAnimation(UI::HideCompletion completion) override;

private:
    void UpdateHealth(float progress);

    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Component> _slider;
    Engine::CastCache<UI::ITwoFillersSlider> _sliderCast;  // asked every frame
    float _secondaryBarUpdateDelay = 0.1f;
    float _visualOffset = 0.0f;
    float _nextSecondaryValueUpdateTime = 0.0f;
    std::shared_ptr<IHealthProgressBarViewModel> _viewModel;
};

// The avatar's own bar, a kind of its own with its template and pool.
class CharacterHealthProgressBarView : public HealthProgressBarView {
public:
    ENGINE_CLASS(CharacterHealthProgressBarView, HealthProgressBarView)
};

// The bar over hit targets.
class EnemyHealthProgressBarView : public HealthProgressBarView {
public:
    ENGINE_CLASS(EnemyHealthProgressBarView, HealthProgressBarView)
};

}  // namespace Tundralis::Gameplay
