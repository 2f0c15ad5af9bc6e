/*
 * Supplies the default factory, so a type view without its own gets no view model.
 */
#include "upgrades/windows/ProgressableTypeViewBase.h"

namespace Tundralis {

std::shared_ptr<IProgressableTypeViewModel> ProgressableTypeViewBase::MakeViewModel(
    const IProgressableUpgradeAvailableViewModel&, IModelsHolder*) const {
    return nullptr;
}

}  // namespace Tundralis
