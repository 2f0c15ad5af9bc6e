/*
 * Declares a requirement for an amount of one item, which also carries the resource interface so
 * that code can tell it from the other kinds. Item and amount are held by the RequirementWithValue
 * base, and loading fills them there.
 */
#pragma once

#include <cstdint>
#include <string>

#include "expeditions/goals/RequirementWithValue.h"
#include "items/ItemId.h"
#include "platform/core/ClassBase.h"
#include "tasks/expedition_tasks/IExpeditionResourceRequirement.h"

namespace Tundralis::Gameplay {

// That amount of the item put into the segment's cargo.
class ExpeditionResourceRequirement : public RequirementWithValue<ItemId>,
                                      public Expeditions::IExpeditionResourceRequirement {
public:
    ENGINE_CLASS(ExpeditionResourceRequirement, RequirementWithValue<ItemId>)
    using RequirementWithValue::RequirementWithValue;
    void ReadFields(const Engine::FieldReader& fields) override;

protected:
    std::string TypeName() const override { return "ExpeditionResourceRequirement"; }
};

}  // namespace Tundralis::Gameplay
