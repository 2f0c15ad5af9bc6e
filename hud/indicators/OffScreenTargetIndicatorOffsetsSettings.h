#pragma once

#include <map>

#include "hud/indicators/IndicatorOffsets.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"

namespace Tundralis::UI {

// The designers' offsets per indicator type:
// "_offsets": [{"type": "DogIndicator", "SightDetectionOffsetX": 40, ...}].
class OffScreenTargetIndicatorOffsetsSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(OffScreenTargetIndicatorOffsetsSettings, ScriptableObject)
    using IndicatorType = IOffScreenTargetIndicatorsViewModel::IndicatorType;

    void ReadFields(Engine::FieldReader& fields) override;

    // Six zeros for a type without an entry.
    IndicatorOffsets GetIndicatorOffsets(IndicatorType type) const;
    void SetIndicatorOffsets(IndicatorType type, const IndicatorOffsets& offsets) { _offsets[type] = offsets; }

private:
    std::map<IndicatorType, IndicatorOffsets> _offsets;
};

}  // namespace Tundralis::UI
