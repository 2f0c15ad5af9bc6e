/*
 * Selects the ambient snowfall effect while the modifier is applied and returns to the Default
 * effect on Release. The type is read from a name or a number, and Apply and Release do nothing
 * when there is no snowfall model.
 */
#include "world/zones/ModifyingZoneModifierSnowfallVfx.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "world/temperature/AmbientSnowfallModel.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierSnowfallVfx::ReadFields(Engine::FieldReader& fields) {
    const nlohmann::json* raw = fields.Raw("_snowfallVfxType");
    // A field that is not there keeps the type already set.
    if (raw == nullptr) return;
    if (raw->is_string()) {
        const auto type = AmbientSnowfall::VfxTypeFromName(raw->get<std::string>());
        if (!type) fields.Fail("_snowfallVfxType", "'" + raw->get<std::string>() + "' is no snowfall effect type");
        _snowfallVfxType = *type;
        return;
    }
    const int value = fields.Int("_snowfallVfxType");
    // The range is checked before the cast, so 0 and 1 are the accepted numbers.
    if (value < 0 || value > 1) fields.Fail("_snowfallVfxType", "is no snowfall effect type");
    _snowfallVfxType = static_cast<AmbientSnowfall::SnowfallVfxType>(value);
}

void ModifyingZoneModifierSnowfallVfx::Apply() {
    if (Context.AmbientSnowfall != nullptr) Context.AmbientSnowfall->SetSnowfallVFXType(_snowfallVfxType);
}

void ModifyingZoneModifierSnowfallVfx::Release() {
    if (Context.AmbientSnowfall != nullptr)
        Context.AmbientSnowfall->SetSnowfallVFXType(AmbientSnowfall::SnowfallVfxType::Default);
}

// The answer rests on the other modifier's type alone: Default gives way, and another type stays.
bool ModifyingZoneModifierSnowfallVfx::ShouldOverride(ModifyingZoneModifier& other) {
    return static_cast<ModifyingZoneModifierSnowfallVfx&>(other)._snowfallVfxType ==
           AmbientSnowfall::SnowfallVfxType::Default;
}

}  // namespace Tundralis::Gameplay
