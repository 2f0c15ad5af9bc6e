/*
 * Loads a table of screen offsets keyed by indicator type and answers lookups with copies. Reading
 * replaces the whole table, including entries set by code before it.
 */
#include "hud/indicators/OffScreenTargetIndicatorOffsetsSettings.h"

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void OffScreenTargetIndicatorOffsetsSettings::ReadFields(Engine::FieldReader& fields) {
    _offsets.clear();
    const size_t count = fields.ArraySize("_offsets");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_offsets", i);
        // An unknown type name fails the read naming the field.
        const IndicatorType type = EnumField::Read(entry, "type", IndicatorType::None);
        // None is also the fallback passed to the read above; such entries are dropped before
        // their numbers are read.
        if (type == IndicatorType::None) continue;
        IndicatorOffsets offsets;
        offsets.SightDetectionOffsetX = entry.Float("SightDetectionOffsetX");
        offsets.SightDetectionOffsetY = entry.Float("SightDetectionOffsetY");
        offsets.OutOfSightGenericOffsetX = entry.Float("OutOfSightGenericOffsetX");
        offsets.OutOfSightGenericOffsetY = entry.Float("OutOfSightGenericOffsetY");
        offsets.OutOfSightBottomOffset = entry.Float("OutOfSightBottomOffset");
        offsets.OutOfSightTopOffset = entry.Float("OutOfSightTopOffset");
        // Of two entries with the same type, the later one wins.
        _offsets[type] = offsets;
    }
}

// Looks up with find because operator[] would insert an entry for a missing type and couldn't be
// used in a const method.
IndicatorOffsets OffScreenTargetIndicatorOffsetsSettings::GetIndicatorOffsets(IndicatorType type) const {
    auto found = _offsets.find(type);
    return found != _offsets.end() ? found->second : IndicatorOffsets{};
}

}  // namespace Tundralis::UI
