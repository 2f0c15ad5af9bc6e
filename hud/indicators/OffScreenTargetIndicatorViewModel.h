#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/indicators/IndicatorOffsets.h"
#include "platform/camera/Camera.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "tasks/kinds/IOffScreenTargetIndicatorViewModel.h"

namespace Tundralis::UI {

// One marker: its target (held weakly: a destroyed target stops the
// placement), the camera and canvas it is placed with, its icon and offsets.
class OffScreenTargetIndicatorViewModel final : public IOffScreenTargetIndicatorViewModel {
public:
    OffScreenTargetIndicatorViewModel(Engine::Transform* target, Engine::Camera* mainCamera,
                                      Engine::RectTransform* canvasRectTransform, float canvasScaleFactor,
                                      std::string sprite, float iconScaleMult, IndicatorOffsets offsets);

    Brask::Reactive::IReactiveProperty<std::string>* TargetSprite() override { return &_targetSprite; }
    Brask::Reactive::IReactiveProperty<bool>* IsVisible() override { return &_isVisible; }
    // Null once the target's object is gone.
    Engine::Transform* Target() const override { return _target.Get(); }
    // Compared by address: a destroyed target can still be removed.
    bool HasTarget(const Engine::Transform* target) const override { return _targetIdentity == target; }
    Engine::Camera* MainCamera() const override { return _mainCamera.Get(); }
    Engine::RectTransform* CanvasRectTransform() const override { return _canvasRectTransform.Get(); }
    float CanvasScaleFactor() const override { return _canvasScaleFactor; }
    float IconScaleMult() const override { return _iconScaleMult; }
    const IndicatorOffsets& IndicatorsOffsets() const override { return _offsets; }

    void UpdateIcon(const std::string& sprite) override { _targetSprite.SetValue(sprite); }
    // With force the change is raised even when the value stays.
    void UpdateVisibility(bool isVisible, bool force) override;

private:
    Engine::Ref<Engine::Transform> _target;
    const Engine::Transform* _targetIdentity;
    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::RectTransform> _canvasRectTransform;
    float _canvasScaleFactor;
    Brask::Reactive::ReactiveProperty<std::string> _targetSprite;
    Brask::Reactive::ReactiveProperty<bool> _isVisible{true};
    float _iconScaleMult;
    IndicatorOffsets _offsets;
};

}  // namespace Tundralis::UI
