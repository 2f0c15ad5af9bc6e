#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {

// Tilts its object back and forth: angle i times sin(time x rate i) degrees on each axis.
class ConstantHover : public Engine::Component {
public:
    ENGINE_CLASS(ConstantHover, Engine::Component)
    glm::vec3 angles{0.0f};
    glm::vec3 rate{0.0f};
    float time = 0.0f;
    void Advance(float step);
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Update() override;
};

}  // namespace Tundralis::Gameplay
