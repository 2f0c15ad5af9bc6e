/*
 * Plays an in-app store from one shared state that the setters prepare. A purchase is logged, then
 * either answered at once through its callback or parked in a pending list, depending on the
 * current answer mode. Parked purchases wait for AnswerPending(), which decides them all the same
 * way, whatever the mode is by then. Prices and owned products are only looked up; an approved
 * purchase does not add to the owned list.
 */
#include "platform/services/StoreStandIn.h"

#include <unordered_map>
#include <utility>

namespace Engine {

namespace {

// Only the most recent requests are kept, so a long run stays bounded.
constexpr std::size_t kStoreStandInKept = 1000;

struct StoreStandInPending {
    std::string productId;
    StoreStandIn::PurchaseCallback completed;
};

struct StoreStandInState {
    std::unordered_map<std::string, std::string> prices;
    std::vector<std::string> owned;
    std::vector<std::string> requests;
    std::vector<StoreStandInPending> pending;
    StoreStandIn::Answer answer = StoreStandIn::Answer::Decline;
    int transactions = 0;
};

StoreStandInState& CurrentStoreStandIn() {
    static StoreStandInState state;
    return state;
}

StoreStandIn::PurchaseResult StoreStandInResult(const std::string& productId, bool success) {
    StoreStandIn::PurchaseResult result;
    result.success = success;
    result.productId = productId;
    // Only a success takes a number, so approve, decline, approve gives "standin-1", an error,
    // then "standin-2".
    if (success) result.transactionId = "standin-" + std::to_string(++CurrentStoreStandIn().transactions);
    else result.error = "the purchase was declined";
    return result;
}

}  // namespace

std::optional<std::string> StoreStandIn::GetLocalizedPrice(const std::string& productId) {
    const auto& prices = CurrentStoreStandIn().prices;
    auto found = prices.find(productId);
    if (found == prices.end()) return std::nullopt;
    return found->second;
}

void StoreStandIn::Purchase(const std::string& productId, PurchaseCallback completed) {
    StoreStandInState& state = CurrentStoreStandIn();
    // Dropping the oldest first holds the log at 1000 entries, in the order the requests came.
    if (state.requests.size() >= kStoreStandInKept) state.requests.erase(state.requests.begin());
    state.requests.push_back(productId);
    if (state.answer == Answer::Defer) {
        // No result is made yet, so the transaction number is drawn when the purchase is answered:
        // a purchase approved at once in the meantime gets the lower one.
        state.pending.push_back({productId, std::move(completed)});
        return;
    }
    const PurchaseResult result = StoreStandInResult(productId, state.answer == Answer::Approve);
    // Runs last, after the state is up to date, so the callback may itself call Purchase().
    if (completed) completed(result);
}

void StoreStandIn::RestorePurchases(const std::function<void(const std::vector<std::string>&)>& restored) {
    // A copy: the callback may change what the stand-in holds.
    const std::vector<std::string> owned = CurrentStoreStandIn().owned;
    if (restored) restored(owned);
}

void StoreStandIn::SetLocalizedPrice(const std::string& productId, std::string price) {
    CurrentStoreStandIn().prices[productId] = std::move(price);
}

void StoreStandIn::SetAnswer(Answer answer) { CurrentStoreStandIn().answer = answer; }

void StoreStandIn::SetOwned(std::vector<std::string> productIds) { CurrentStoreStandIn().owned = std::move(productIds); }

std::size_t StoreStandIn::AnswerPending(bool success) {
    // Taken out first: an answer may start another purchase.
    std::vector<StoreStandInPending> pending = std::exchange(CurrentStoreStandIn().pending, {});
    // A purchase deferred by one of these callbacks lands in the emptied list and waits for the
    // next call.
    for (StoreStandInPending& purchase : pending)
        if (purchase.completed) purchase.completed(StoreStandInResult(purchase.productId, success));
    // Counts purchases without a callback too, though no result is made for them.
    return pending.size();
}

const std::vector<std::string>& StoreStandIn::PurchaseRequests() { return CurrentStoreStandIn().requests; }

std::size_t StoreStandIn::PendingCount() { return CurrentStoreStandIn().pending.size(); }

// Pending purchases are dropped without their callbacks being run.
void StoreStandIn::Reset() { CurrentStoreStandIn() = StoreStandInState(); }

}  // namespace Engine
