#pragma once

#include "framework/SerializableGuid.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay::Expeditions {

// One data requirement of a segment or a huntress event, as the story tasks
// read it (ExpeditionRequirement implements it). Its class is its kind: the
// requirement type-data assets map that class to the classes that serve it.
class IExpeditionRequirement {
public:
    virtual ~IExpeditionRequirement() = default;
    virtual const SerializableGuid& RequirementId() const = 0;
    // The authored fields, for lists read as this interface (a huntress event's).
    virtual void ReadFields(const Engine::FieldReader& fields) { (void)fields; }
};

}  // namespace Tundralis::Gameplay::Expeditions
