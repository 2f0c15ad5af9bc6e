#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::UI {

// Marks a floating health bar's object in authored content; it has no
// behaviour of its own.
class FloatingHpModel final : public Engine::Component {
public:
    ENGINE_CLASS(FloatingHpModel, Component)
};

}  // namespace Tundralis::UI
