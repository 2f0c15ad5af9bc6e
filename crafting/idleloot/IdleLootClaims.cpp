/*
 * Turns a claim into an optional show of flying icons followed by the claim on the model. The icon
 * variant only supplies a way to find origins and hands over to the general one, so both end in
 * the same claim. A separate lookup turns text into a group id.
 */
#include "crafting/idleloot/IdleLootClaims.h"

#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "framework/BraskLogger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace Tundralis {

void IdleLootClaims::ClaimWithFlights(IdleLootModel& model, IdleLootGeneratorGroupId group, IItemsPanelFlights* flights,
                                      const OriginOf& originOf) {
    // Without flights or an origin lookup only the show is dropped; the claim below still runs.
    if (flights != nullptr && originOf) {
        if (const IdleLootModel::Amounts* shown = model.GetCurrentGeneratedAmounts(group)) {
            for (const auto& entry : *shown) {
                // With amounts of 25 and 0, the first item asks for a flight of 25 with at most 10
                // icons and the second is skipped.
                if (entry.second <= 0) continue;
                if (std::optional<glm::vec3> origin = originOf(entry.first))
                    flights->StartFlightToItemsPanel(entry.first, entry.second, *origin, MaxIcons);
            }
        }
    }
    // Comes after the loop, because the flights need the amounts as they stand before the claim.
    model.Claim(group, true);
}

void IdleLootClaims::ClaimWithIconFlights(IdleLootModel& model, IdleLootGeneratorGroupId group,
                                          IItemsPanelFlights* flights, const ItemIcons& itemIcons) {
    // Capturing the list by reference works because the lookup is used only during this call. Null
    // icons are passed over, so a later entry for the same item can still give the origin.
    ClaimWithFlights(model, group, flights, [&itemIcons](ItemId item) -> std::optional<glm::vec3> {
        for (const auto& icon : itemIcons)
            if (icon.first == item && icon.second != nullptr)
                return icon.second->GetGameObject()->GetTransform().GetPosition();
        return std::nullopt;
    });
}

bool IdleLootClaims::ReadGroup(const std::string& text, const std::string& call, IdleLootGeneratorGroupId& group) {
    // The match is exact: "Water" sets the group, while "water" is logged and leaves the output
    // argument untouched.
    for (const auto& member : Brask::EnumTraits<IdleLootGeneratorGroupId>::Members)
        if (member.name == text) {
            group = member.value;
            return true;
        }
    Brask::BraskLogger::LogError("Call " + call + " skipped: unknown idle-loot group '" + text + "'");
    return false;
}

}  // namespace Tundralis
