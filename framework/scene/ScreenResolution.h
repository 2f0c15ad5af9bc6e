#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Brask {

// Watches the screen size and raises Changed on the frame it differs from
// the last size seen. Listeners stay until their owners remove them (the
// event is shared by the whole run).
class ScreenResolution : public Engine::Component {
public:
    static inline Engine::Event<> Changed;

    // The engine stand-in has no screen service yet: the host and tests say
    // where the size comes from. Without a source the size reads 0 x 0.
    using ScreenSizeSource = glm::ivec2 (*)();
    static void SetScreenSizeSource(ScreenSizeSource source) { _screenSizeSource = source; }
    static glm::ivec2 CurrentScreenSize() { return _screenSizeSource ? _screenSizeSource() : glm::ivec2(0); }

protected:
    void Awake() override;
    void Update() override;

private:
    static inline ScreenSizeSource _screenSizeSource = nullptr;

    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace Brask
