#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// Which state-changeable entity a scavenge setting spawns: its type and
// sub-type (type names as authored) and the spawn parameter types.
class StateChangeableObjectScavengeSettingsParams {
public:
    StateChangeableObjectScavengeSettingsParams() = default;
    StateChangeableObjectScavengeSettingsParams(std::string type, std::string subType,
                                                std::vector<std::string> spawnParams = {})
        : _stateChangeableObjectType(std::move(type)),
          _stateChangeableObjectSubType(std::move(subType)),
          _spawnParams(std::move(spawnParams)) {}

    void ReadFields(const Engine::FieldReader& fields);

    const std::string& StateChangeableObjectType() const { return _stateChangeableObjectType; }
    const std::string& StateChangeableObjectSubType() const { return _stateChangeableObjectSubType; }
    const std::vector<std::string>& SpawnParams() const { return _spawnParams; }

private:
    std::string _stateChangeableObjectType;
    std::string _stateChangeableObjectSubType;
    std::vector<std::string> _spawnParams;
};

}  // namespace Tundralis
