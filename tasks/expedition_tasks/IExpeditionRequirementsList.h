#pragma once

#include <cstddef>

#include "framework/Guid.h"

namespace Tundralis::Gameplay::Expeditions {

class IExpeditionRequirement;

// An ordered list of data requirements: a segment's info data implements it,
// and so does a huntress scavenge event.
class IExpeditionRequirementsList {
public:
    virtual ~IExpeditionRequirementsList() = default;
    virtual std::size_t RequirementsCount() const = 0;
    // Null for an empty entry of the list.
    virtual const IExpeditionRequirement* RequirementAt(std::size_t index) const = 0;
    // The first requirement of that id; throws std::out_of_range
    // ("There is no requirement for id {0}") when there is none.
    virtual const IExpeditionRequirement& FindRequirementWithId(const Brask::Guid& id) const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
