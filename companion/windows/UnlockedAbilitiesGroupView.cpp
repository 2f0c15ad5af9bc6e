/*
 * Adds one row per text in list order, passing false where the locked groups pass true; an empty
 * list adds no rows.
 */
#include "companion/windows/UnlockedAbilitiesGroupView.h"

#include "companion/windows/AbilityView.h"

namespace Tundralis {

void UnlockedAbilitiesGroupView::RedrawViews(const std::vector<std::string>& abilities) {
    for (const std::string& ability : abilities)
        if (AbilityView* row = AddRow()) row->SetView(ability, false);
}

}  // namespace Tundralis
