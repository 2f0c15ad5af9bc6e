#pragma once

#include <cstdint>

#include "items/catalogue/GunSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A shotgun: a fan of rays, and more damage on a main target close by.
class ShotgunSettings : public GunSettings {
public:
    ENGINE_CLASS(ShotgunSettings, GunSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    float SpreadAngle() const { return _spreadAngle; }
    float DistanceToFullDamageOnMainTarget() const { return _distanceToFullDamageOnMainTarget; }
    std::int32_t FullDamageMultiplier() const { return _fullDamageMultiplier; }
    // The layers the rays pass through.
    int PassingMask() const { return _passingMask; }
    void SetSpread(float angle, float fullDamageDistance, std::int32_t fullDamageMultiplier, int passingMask) {
        _spreadAngle = angle;
        _distanceToFullDamageOnMainTarget = fullDamageDistance;
        _fullDamageMultiplier = fullDamageMultiplier;
        _passingMask = passingMask;
    }

private:
    float _spreadAngle = 30.0f;
    float _distanceToFullDamageOnMainTarget = 2.0f;
    std::int32_t _fullDamageMultiplier = 2;
    int _passingMask = -1;
};

}  // namespace Tundralis
