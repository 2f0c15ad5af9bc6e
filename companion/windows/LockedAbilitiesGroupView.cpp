/*
 * Turns each text into one row in list order, passing true to mark it locked; where AddRow gives
 * null, that text is skipped.
 */
#include "companion/windows/LockedAbilitiesGroupView.h"

#include "companion/windows/AbilityView.h"

namespace Tundralis {

void LockedAbilitiesGroupView::RedrawViews(const std::vector<std::string>& abilities) {
    for (const std::string& ability : abilities)
        if (AbilityView* row = AddRow()) row->SetView(ability, true);
}

}  // namespace Tundralis
