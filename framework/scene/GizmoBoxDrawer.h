#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace Brask {

// A box the scene editor draws as a visual aid; nothing in the game.
class GizmoBoxDrawer : public Engine::Component {
public:
    ENGINE_CLASS(GizmoBoxDrawer, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    const glm::vec3& Size() const { return _size; }
    const Engine::Color& BoxColor() const { return _color; }

private:
    glm::vec3 _size{0.0f};
    Engine::Color _color;
};

}  // namespace Brask
