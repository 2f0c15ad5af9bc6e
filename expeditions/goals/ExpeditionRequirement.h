#pragma once

#include <string>
#include <utility>

#include "framework/SerializableGuid.h"
#include "tasks/IExpeditionRequirement.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

// One thing the player must meet before a segment starts; the kinds are
// plain records the task and window layers check.
class ExpeditionRequirement : public Expeditions::IExpeditionRequirement {
public:
    ExpeditionRequirement() = default;
    explicit ExpeditionRequirement(const Brask::Guid& id) : _requirementId(SerializableGuid::FromGuid(id)) {}
    ~ExpeditionRequirement() override = default;

    const SerializableGuid& RequirementId() const override { return _requirementId; }
    void SetRequirementId(SerializableGuid id) { _requirementId = std::move(id); }
    // A debug description.
    virtual std::string GetLogString() const = 0;
    void ReadFields(const Engine::FieldReader& fields) override;

private:
    SerializableGuid _requirementId;
};

}  // namespace Tundralis::Gameplay
