#pragma once

#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Shows or hides objects while in the zone, optionally popping them in from
// scale 0 after a delay and shrinking them away before switching them off.
class ModifyingZoneModifierWorldObjectActive : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierWorldObjectActive, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return _activatesForCamera; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }

    struct Settings {
        bool StateOnEnter = false;
        bool Animate = false;
        bool ActivatesForCamera = true;
        float AnimTime = 0.25f;
        Engine::Ease Curve = Engine::Ease::InOutQuad;
        float EnterDelay = 0.0f;
        float ExitDelay = 0.0f;
    };
    void Setup(std::vector<Engine::Ref<Engine::GameObject>> objects, const Settings& settings);
    // The state an object is heading to: its animation's target while animated, else its own flag.
    bool GetAnimatingState(const Engine::GameObject& object) const;

    // `_worldObjects`, `_stateOnEnter`, `_animate`, `_activatesForCamera`,
    // `_animTime`, `_ease`, `_enterDelay`, `_exitDelay`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Update() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _worldObjects;
    bool _stateOnEnter = false;
    bool _animate = false;
    bool _activatesForCamera = true;
    float _animTime = 0.25f;
    Engine::Ease _ease = Engine::Ease::InOutQuad;
    float _enterDelay = 0.0f;
    float _exitDelay = 0.0f;
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, bool>> _preservedStates;
    std::vector<std::pair<Engine::Ref<Engine::Transform>, bool>> _animationStatus;
    std::vector<std::pair<Engine::Ref<Engine::Transform>, bool>> _intermediateAnimationStatus;
    float _timer = 0.0f;
    bool _entered = false;
};

}  // namespace Tundralis::Gameplay
