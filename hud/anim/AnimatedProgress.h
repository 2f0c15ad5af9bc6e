#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include "platform/ui/RawImage.h"

namespace Tundralis::UI {

// Scrolls a texture sideways without end (a busy progress bar).
class AnimatedProgress : public Engine::Component {
public:
    ENGINE_CLASS(AnimatedProgress, Component)
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::RawImage> rawImage;
    float scrollSpeedX = 0.1f;
    glm::vec2 _uvSizes{1.0f};
    float _uvY = 0.0f;
};

}  // namespace Tundralis::UI
