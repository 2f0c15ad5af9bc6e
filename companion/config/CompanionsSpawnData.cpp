/*
 * Loads what each companion is spawned from and finds an entry by companion id. The resolver's
 * class name is turned into a type while reading, so later users get the type without a lookup of
 * their own.
 */
#include "companion/config/CompanionsSpawnData.h"

#include "companion/config/CompanionIdField.h"
#include "framework/SerializableType.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Companion {

void CompanionsSpawnData::ReadFields(Engine::FieldReader& fields) {
    // Makes a repeated read replace the entries instead of adding to them.
    _spawnDatas.clear();
    for (std::size_t i = 0, n = fields.ArraySize("_spawnDatas"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_spawnDatas", i);
        CompanionSpawnData data;
        data.CompanionId = ReadCompanionId(entry, "CompanionId");
        data.CompanionTemplate = entry.TemplateRef("CompanionTemplate");
        data.SpawnResolverName = entry.String("_spawnResolverType");
        // The name is kept beside the type, so an entry whose class was not found still shows what
        // was authored.
        data.SpawnResolverType = SerializableType::GetTypeFromStr(data.SpawnResolverName);
        _spawnDatas.push_back(std::move(data));
    }
}

// The pointer leads into the vector, so a later `Add` or `ReadFields` can invalidate it; use it at
// once rather than storing it.
const CompanionsSpawnData::CompanionSpawnData* CompanionsSpawnData::Get(FriendshipableObjectId id) const {
    for (const CompanionSpawnData& entry : _spawnDatas)
        if (entry.CompanionId == id) return &entry;
    return nullptr;
}

}  // namespace Tundralis::Gameplay::Companion
