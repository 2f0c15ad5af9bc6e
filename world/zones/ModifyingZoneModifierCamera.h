#pragma once

#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace Engine {
class VirtualCamera;
}

namespace Tundralis::Gameplay {

// A camera of its own for the zone, one priority above the follow camera,
// at the zone's distance and rotation.
class ModifyingZoneModifierCamera : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierCamera, ModifyingZoneModifier)

    struct CameraModification {
        float Distance = 10.0f;
        glm::vec3 Rotation{0.0f};  // Euler degrees
        void Apply(Engine::VirtualCamera& camera) const;
    };

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }

    void Setup(const CameraModification& modification, Engine::VirtualCamera* authored);
    Engine::VirtualCamera* CameraInUse() const { return _camera.Get(); }

    // `_cameraModification` (Distance, Rotation), `_virtualCamera`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    Engine::VirtualCamera* ReferenceCamera() const;

    CameraModification _cameraModification;
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Engine::Ref<Engine::VirtualCamera> _camera;
};

}  // namespace Tundralis::Gameplay
