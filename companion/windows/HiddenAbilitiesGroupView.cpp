/*
 * Ignores the texts it is given, so an empty list still yields its single row.
 */
#include "companion/windows/HiddenAbilitiesGroupView.h"

#include "companion/windows/AbilityView.h"

namespace Tundralis {

void HiddenAbilitiesGroupView::RedrawViews(const std::vector<std::string>&) {
    if (AbilityView* row = AddRow()) row->SetView("Locked", true);
}

}  // namespace Tundralis
