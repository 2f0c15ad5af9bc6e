#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "crafting/views/IToolBooster.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "player/gathering/BoosterState.h"
#include "player/gathering/BoostersModelData.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class BoostersRemoteSettings;
class IStorePurchases;
class TimeModel;
enum class StoreProductCategory : std::int32_t;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// The tool boosters. Only the gathering-tool booster has values: activated for
// a fixed time, it counts down one second per game-time second while the game
// has focus, then a short cooldown on the gameplay clock follows; bought
// permanently in the store it stays on for good.
class BoostersModel final : public ModelBase, public IToolBooster, public Brask::IDisposable {
public:
    static constexpr float DefaultToolBoosterMultiplier = 3.0f;
    static constexpr int DefaultToolBoosterDuration = 180;
    static constexpr int DefaultToolBoosterCooldown = 3;

    struct Collaborators {
        TimeModel* time = nullptr;
        // Null until the store exists: nothing counts as bought.
        IStorePurchases* store = nullptr;
        // Null: the defaults above.
        const BoostersRemoteSettings* remote = nullptr;
        // The gameplay clock; 0 when absent.
        std::function<float()> clock;
        // Whether the application has focus; true when absent.
        std::function<bool()> isInFocus;
    };

    explicit BoostersModel(Collaborators collaborators);
    ~BoostersModel() override;

    // (type, active) when a booster turns on or off.
    Engine::Event<BoosterType, bool> BoosterStateChange;

    // IToolBooster
    bool IsBoosterActive(BoosterType type) const override;
    float ToolDamageMultiplier() const override;

    bool IsBoosterPurchased(BoosterType type) const;
    float GetBoosterTimeLeft(BoosterType type) const { return _data.TimeLeft(type); }
    int GetBoosterDuration(BoosterType type) const;
    int GetBoosterCooldown(BoosterType type) const;
    int GetActivatedCount(BoosterType type) const { return _data.ActivatedCount(type); }
    bool CanActivateBooster(BoosterType type) const;
    // Counts the activation and sets the time left to the full duration (time still left is replaced).
    void ActivateBooster(BoosterType type);

    ModelDataBase& SaveableData() override { return _data; }
    void Dispose() override;

private:
    float Now() const { return _collaborators.clock ? _collaborators.clock() : 0.0f; }
    void UpdateBoosterState(BoosterType type);
    void OnSecondsTick();
    void OnPurchaseCompleted(StoreProductCategory category);

    Collaborators _collaborators;
    BoostersModelData _data;
    std::map<BoosterType, BoosterState> _boosterStates;
    Engine::Subscription _secondsTick;
    Engine::Subscription _purchaseCompleted;
};

}  // namespace Tundralis::Gameplay
