#pragma once

#include <memory>
#include <utility>

#include "items/ItemId.h"
#include "tasks/requirements/ITaskRequirement.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Tasks {

// Adds an amount of an item to the list: to the item's line of that class when
// there is one, else to a new line (made from (models, item, amount, extra...),
// updated before its sub-lines are made). Walks over several levels sum into
// one line per item.
template <typename Line, typename... Extra>
void AddRequiredAmount(ITaskRequirement::List& requirements, IModelsHolder* models, ItemId item, int amount,
                       Extra... extra) {
    for (const auto& entry : requirements) {
        auto* line = dynamic_cast<Line*>(entry.get());
        if (line == nullptr || line->ResourceId() != item) continue;
        line->UpdateRequiredAmount(amount);
        line->UpdateRequirement();
        return;
    }
    auto line = std::make_unique<Line>(models, item, amount, extra...);
    line->UpdateRequirement();
    line->CreateSubRequirements();
    requirements.push_back(std::move(line));
}

}  // namespace Tundralis::Gameplay::Tasks
