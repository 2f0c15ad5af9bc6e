#pragma once

#include <glm/vec2.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace Tundralis::Gameplay {

// A mark on the radar for a target reached before: it can fade and be placed
// on the grid; the radar does not place any yet.
class ExpeditionRadarPassedTarget : public Engine::Component {
public:
    ENGINE_CLASS(ExpeditionRadarPassedTarget, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void SetAlpha(float alpha);
    void SetAnchoredPosition(glm::vec2 position);

private:
    Engine::Ref<Engine::Image> _image;
};

}  // namespace Tundralis::Gameplay
