#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay {

// The component that keeps blinking an object until it is removed. Story
// tasks only find one on their target, add one, and destroy the one they
// added; the component itself belongs to the shader effects.
class IShaderConstantBlink {
public:
    // The registered name the effect component is created by.
    static constexpr const char* ComponentTypeName = "Tundralis.Gameplay.ShaderConstantBlink";

    virtual ~IShaderConstantBlink() = default;

    // A new blink component with its defaults on the object; null while no
    // such component type is registered (nothing is added then).
    static Engine::Component* AddTo(Engine::GameObject& gameObject) {
        const Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        if (!types.Contains(ComponentTypeName)) return nullptr;
        return gameObject.AttachComponent(types.Create<Engine::Component>(ComponentTypeName));
    }
};

}  // namespace Tundralis::Gameplay
