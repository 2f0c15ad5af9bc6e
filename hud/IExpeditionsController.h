#pragma once

#include <cstdint>
#include <functional>

#include "framework/SerializableGuid.h"

namespace Tundralis::Gameplay {
class ExpeditionsControllerModelData;
}

namespace Tundralis::Gameplay::Expeditions {

class IExpeditionSettings;

// What the expedition run and the leave-by-vehicle window ask of the
// expeditions controller (ExpeditionsControllerModel implements it).
class IExpeditionsController {
public:
    virtual ~IExpeditionsController() = default;
    // Opens the leave window unless it is already open; `onAfterClose` runs
    // when that window closes without leaving.
    virtual void TryExitExpedition(std::function<void()> onAfterClose) = 0;

    // The chosen expedition and segment; the empty GUID while unset.
    virtual SerializableGuid ChoosenExpeditionID() const = 0;
    virtual SerializableGuid ChoosenSegmentID() const = 0;
    // The preloaded settings of the chosen expedition; null while none is loaded.
    virtual const IExpeditionSettings* PreloadedChoosenSettings() const = 0;
    // The number of segments of the chosen expedition; -1 while not loaded.
    virtual std::int32_t ChoosenExpeditionSegmentsCount() const = 0;
    // The controller's saved data (group ExpeditionsModel; never null in the
    // controller); saving it is the data's own Save.
    virtual ExpeditionsControllerModelData* ControllerData() = 0;
    // Writes the running flag and the saved active flag.
    virtual void SetIsExpeditionActive(bool active) = 0;
    // The running expedition has loaded the segment and made its record:
    // cargo into the inventory, counting of collected items, ExpeditionLoaded.
    virtual void OnExpeditionLoaded(const SerializableGuid& expeditionId, const SerializableGuid& segmentId) = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
