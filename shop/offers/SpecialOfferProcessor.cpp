/*
 * Decides whether one product's offer may show, asking the store first and the story's progress
 * second. Both are read again on each call, so an answer holds only for the moment it is given.
 */
#include "shop/offers/SpecialOfferProcessor.h"

#include <string>
#include <utility>

#include "crafting/idleloot/IStorePurchases.h"
#include "tasks/core/IGameplaySessionTasks.h"

namespace Tundralis {

SpecialOfferProcessor::SpecialOfferProcessor(SpecialOffer offer, StoreProductName product,
                                             std::function<int()> taskToShow, Collaborators collaborators)
    : _offer(offer), _product(product), _taskToShow(std::move(taskToShow)), _c(std::move(collaborators)) {}

bool SpecialOfferProcessor::CanShow() const {
    if (_c.store == nullptr || _c.store->WasNonConsumablePurchased(_product)) return false;
    static const std::string none;
    const std::string& latest = _c.session != nullptr ? _c.session->LatestReachedTaskGuid() : none;
    if (latest.empty()) return true;
    if (!_c.absoluteTaskNumber || !_taskToShow) return false;
    // The bound is inclusive: with a task to show of 12, a latest task numbered 11 hides the offer
    // and 12 shows it.
    return _c.absoluteTaskNumber(latest) >= _taskToShow();
}

}  // namespace Tundralis
