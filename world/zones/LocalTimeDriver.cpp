/*
 * Advances a looping or clamped clock each frame and writes it to a material float. Awake checks
 * the range and picks the material, OnEnable restarts the clock at zero, and Update advances it
 * before publishing. The shift by `startFrame` is applied only on writing, so CurrentTime stays
 * unshifted.
 */
#include "world/zones/LocalTimeDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/Renderer.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace Tundralis::Gameplay {

int LocalTimeDriver::LocalTimeID() {
    static const int id = Engine::Shader::PropertyToID("_LocalTime");
    return id;
}

// The second fmod lifts a negative remainder into range: Mod(-0.25, 1) goes through -0.25 + 1 and
// gives 0.75. `b` must not be zero, which CheckMaxValue ensures for `maxValue`.
float LocalTimeDriver::Mod(float a, float b) { return std::fmod(std::fmod(a, b) + b, b); }

void LocalTimeDriver::ReadFields(Engine::FieldReader& fields) {
    maxValue = fields.Float("maxValue", maxValue);
    speed = fields.Float("speed", speed);
    loop = fields.Bool("loop");
    startFrame = fields.Float("startFrame");
}

void LocalTimeDriver::Setup(float max, float rate, bool loops, float start) {
    maxValue = max;
    speed = rate;
    loop = loops;
    startFrame = start;
    CheckMaxValue();
}

// A clock over a non-positive range has no values: the default range is used.
void LocalTimeDriver::CheckMaxValue() {
    if (maxValue > 0.0f) return;
    Engine::Log::Error(NonPositiveMaxValueMessage + GetGameObject()->GetName() + "'.", this);
    maxValue = 1.0f;
}

void LocalTimeDriver::Awake() {
    CheckMaxValue();
    auto* renderer = GetComponent<Engine::Renderer>();
    // Without a renderer or a material the pointer stays null; the clock still runs and
    // UpdateMaterial writes nothing.
    if (renderer != nullptr && !renderer->GetMaterials().empty()) matInstance = renderer->GetMaterials().front();
}

void LocalTimeDriver::OnEnable() {
    currentTime = 0.0f;
    UpdateMaterial();
}

void LocalTimeDriver::Update() {
    currentTime += speed * Engine::Time::DeltaTime();
    currentTime = loop ? Mod(currentTime, maxValue) : std::clamp(currentTime, 0.0f, maxValue);
    UpdateMaterial();
}

void LocalTimeDriver::UpdateMaterial() {
    if (matInstance != nullptr) matInstance->SetFloat(LocalTimeID(), Mod(currentTime + startFrame, maxValue));
}

}  // namespace Tundralis::Gameplay
