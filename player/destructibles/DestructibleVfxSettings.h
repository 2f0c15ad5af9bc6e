#pragma once

#include <string>

#include <glm/glm.hpp>

namespace Engine {
class FieldReader;
class Template;
}  // namespace Engine

namespace Tundralis::Gameplay {

// One effect of a destructible: its template (whose name keys the effects
// pool), how long it stays out, its delay and offsets, and how many
// instances the pool makes ahead.
struct DestructibleVfxSettings {
    const Engine::Template* Template = nullptr;
    float LifeTime = 1.0f;
    float Delay = 0.0f;
    glm::vec3 Offset{0.0f};
    glm::vec3 SecondaryOffset{0.0f};
    int PrewarmCount = 5;

    // The template's name; empty without one.
    const std::string& Name() const;

    // `_template`, `_lifeTime`, `_delay`, `_offset`, `_secondaryOffset`, `_prewarmCount`.
    static DestructibleVfxSettings Read(const Engine::FieldReader& fields);
};

}  // namespace Tundralis::Gameplay
