#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class LineRenderer;
}  // namespace Engine

namespace Tundralis::Gameplay {

// The base of the components on effect templates.
class VisualEffectView : public Engine::Component {
public:
    ENGINE_CLASS(VisualEffectView, Engine::Component)
};

// A shot trail: a two-point line from the effect's position to its
// secondary position.
class ProjectileVisualEffect : public VisualEffectView {
public:
    ENGINE_CLASS(ProjectileVisualEffect, VisualEffectView)
    void SetPoints(const glm::vec3& from, const glm::vec3& to);
    Engine::LineRenderer* Line() const;
    // `line` (the line renderer's object; its own object when missing).
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Ref<Engine::GameObject> _line;
};

// Shows exactly one of its states, picked at random, each time it is activated.
class RandomizedVisualEffect : public VisualEffectView {
public:
    ENGINE_CLASS(RandomizedVisualEffect, VisualEffectView)
    void SetStates(std::vector<Engine::Ref<Engine::GameObject>> states) { _states = std::move(states); }
    // `_states` (object paths).
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _states;
};

}  // namespace Tundralis::Gameplay
