/*
 * Fakes of the sniper mode, the upgrade store and the rewarded videos for the mini-game's tests.
 * They keep what they were told in public fields, and tests set other fields to choose the
 * answers. The store answers inside the call, while a video's answer waits until the test calls
 * Finish, so a test can change the world in between.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/ISniperModeControls.h"
#include "combat/ISniperModeEvents.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "sdk/ads/IRewardedVideos.h"

namespace CombatTests {

// The sniper mode as the mini-game drives it.
class FakeSniperMode : public Tundralis::ISniperModeControls, public Tundralis::ISniperModeEvents {
public:
    Engine::Component* ActiveSniperPositionComponent() const override { return position; }
    void SetControlsLocked(bool locked) override { controlsLocked = locked; }
    void SetTaskViewForcedHidden(bool hidden) override { taskViewHidden = hidden; }
    void SetScopeCameraActive(bool active) override { cameraActive = active; }
    const Engine::ScriptableObject* SniperSettingsAsset() const override { return nullptr; }
    Engine::Event<bool>& ActiveStateChanged() override { return activeStateChanged; }

    // The position is set before the event is raised, so a listener can already ask for it.
    void Enter(Engine::Component* at) {
        position = at;
        activeStateChanged.Raise(true);
    }
    // The position is left as it was, so listeners still see the last one while leaving.
    void Leave() { activeStateChanged.Raise(false); }

    Engine::Component* position = nullptr;
    Engine::Event<bool> activeStateChanged;
    bool controlsLocked = false;
    bool taskViewHidden = false;
    bool cameraActive = true;
};

// Answers every purchase at once with `answer`.
class FakeUpgradeStore : public Tundralis::IStorePurchases, public Tundralis::IStoreBuyer {
public:
    // One flag serves the whole store: any successful purchase makes the upgrade count as bought.
    bool WasNonConsumablePurchased(Tundralis::StoreProductName product) const override {
        return bought && product == Tundralis::StoreProductName::SniperMiniGameUpgrade;
    }
    Engine::Event<Tundralis::StoreProductCategory>& PurchaseCompleted() override { return purchaseCompleted; }
    void BuyProduct(Tundralis::StoreProductName product, std::function<void(bool)> completed) override {
        asked.push_back(product);
        // Set before the callback runs, so that code asking about the purchase from inside it sees
        // the new state. A refusal leaves the flag alone.
        if (answer) bought = true;
        completed(answer);
    }
    std::string GetPrice(Tundralis::StoreProductName) const override { return "$1.99"; }

    bool bought = false;
    bool answer = true;
    std::vector<Tundralis::StoreProductName> asked;
    Engine::Event<Tundralis::StoreProductCategory> purchaseCompleted;
};

// Rewarded videos that are (not) available and are (not) watched to the end.
class FakeVideos : public Tundralis::IRewardedVideos {
public:
    bool IsRewardedVideoAvailable(std::string_view placement) const override {
        asked.emplace_back(placement);
        return available;
    }
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> watchedCallback) override {
        shown.emplace_back(placement);
        // Only the latest callback is kept; showing another video before Finish drops the earlier
        // one, though `shown` lists both.
        pending = std::move(watchedCallback);
    }
    Engine::Event<const std::string&, bool>& RewardedAdHasBecameAvailable() override { return availability; }
    void Finish(bool watched) {
        // Moved out and cleared before the call, so the callback may show another video without
        // its new callback being wiped. A second Finish then does nothing.
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(watched);
    }

    bool available = true;
    // Mutable because the availability query that records into it is const.
    mutable std::vector<std::string> asked;
    std::vector<std::string> shown;
    std::function<void(bool)> pending;
    Engine::Event<const std::string&, bool> availability;
};

}  // namespace CombatTests
