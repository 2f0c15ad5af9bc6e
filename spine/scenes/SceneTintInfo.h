/*
 * Pairs a scene with a colour; an entry that has not been read stands for the persistent scene in
 * white.
 */
#pragma once

#include "platform/core/Color.h"
#include "spine/scenes/Scene.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// The global colour tint of one scene.
class SceneTintInfo {
public:
    // The return type is qualified because inside the class the plain name Scene means this
    // method.
    Tundralis::Scene Scene() const { return _scene; }
    const Engine::Color& Color() const { return _color; }

    void ReadFields(const Engine::FieldReader& fields);

private:
    Tundralis::Scene _scene = Tundralis::Scene::PersistentScene;
    Engine::Color _color = Engine::Color::White();
};

}  // namespace Tundralis
