#pragma once

#include "world/temperature/AmbientSnowfall.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

// The zone's snowfall effect type; a cold-zone effect replaces the default one.
class ModifyingZoneModifierSnowfallVfx : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierSnowfallVfx, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return true; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier& other) override;

    AmbientSnowfall::SnowfallVfxType VfxType() const { return _snowfallVfxType; }
    void SetVfxType(AmbientSnowfall::SnowfallVfxType type) { _snowfallVfxType = type; }
    // `_snowfallVfxType` (name or number).
    void ReadFields(Engine::FieldReader& fields) override;

private:
    AmbientSnowfall::SnowfallVfxType _snowfallVfxType = AmbientSnowfall::SnowfallVfxType::Default;
};

}  // namespace Tundralis::Gameplay
