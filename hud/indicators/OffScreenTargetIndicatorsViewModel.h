#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/indicators/OffScreenTargetIndicatorViewModel.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class ScenesModel;
class SettingsModel;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::UI {

class OffScreenTargetIndicatorOffsetsSettings;

// The HUD's lists of off-screen markers. Global ones are all shown, in the
// order they came. Distance-based ones wait until a second tick chooses the
// 3 nearest to the player (a stable sort: equal distances keep their order);
// only those are shown. IndicatorsUpdated is raised only when a global
// indicator is added or removed.
class OffScreenTargetIndicatorsViewModel final : public IOffScreenTargetIndicatorsViewModel {
public:
    static constexpr int DistanceBasedIndicatorsCountLimit = 3;

    // What indicators are placed with and measured from; each may be absent
    // (no character: distance-based ones stay waiting).
    struct Sources {
        Engine::Camera* mainCamera = nullptr;
        Engine::Transform* character = nullptr;
        Engine::Canvas* mainCanvas = nullptr;
        Engine::RectTransform* mainCanvasRectTransform = nullptr;
        const OffScreenTargetIndicatorOffsetsSettings* offsets = nullptr;
    };

    OffScreenTargetIndicatorsViewModel(Sources sources, TimeModel& timeModel);
    // The gameplay scene context's main camera and character, the UI model's
    // main canvas and the local settings' offsets.
    static std::shared_ptr<OffScreenTargetIndicatorsViewModel> Create(ScenesModel& scenesModel,
                                                                      Brask::UICore::UIModel* uiModel,
                                                                      TimeModel& timeModel, SettingsModel& settingsModel);
    ~OffScreenTargetIndicatorsViewModel() override;

    Engine::Event<> IndicatorsUpdated;
    Engine::Event<>& IndicatorsUpdatedEvent() override { return IndicatorsUpdated; }

    Brask::Reactive::IReactiveProperty<bool>* IsVisible() override { return &_isVisible; }
    Brask::Reactive::IReactiveListProperty<Indicator>* GlobalOffscreenTargetIndicatorViewModels() override {
        return &_globalOffScreenIndicatorViewModels;
    }
    Brask::Reactive::IReactiveListProperty<Indicator>* DistanceBasedOffscreenTargetIndicatorViewModels() override {
        return &_distanceBasedOffScreenIndicatorViewModels;
    }
    const std::vector<Indicator>& WaitingDistanceBasedIndicators() const { return _notVisibleDistanceBasedIndicators; }
    IOffScreenTargetIndicatorViewModel* GetIndicator(const Engine::Transform* target) const override;

    void AddIndicator(Engine::Transform* target, const std::string& icon, IndicatorType type, float scale) override;
    void RemoveIndicator(Engine::Transform* target) override;
    void UpdateIndicatorContent(Engine::Transform* target, const std::string& icon, IndicatorType type,
                                float scale) override;
    void AddDistanceBasedIndicator(Engine::Transform* target, const std::string& icon, IndicatorType type,
                                   float scale) override;
    void RemoveDistanceBasedIndicator(Engine::Transform* target) override;
    void Enable() override { _isVisible.SetValue(true); }
    void Disable() override { _isVisible.SetValue(false); }
    void Dispose() override;

private:
    Indicator CreateIndicator(Engine::Transform* target, const std::string& sprite, IndicatorType type, float scale) const;
    void OnSecondsTick();

    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::Transform> _character;
    Engine::Ref<Engine::Canvas> _mainCanvas;
    Engine::Ref<Engine::RectTransform> _mainCanvasRectTransform;
    const OffScreenTargetIndicatorOffsetsSettings* _offsets;
    Brask::Reactive::ReactiveListProperty<Indicator> _globalOffScreenIndicatorViewModels;
    Brask::Reactive::ReactiveListProperty<Indicator> _distanceBasedOffScreenIndicatorViewModels;
    std::vector<Indicator> _notVisibleDistanceBasedIndicators;
    Brask::Reactive::ReactiveProperty<bool> _isVisible;
    // Kept between ticks so the choice allocates nothing once warm.
    std::vector<std::pair<float, Indicator>> _candidates;
    Engine::Subscription _secondsTick;
};

}  // namespace Tundralis::UI
