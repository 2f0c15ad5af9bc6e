/*
 * Declares the model that holds the progressables' levels and upgrade records and offers them to
 * other systems through several small interfaces. An upgrade goes from StartUpgrade through
 * FinishUpgrade to ClaimUpgrade, with one event for each stage. Both saved tables sit in a single
 * ProgressablesModelData, which SaveableData exposes. Component assets arrive asynchronously:
 * LoadComponent asks for one, and OnComponentLoaded gets the handle together with the number of
 * the request it answers.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/idleloot/IProgressableLevels.h"
#include "crafting/ProcessingState.h"
#include "framework/IDisposable.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "scavenges/content/IProgressableAbilityModifiers.h"
#include "sdk/notifications/IProgressableTimers.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "tasks/kinds/IProgressableUpgrades.h"
#include "tasks/kinds/IUpgradingProgressable.h"
#include "upgrades/ProgressableAbilitySettings.h"
#include "upgrades/ProgressableCategory.h"
#include "upgrades/ProgressableComponentType.h"
#include "upgrades/ProgressablesModelData.h"

namespace Engine {
class AssetCatalogue;
class AssetReference;
}  // namespace Engine
namespace KorvaneAudio {
class IClaimSound;
}
namespace Tundralis::Gameplay {
class IVisualEffects;
}
namespace Tundralis::Gameplay::Expeditions {
class IExpeditionActivity;
}

namespace Tundralis {

class IUpgradeAnalytics;
class InventoryModel;
class Progressable;
class ProgressablesSettings;
class ProgressableWorkshop;

// The levelled things of the base: their levels (1 until first upgraded), the
// running upgrades on absolute done times that the frame finishes, claims that
// raise the level and swap the scene object's component assets, skips. The
// scene's stations and visual objects are read from the registry at the load.
class ProgressablesModel final : public ModelBase,
                                 public IUpdateListener,
                                 public Brask::IDisposable,
                                 public IProgressableLevels,
                                 public IProgressableUpgradeSkips,
                                 public IProgressableTimers,
                                 public IProgressableUpgrades,
                                 public IProgressableAbilityModifiers {
public:
    // What the model uses besides its settings. Each pointer may stay null, because the row that
    // creates the model passes on whatever it finds and insists only on the settings, so every use
    // has to allow for null.
    struct Collaborators {
        InventoryModel* inventory = nullptr;
        Gameplay::IVisualEffects* effects = nullptr;
        IUpgradeAnalytics* analytics = nullptr;
        KorvaneAudio::IClaimSound* claimSound = nullptr;
        const Gameplay::Expeditions::IExpeditionActivity* expeditions = nullptr;
        Engine::AssetCatalogue* catalogue = nullptr;
        // Copied when the model is created, so it does not follow a later scene change; it stays
        // empty when there was no scenes model to ask.
        std::string sceneName;
    };

    // The settings are kept by reference and must outlive the model. The collaborators are taken
    // by value, so a caller can move them in.
    ProgressablesModel(const ProgressablesSettings& settings, Collaborators collaborators);
    ~ProgressablesModel() override;

    ProgressablesModelData& SaveableData() override { return _data; }
    const ProgressablesSettings& Settings() const { return _settings; }

    int GetCurrentLevel(ProgressableId id) const override;
    bool CheckMaxLevelReached(ProgressableId id) const override;
    const UpgradingProgressableSerializable* GetUpgradingProgressable(ProgressableId id) const override;
    // Hands out the live table, not a snapshot, so what a caller sees through it changes as the
    // model edits its data.
    const ProgressablesModelData::UpgradeTable& UpgradingProgressablesMap() const { return _data.Upgrades(); }
    ProcessingState GetProgressableState(ProgressableId id) const override;
    std::int64_t GetUpgradeDuration(ProgressableId id, int targetLevel) const override;

    void StartUpgrade(ProgressableId id);
    void ClaimUpgrade(ProgressableId id);
    void SkipTime(ProgressableId id, std::int64_t secondsToSkip, bool withAds) override;

    // The highest modifier among the level's modify unlocks of that type; 0 without one.
    float GetMaxModifierOfModifyAbility(ProgressableId id, ProgressableAbilityUnlockType type) const override;
    // The unlocks up to the current level of that type; empty without ability settings.
    std::vector<const IProgressableAbilityUnlock*> GetUnlockedAbilitiesOfType(ProgressableId id,
                                                                             ProgressableAbilityUnlockType type) const;
    ProgressableWorkshop* GetWorkshop(ProgressableId id) const;
    Progressable* GetProgressable(ProgressableId id) const;
    // Answers true for every category except NPC, and that includes None.
    static bool ShouldInvokeClaimEffect(ProgressableCategory category) { return category != ProgressableCategory::NPC; }

    Engine::Event<ProgressableId>& UpgradeStarted() override { return _upgradeStarted; }
    Engine::Event<ProgressableId>& UpgradeFinished() { return _upgradeFinished; }
    Engine::Event<ProgressableId>& UpgradeClaimed() { return _upgradeClaimed; }
    // Returns the same event object as UpgradeClaimed, here to satisfy an interface. A handler
    // added through both accessors is added twice to one event.
    Engine::Event<ProgressableId>& UpgradeClaimedEvent() override { return _upgradeClaimed; }

    // IProgressableTimers
    std::vector<ProgressableUpgradeTimer> UpgradingProgressables() const override;

    void Update() override;
    void Dispose() override;

    static std::int64_t Now();

protected:
    void OnDataLoaded() override;

private:
    using SlotKey = std::pair<ProgressableId, ProgressableComponentType>;

    void FinishUpgrade(UpgradingProgressableSerializable& record);
    void SetWorkshopState(ProgressableId id, ProcessingState state);
    void SetWorkshopInteraction(ProgressableId id);
    void LoadComponent(ProgressableId id, ProgressableComponentType type, const Engine::AssetReference& reference);
    // A slot is one component type of one progressable, so different components of the same
    // progressable are tracked apart. Suppose requests 4 and 5 both ask for one slot:
    // _latestRequest then holds 5, and the completion that carries 4 is stale whichever of the two
    // arrives first.
    void OnComponentLoaded(SlotKey slot, std::uint64_t request, Engine::AssetHandle handle);
    std::string ZoneName() const;

    const ProgressablesSettings& _settings;
    Collaborators _c;
    ProgressablesModelData _data;
    std::map<ProgressableId, Engine::Ref<Progressable>> _progressablesDict;
    std::map<ProgressableId, Engine::Ref<ProgressableWorkshop>> _workshopsDict;
    // Keyed by slot, so there is at most one current handle for each component type of a
    // progressable.
    std::map<SlotKey, Engine::AssetHandle> _currentlyLoadedComponentHandles;
    // The newest load asked for each slot: an older one that completes later is released.
    std::map<SlotKey, std::uint64_t> _latestRequest;
    // One counter for the whole model rather than one per slot.
    std::uint64_t _requests = 0;
    // Held through a shared_ptr so that a callback can keep its own copy and still read the flag
    // after the model is gone; a plain bool member would vanish with the model.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Event<ProgressableId> _upgradeStarted;
    Engine::Event<ProgressableId> _upgradeFinished;
    Engine::Event<ProgressableId> _upgradeClaimed;
};

}  // namespace Tundralis
