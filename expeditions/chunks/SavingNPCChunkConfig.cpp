/*
 * Loads the two item lists of the rescue exchange on top of the base chunk's fields, turning each
 * id and amount pair into a drop entry.
 */
#include "expeditions/chunks/SavingNPCChunkConfig.h"

#include "platform/core/FieldReader.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis::Gameplay {

namespace {

std::vector<ItemDropConfig> ReadDrops(const Engine::FieldReader& fields, std::string_view name) {
    std::vector<ItemDropConfig> drops;
    for (const ItemTypeAmountPair& pair : Tasks::ItemPairFields::ReadPairs(fields, name))
        drops.emplace_back(pair.Id(), pair.Amount());
    return drops;
}

}  // namespace

void SavingNPCChunkConfig::ReadFields(Engine::FieldReader& fields) {
    AdventureChunkConfig::ReadFields(fields);
    // Cleared before the presence check, so a second read from data without the exchange leaves
    // both lists empty instead of keeping the earlier ones.
    _npcExchangeConfig = {};
    if (!fields.Has("_npcExchangeConfig")) return;
    const Engine::FieldReader exchange = fields.Child("_npcExchangeConfig");
    _npcExchangeConfig.NpcDropConfig = ReadDrops(exchange, "_npcDropConfig");
    _npcExchangeConfig.PlayerDropConfig = ReadDrops(exchange, "_playerDropConfig");
}

}  // namespace Tundralis::Gameplay
