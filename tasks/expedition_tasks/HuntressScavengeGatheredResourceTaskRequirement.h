#pragma once

#include "tasks/expedition_tasks/ExpeditionResourceLine.h"

namespace Tundralis::Gameplay::Tasks {

// Counts what is held and what was applied to its huntress event, less what
// still flies to the HUD.
class HuntressScavengeGatheredResourceTaskRequirement : public ExpeditionResourceLine {
public:
    using ExpeditionResourceLine::ExpeditionResourceLine;
    int GetCountRemaining() const override;
};

}  // namespace Tundralis::Gameplay::Tasks
