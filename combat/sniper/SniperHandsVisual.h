#pragma once

#include <vector>

#include "platform/camera/Renderer.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Renderer;
class Template;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

class SniperHandsAnimation;
class SniperRifleView;

// The first-person hands holding the rifle in use.
class SniperHandsVisual : public Engine::Component {
public:
    ENGINE_CLASS(SniperHandsVisual, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    SniperHandsAnimation* Animation() const { return _animation.Get(); }
    // Destroys the rifle model made before and makes the template's under the holder.
    void SetRifleVisuals(const Engine::Template* rifle);
    // The rifle model's object and every hand renderer on or off.
    void SetVisualsEnabled(bool enabled);
    SniperRifleView* CurrentRifle() const { return _currentRifle.Get(); }
    Engine::GameObject* CurrentRifleObject() const { return _currentRifleObject.Get(); }

    void Setup(SniperHandsAnimation* animation, Engine::Transform* rifleHolder, std::vector<Engine::Renderer*> renderers);

private:
    Engine::Ref<SniperHandsAnimation> _animation;
    Engine::Ref<Engine::Transform> _rifleHolder;
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    Engine::Ref<SniperRifleView> _currentRifle;
    // The instance itself, also when its template lacks the marker.
    Engine::Ref<Engine::GameObject> _currentRifleObject;
};

}  // namespace Tundralis::Gameplay
