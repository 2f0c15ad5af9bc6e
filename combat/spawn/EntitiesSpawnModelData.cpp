/*
 * Keeps one record of used spawn points per entity class and carries it to and from save text. The
 * constructor gives each listed class an empty record; a save writes each record under a key built
 * from scene and class, and a load reads the same keys back. Loading puts new record objects in
 * place instead of refilling the old ones, so a shared pointer taken earlier still refers to the
 * record from before the load.
 */
#include "combat/spawn/EntitiesSpawnModelData.h"

#include <utility>

#include "combat/spawn/SpawnTypes.h"
#include "framework/save/DataKeysHelper.h"
#include "platform/core/Log.h"

namespace Tundralis::EntitiesSpawnSystem {

EntitiesSpawnModelData::EntitiesSpawnModelData(Scene scene, const std::vector<std::type_index>& entityTypes)
    : _scene(scene), _entityTypes(entityTypes) {
    for (std::type_index type : _entityTypes) _perType.insert(type, std::make_shared<ResolverSaveData>());
}

std::string EntitiesSpawnModelData::GetKey(Scene scene, std::type_index entityType) {
    return Brask::DataKeysHelper::CompositeKeyToString(Brask::CompositeDataKey::SpawnedEntitiesData_) +
           std::to_string(static_cast<int>(scene)) + "_" + SpawnTypeFullName(entityType);
}

const std::string& EntitiesSpawnModelData::KeyOf(std::type_index entityType) {
    auto found = _keys.find(entityType);
    // The key is built on first use and then kept, since scene and class name stay fixed for this
    // object.
    if (found == _keys.end()) found = _keys.insert(entityType, GetKey(_scene, entityType)).first;
    return found->second;
}

void EntitiesSpawnModelData::Set(std::type_index entityType, std::shared_ptr<ResolverSaveData> data) {
    _perType.insert_or_assign(entityType, std::move(data));
}

void EntitiesSpawnModelData::ProvideUpdates() {
    for (const auto& entry : _perType) {
        // One buffer serves all records and AppendSaveText adds to it, so without this clear a
        // class would also save the text of the classes before it.
        _text.clear();
        if (entry.second) entry.second->AppendSaveText(_text);
        AddTextUpdate(KeyOf(entry.first), _text, true);
    }
}

void EntitiesSpawnModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    for (std::type_index type : _entityTypes) {
        const std::string& key = KeyOf(type);
        const std::string text = data.GetString(key, std::string(), false);
        if (text.empty()) {
            // A class without saved text still gets a fresh record, otherwise its state from
            // before the load would remain.
            _perType.insert_or_assign(type, std::make_shared<ResolverSaveData>());
            continue;
        }
        int badPieces = 0;
        auto loaded = std::make_shared<ResolverSaveData>(ResolverSaveData::FromSaveText(text, badPieces));
        if (badPieces > 0)
            Engine::Log::Warning("Saved " + key + " has " + std::to_string(badPieces) +
                                 " unreadable entries; they are skipped, the rest is loaded");
        _perType.insert_or_assign(type, std::move(loaded));
    }
}

}  // namespace Tundralis::EntitiesSpawnSystem
