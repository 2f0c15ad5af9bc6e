#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Engine {
class Template;
}

namespace Tundralis::Gameplay::Companion {

// What each companion is spawned from. Field `_spawnDatas`: a list of
// {"CompanionId": id, "CompanionTemplate": template name (its root carries
// the Companion), "_spawnResolverType": the spawn resolver's class name}.
class CompanionsSpawnData : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(CompanionsSpawnData, ScriptableObject)

    struct CompanionSpawnData {
        FriendshipableObjectId CompanionId = FriendshipableObjectId::DogCompanion;
        const Engine::Template* CompanionTemplate = nullptr;
        // The resolver class; none when the authored name is no registered class.
        std::optional<std::type_index> SpawnResolverType;
        std::string SpawnResolverName;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    // For code and tests.
    void Add(CompanionSpawnData data) { _spawnDatas.push_back(std::move(data)); }

    // The first entry with that id; null when none.
    const CompanionSpawnData* Get(FriendshipableObjectId id) const;

private:
    std::vector<CompanionSpawnData> _spawnDatas;
};

}  // namespace Tundralis::Gameplay::Companion
