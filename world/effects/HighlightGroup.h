#pragma once

#include "platform/core/ClassBase.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class ShaderBlink;

// Blinks every ShaderBlink of its hierarchy together.
class HighlightGroup : public Engine::Component {
public:
    ENGINE_CLASS(HighlightGroup, Engine::Component)
    void Highlight(int blinkCount);
    // Collects the blinks again (a scene built in code adds them after creation).
    void Collect();

protected:
    void Awake() override { Collect(); }

private:
    std::vector<Engine::Ref<ShaderBlink>> _shaderBlink;
};

}  // namespace Tundralis::Gameplay
