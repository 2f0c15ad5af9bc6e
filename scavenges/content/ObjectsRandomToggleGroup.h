#pragma once

#include <string>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "scavenges/content/ScavengeObjects.h"

namespace Tundralis {

// Alternatives of which one is shown per visit; its GUID keys the saved
// index of the one shown last.
class ObjectsRandomToggleGroup : public Engine::Component {
public:
    ENGINE_CLASS(ObjectsRandomToggleGroup, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    const std::string& Guid() const { return _guid; }
    const std::vector<Engine::Ref<ScavengeObjects>>& GetScavengeObjects() const { return _scavengeObjects; }

    void Configure(std::string guid, std::vector<ScavengeObjects*> objects);

private:
    std::string _guid;
    std::vector<Engine::Ref<ScavengeObjects>> _scavengeObjects;
};

}  // namespace Tundralis
