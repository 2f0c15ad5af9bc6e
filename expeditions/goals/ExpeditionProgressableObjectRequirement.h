/*
 * Declares a requirement made of a progressable and a minimum level, both held by the
 * RequirementWithValue base, so that only loading and the type name are defined here.
 */
#pragma once

#include <cstdint>
#include <string>

#include "expeditions/goals/RequirementWithValue.h"
#include "platform/core/ClassBase.h"
#include "tasks/kinds/ProgressableId.h"

namespace Tundralis::Gameplay {

// That progressable at that level or higher.
class ExpeditionProgressableObjectRequirement : public RequirementWithValue<ProgressableId> {
public:
    ENGINE_CLASS(ExpeditionProgressableObjectRequirement, RequirementWithValue<ProgressableId>)
    using RequirementWithValue::RequirementWithValue;
    // Adds no fields of its own, so a load fills only inherited state.
    void ReadFields(const Engine::FieldReader& fields) override;

protected:
    std::string TypeName() const override { return "ExpeditionProgressableObjectRequirement"; }
};

}  // namespace Tundralis::Gameplay
