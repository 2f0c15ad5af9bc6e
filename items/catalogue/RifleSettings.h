/*
 * Adds burst fire to the gun settings: how many shots a burst has and the pause between bursts.
 */
#pragma once

#include <cstdint>

#include "items/catalogue/GunSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A rifle: it fires bursts, then rests.
class RifleSettings : public GunSettings {
public:
    ENGINE_CLASS(RifleSettings, GunSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    std::int32_t ShootsInBurst() const { return _shootsInBurst; }
    float TimeBetweenBursts() const { return _timeBetweenBursts; }
    // Sets both values together and stores them as given, without a range check.
    void SetBurst(std::int32_t shots, float timeBetweenBursts) {
        _shootsInBurst = shots;
        _timeBetweenBursts = timeBetweenBursts;
    }

private:
    // These defaults, three shots and a 0.3 pause, hold until ReadFields or SetBurst changes them.
    std::int32_t _shootsInBurst = 3;
    float _timeBetweenBursts = 0.3f;
};

}  // namespace Tundralis
