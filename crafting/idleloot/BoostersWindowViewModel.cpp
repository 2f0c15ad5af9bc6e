/*
 * Backs the boosters screen: it creates the offer's view model itself and turns a back tap into
 * the callback given at construction, which may be empty.
 */
#include "crafting/idleloot/BoostersWindowViewModel.h"

#include <utility>

#include "crafting/idleloot/IdleLootBoosterViewModel.h"

namespace Tundralis {

BoostersWindowViewModel::BoostersWindowViewModel(IdleLootModel& idleLoot, const IStoreBuyer* store,
                                                 std::function<void()> hideWindow)
    : _hideWindow(std::move(hideWindow)),
      _idleLootBooster(std::make_shared<Tundralis::IdleLootBoosterViewModel>(idleLoot, store)) {}

void BoostersWindowViewModel::Dispose() {
    // The pointer is kept, so the getter still returns the same object afterwards.
    if (_idleLootBooster != nullptr) _idleLootBooster->Dispose();
}

void BoostersWindowViewModel::HandleBackButtonClick() {
    if (_hideWindow) _hideWindow();
}

}  // namespace Tundralis
