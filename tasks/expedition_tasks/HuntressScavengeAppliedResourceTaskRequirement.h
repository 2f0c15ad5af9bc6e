#pragma once

#include "tasks/expedition_tasks/ExpeditionResourceLine.h"

namespace Tundralis::Gameplay::Tasks {

// Subtracts nothing: met by itself only at amount 0, otherwise only when forced.
class HuntressScavengeAppliedResourceTaskRequirement : public ExpeditionResourceLine {
public:
    using ExpeditionResourceLine::ExpeditionResourceLine;
    int GetCountRemaining() const override;
};

}  // namespace Tundralis::Gameplay::Tasks
