/*
 * Saves the three held tool ids as 32-bit integers and casts them back on load, using a default
 * where the save has none.
 */
#include "player/gathering/CharacterGatheringData.h"

#include <cstdint>

namespace Tundralis::Gameplay {

void CharacterGatheringData::ProvideUpdates() {
    AddUpdate(Brask::SimpleDataKey::CurrentGatheringToolId, static_cast<std::int32_t>(CurrentToolId));
    AddUpdate(Brask::SimpleDataKey::CurrentFlameThrowerId, static_cast<std::int32_t>(CurrentFlameThrowerId));
    AddUpdate(Brask::SimpleDataKey::CurrentShovelId, static_cast<std::int32_t>(CurrentShovelId));
}

void CharacterGatheringData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // The cast accepts whatever number was saved; CharacterGatheringModel::OnDataLoaded later
    // checks the tool and shovel ids against the item settings, when it has them, and falls back
    // to the defaults.
    CurrentToolId = static_cast<ItemId>(data.GetInt(Brask::SimpleDataKey::CurrentGatheringToolId,
                                                    static_cast<std::int32_t>(DefaultGatheringToolId), false));
    CurrentFlameThrowerId = static_cast<ItemId>(data.GetInt(Brask::SimpleDataKey::CurrentFlameThrowerId, 0, false));
    CurrentShovelId = static_cast<ItemId>(data.GetInt(Brask::SimpleDataKey::CurrentShovelId,
                                                      static_cast<std::int32_t>(DefaultShovelToolId), false));
}

}  // namespace Tundralis::Gameplay
