#pragma once

#include <string>
#include <vector>

#include "companion/windows/AbilitiesGroupView.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// The next level's abilities: one locked line per text.
class LockedAbilitiesGroupView : public AbilitiesGroupView {
public:
    ENGINE_CLASS(LockedAbilitiesGroupView, AbilitiesGroupView)

protected:
    void RedrawViews(const std::vector<std::string>& abilities) override;
};

}  // namespace Tundralis
