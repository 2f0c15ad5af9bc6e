#pragma once

#include <glm/glm.hpp>

#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

// Pushes the avatar out of the zone: nothing at the edge radius, growing
// inward, full force within 0.2 of the centre.
class ModifyingZoneModifierPush : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierPush, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }

    float CalculatePushForce(float distanceToCentre) const;
    const glm::vec3& LastMove() const { return _lastMove; }
    void Setup(float force, float areaScale) {
        _pushForce = force;
        _areaScale = areaScale;
    }

    // `_pushForce`, `_areaScale`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Update() override;

private:
    float _pushForce = 5.0f;
    float _areaScale = 1.0f;
    glm::vec3 _center{0.0f};
    bool _hasTarget = false;
    bool _radiusCalculated = false;
    float _radius = 0.0f;
    glm::vec3 _lastMove{0.0f};
};

}  // namespace Tundralis::Gameplay
