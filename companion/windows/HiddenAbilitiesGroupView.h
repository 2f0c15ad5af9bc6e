#pragma once

#include <string>
#include <vector>

#include "companion/windows/AbilitiesGroupView.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A later level: one locked line reading "Locked", whatever it is given.
class HiddenAbilitiesGroupView : public AbilitiesGroupView {
public:
    ENGINE_CLASS(HiddenAbilitiesGroupView, AbilitiesGroupView)

protected:
    void RedrawViews(const std::vector<std::string>& abilities) override;
};

}  // namespace Tundralis
