#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Stand-in for the platform's in-app store. It knows no catalogue and reaches
// no store: prices are what a test or the host set, and a purchase is answered
// as they chose (declined until then, so nothing is ever granted by default).
// A deferred purchase waits until AnswerPending; the buyer may be gone by then.
class StoreStandIn {
public:
    struct PurchaseResult {
        bool success = false;
        std::string productId;
        std::string transactionId;  // "" on failure
        std::string error;          // "" on success
    };
    using PurchaseCallback = std::function<void(const PurchaseResult&)>;

    enum class Answer { Decline, Approve, Defer };

    // The store's localized price text of a product; none when it gave none.
    static std::optional<std::string> GetLocalizedPrice(const std::string& productId);
    // Starts a purchase; the callback runs once, at once unless deferred.
    static void Purchase(const std::string& productId, PurchaseCallback completed);
    // Answers every non-consumable the store holds for this account, once, at once.
    static void RestorePurchases(const std::function<void(const std::vector<std::string>&)>& restored);

    // What the stand-in answers.
    static void SetLocalizedPrice(const std::string& productId, std::string price);
    static void SetAnswer(Answer answer);
    static void SetOwned(std::vector<std::string> productIds);
    // Answers the deferred purchases in the order they were made; answers how many.
    static std::size_t AnswerPending(bool success);

    // What it was asked.
    static const std::vector<std::string>& PurchaseRequests();
    static std::size_t PendingCount();

    static void Reset();
};

}  // namespace Engine
