#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Brask {

// Watches the screen size and raises Changed on the frame it differs from
// the last size seen. Listeners stay until their owners remove them (the
// event is shared by the whole run).
class ScreenResolution : public Engine::Component {
public:
    ENGINE_CLASS(ScreenResolution, Component)
    static inline Engine::Event<> Changed;

    static glm::ivec2 CurrentScreenSize();

protected:
    void Awake() override;
    void Update() override;

private:
    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace Brask
