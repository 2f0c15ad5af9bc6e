#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {
class Material;
}

namespace Tundralis::Gameplay {

// A clock of its own object's material ("_LocalTime"), restarted each time
// the object is enabled.
class LocalTimeDriver : public Engine::Component {
public:
    ENGINE_CLASS(LocalTimeDriver, Component)
    static inline const char* const NonPositiveMaxValueMessage = "[LocalTimeDriver] maxValue must be positive, 1 used on '";

    static int LocalTimeID();
    static float Mod(float a, float b);

    float CurrentTime() const { return currentTime; }
    void Setup(float max, float rate, bool loops, float start);
    void UpdateMaterial();

    // `maxValue`, `speed`, `loop`, `startFrame`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void CheckMaxValue();

    float maxValue = 1.0f;
    float speed = 1.0f;
    bool loop = false;
    float startFrame = 0.0f;
    float currentTime = 0.0f;
    std::shared_ptr<Engine::Material> matInstance;
};

}  // namespace Tundralis::Gameplay
