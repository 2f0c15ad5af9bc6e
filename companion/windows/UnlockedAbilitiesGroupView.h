#pragma once

#include <string>
#include <vector>

#include "companion/windows/AbilitiesGroupView.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// The unlocked abilities: a gold level label, one unlocked line per text.
class UnlockedAbilitiesGroupView : public AbilitiesGroupView {
public:
    ENGINE_CLASS(UnlockedAbilitiesGroupView, AbilitiesGroupView)

protected:
    std::string LevelText(int level) const override { return "Lv <color=#FFDC7D>" + std::to_string(level) + "</color>"; }
    void RedrawViews(const std::vector<std::string>& abilities) override;
};

}  // namespace Tundralis
