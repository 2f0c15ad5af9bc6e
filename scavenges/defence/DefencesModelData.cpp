/*
 * Saves and restores the gun of each defence NPC as text, one entry per NPC. Loading and saving
 * both build the entry's key with NpcKey, so a change there cuts off existing saves. Both walk the
 * model's live list and skip NPCs that are gone.
 */
#include "scavenges/defence/DefencesModelData.h"

#include "framework/BraskLogger.h"
#include "framework/Guid.h"
#include "framework/save/CompositeDataKey.h"
#include "framework/save/DataKeysHelper.h"
#include "framework/save/IModelDataUpdates.h"
#include "items/ItemId.h"
#include "items/catalogue/ItemSettings.h"
#include "items/inventory/Gun.h"
#include "scavenges/defence/DefenceNpc.h"

namespace Tundralis::Gameplay {

std::string DefencesModelData::NpcKey(const DefenceNpc& npc) {
    Brask::Guid guid;
    // Parsing and printing again gives one spelling, so a GUID written in capitals finds the same
    // entry as one in lowercase.
    const std::string id = Brask::Guid::TryParse(npc.Id(), guid) ? guid.ToString() : npc.Id();
    return Brask::DataKeysHelper::CompositeKeyToString(Brask::CompositeDataKey::DefenceNpc_) + id;
}

void DefencesModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    for (const auto& ref : _allActiveNpcs) {
        DefenceNpc* npc = ref.Get();
        if (npc == nullptr) continue;
        const std::string text = data.GetString(NpcKey(*npc), "", false);
        // No saved entry: the NPC keeps the gun it has.
        if (text.empty()) continue;
        ItemId gun = ItemId::Undefined;
        // A name this build does not know keeps the authored gun.
        if (TryParseItemId(text, gun)) npc->SetNewGun(gun);
        else
            Brask::BraskLogger::LogWarning("Unknown saved gun '" + text + "' under " + NpcKey(*npc) +
                                           ": the authored gun stays");
    }
}

void DefencesModelData::ProvideUpdates() {
    for (const auto& ref : _allActiveNpcs) {
        DefenceNpc* npc = ref.Get();
        const Gun* gun = npc != nullptr ? npc->CurrentWeapon() : nullptr;
        // An NPC not yet initialised or without a gun adds no update.
        if (npc == nullptr || !npc->NpcInitialized() || gun == nullptr) continue;
        // Stored by enum name, which TryParseItemId reads back. Renaming an item id therefore
        // makes older entries unknown.
        AddTextUpdate(NpcKey(*npc), std::string(Brask::EnumName(gun->ItemSettings().Id())), true);
    }
}

}  // namespace Tundralis::Gameplay
