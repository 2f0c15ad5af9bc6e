/*
 * Builds the delivery entry and both sections over one source and publishes them for the window to
 * bind. All three are created in the constructor and not replaced here.
 */
#include "scavenges/huntress/HuntressScavengeWindowViewModel.h"

#include <utility>

#include "scavenges/huntress/HuntressIdleLootWindowItemViewModel.h"
#include "scavenges/huntress/HuntressScavengeWindow.h"
#include "scavenges/huntress/HuntressScavengeWindowInProgressViewModel.h"
#include "scavenges/huntress/HuntressScavengeWindowRequirementsViewModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

HuntressScavengeWindowViewModel::HuntressScavengeWindowViewModel(const HuntressScavengeWindowContext& context,
                                                                 HuntressScavengeModel& huntress, SerializableGuid source)
    : _context(context) {
    _lootGenerator.SetValue(std::make_shared<HuntressIdleLootWindowItemViewModel>(_context, huntress, source));
    _requirements.SetValue(std::make_shared<HuntressScavengeWindowRequirementsViewModel>(_context, huntress, source));
    // Must stay last: the source is moved here, after the two lines above have used it.
    _inProgress.SetValue(std::make_shared<HuntressScavengeWindowInProgressViewModel>(_context, std::move(source)));
}

void HuntressScavengeWindowViewModel::OnClosebutton() {
    // Dispose clears this pointer, so a close that arrives later does nothing.
    if (_context.ui != nullptr) _context.ui->HideWindow<HuntressScavengeWindow>();
}

}  // namespace Tundralis
