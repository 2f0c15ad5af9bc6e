#pragma once

namespace Tundralis::Gameplay::Expeditions {

// Marks the amount-of-an-item kind among the requirements keyed by item
// (ExpeditionResourceRequirement implements it); its key and amount are its
// IRequirementWithValue<ItemId>.
class IExpeditionResourceRequirement {
public:
    virtual ~IExpeditionResourceRequirement() = default;
};

}  // namespace Tundralis::Gameplay::Expeditions
