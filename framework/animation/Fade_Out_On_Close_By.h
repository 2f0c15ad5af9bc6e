#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Material;
}

namespace Brask {

// Fades its target's own material copy out ("_Alpha" = distance) as `Target`
// comes within 0.986, and hides it for good within 0.4.
// Fields: "Target", "TargetToFade" (paths).
class Fade_Out_On_Close_By : public Engine::Component {
public:
    ENGINE_CLASS(Fade_Out_On_Close_By, Component)
    static int FadeProperty();

    Engine::Ref<Engine::GameObject> Target;
    Engine::Ref<Engine::GameObject> TargetToFade;
    Engine::Material* m_Material = nullptr;
    float Distance = 0.0f;
    bool hide = false;

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Brask
