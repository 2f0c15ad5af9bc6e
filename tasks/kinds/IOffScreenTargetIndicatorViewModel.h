#pragma once

#include <string>

#include "framework/reactive/IReactiveProperty.h"

namespace Engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tundralis::UI {

struct IndicatorOffsets;

// One off-screen marker as its view reads it: the target and what it is
// placed with, its icon and whether it shows.
class IOffScreenTargetIndicatorViewModel {
public:
    virtual ~IOffScreenTargetIndicatorViewModel() = default;
    virtual Brask::Reactive::IReactiveProperty<std::string>* TargetSprite() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsVisible() = 0;
    // Null once the target's object is gone.
    virtual Engine::Transform* Target() const = 0;
    virtual Engine::Camera* MainCamera() const = 0;
    virtual Engine::RectTransform* CanvasRectTransform() const = 0;
    virtual float CanvasScaleFactor() const = 0;
    virtual void UpdateIcon(const std::string& sprite) = 0;
    // With force the change is raised even when the value stays.
    virtual void UpdateVisibility(bool isVisible, bool force) = 0;
    virtual float IconScaleMult() const = 0;
    virtual const IndicatorOffsets& IndicatorsOffsets() const = 0;
    // Compared by address: a destroyed target can still be found and removed.
    virtual bool HasTarget(const Engine::Transform* target) const = 0;
};

}  // namespace Tundralis::UI
