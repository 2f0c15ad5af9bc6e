#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis::Gameplay::Companion {

class CompanionConfig;

// The tuning asset of each companion. Field `_configs`: a list of
// {"Id": companion id (name or number), "Config": the CompanionConfig asset's address}.
class CompanionsConfigs : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(CompanionsConfigs, ScriptableObject)

    struct ConfigPerCompanion {
        FriendshipableObjectId Id = FriendshipableObjectId::DogCompanion;
        CompanionConfig* Config = nullptr;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    // For code and tests.
    void Add(FriendshipableObjectId id, CompanionConfig* config) { _configs.push_back({id, config}); }

    // The config of the first entry with that id; null when none.
    CompanionConfig* Get(FriendshipableObjectId id) const;

private:
    std::vector<ConfigPerCompanion> _configs;
};

}  // namespace Tundralis::Gameplay::Companion
