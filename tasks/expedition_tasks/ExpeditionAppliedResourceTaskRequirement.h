#pragma once

#include "tasks/expedition_tasks/ExpeditionResourceLine.h"

namespace Tundralis::Gameplay::Tasks {

// Counts the cargo reserved for its segment only: the inventory does not lower it.
class ExpeditionAppliedResourceTaskRequirement : public ExpeditionResourceLine {
public:
    using ExpeditionResourceLine::ExpeditionResourceLine;
    int GetCountRemaining() const override;
};

}  // namespace Tundralis::Gameplay::Tasks
