#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "items/ItemId.h"

namespace Engine {
class Image;
}

namespace Tundralis {

class IItemsPanelFlights;
class IdleLootModel;

// The claim buttons' step, shared by the windows and the host: each shown
// amount with an origin flies at most MaxIcons icons to the HUD, then the group
// is claimed and restarted.
class IdleLootClaims {
public:
    static constexpr int MaxIcons = 10;
    using OriginOf = std::function<std::optional<glm::vec3>(ItemId)>;
    using ItemIcons = std::vector<std::pair<ItemId, Engine::Image*>>;

    static void ClaimWithFlights(IdleLootModel& model, IdleLootGeneratorGroupId group, IItemsPanelFlights* flights,
                                 const OriginOf& originOf);
    // The windows' claim: each item flies from the first of its icons that is there.
    static void ClaimWithIconFlights(IdleLootModel& model, IdleLootGeneratorGroupId group, IItemsPanelFlights* flights,
                                     const ItemIcons& itemIcons);
    // The group named by its enumeration name; false (logged as "Call <call> skipped: ...") for another text.
    static bool ReadGroup(const std::string& text, const std::string& call, IdleLootGeneratorGroupId& group);
};

}  // namespace Tundralis
