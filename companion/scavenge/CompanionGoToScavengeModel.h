#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "companion/scavenge/CompanionGoToScavengeModelData.h"
#include "composition/gameplay/ICompanionScavengeCaches.h"
#include "framework/IDisposable.h"
#include "hud/gameplay/IDogScavengeButtonSource.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/ILadderCompanion.h"
#include "spine/models/ModelBase.h"

namespace Engine {
class Transform;
}

namespace Tundralis {
class IModelsHolder;
class SettingsModel;
class StateChangableObjectEntity;
class StateChangeableObject;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::UI {
class IGameplayWindowSource;
class IOffScreenTargetIndicatorsViewModel;
class IToastPresenter;
}  // namespace Tundralis::UI

namespace Tundralis::EntitiesSpawnSystem {
class ISpawnableEntity;
}

namespace Tundralis::Gameplay {
class Character;
class ICompanionsSpawnModel;
class ColdAreaZonesModel;
class ICharacterCombatEvents;
enum class CharacterCombatState;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Companion {

class Companion;
class DiggingLootStateDataContainer;
class IDogScavengeSettingsProvider;
class ScavengeForLootCacheStateDataContainer;

// The scene model behind the HUD's dog button in expeditions and scavenges:
// a press sends the dog to the nearest loot cache it can reach, then it
// follows the send through reaching, digging and the player's claim, shows
// the found caches' off-screen indicators and runs a cooldown after each dig.
// Only the button's hint flag is saved; the cooldown starts over with the scene.
class CompanionGoToScavengeModel final : public ModelBase,
                                         public Brask::IDisposable,
                                         public ICompanionScavengeCaches,
                                         public UI::IDogScavengeButtonSource,
                                         public ILadderCompanion {
public:
    static constexpr const char* message_LC_Available = "No attempts left!";
    static constexpr const char* message_LC_Reachable = "No caches near by!";
    static constexpr const char* message_LC_Blocked = "Dog is busy!";
    static constexpr const char* NotYetMessage = "CompanionGoToScavengeModel: cannot scavenge yet!";
    static constexpr const char* NoCachesMessage = "CompanionGoToScavengeModel: No loot caches found!";
    static constexpr const char* NotReachableMessage = "CompanionGoToScavengeModel: No loot cache reachable!";
    static constexpr const char* StartMessage = "CompanionGoToScavengeModel: StartScavenging";
    // The tuning asset's own default, for a scene without any dog config.
    static constexpr float DefaultScavengeCooldown = 5.0f;

    // Whole seconds left, raised at a cooldown's start and on every second tick of it.
    Engine::Event<float> OnCooldownTick;
    Engine::Event<bool> CooldownStateChanged;
    Engine::Event<bool> BlockedGoToScavenge;
    // Each step of a send for watchers: "send", "dug" or "claimed" with its cache, or a refusal's toast with none.
    Engine::Event<std::string_view, const StateChangeableObject*> ScavengeStepped;

    // The spawn system's live state-changeable entities; null when it has none.
    using LiveEntities = std::function<const std::vector<EntitiesSpawnSystem::ISpawnableEntity*>*()>;

    explicit CompanionGoToScavengeModel(IModelsHolder& models);
    ~CompanionGoToScavengeModel() override;

    ModelDataBase& SaveableData() override { return _data; }
    CompanionGoToScavengeModelData& Data() { return _data; }

    // The mode's tuning; the story states install none (they have no caches).
    void SetScavengeSettingsProvider(std::unique_ptr<IDogScavengeSettingsProvider> provider);
    IDogScavengeSettingsProvider* ScavengeSettingsProvider() const { return _dogScavengeSettingsProvider.get(); }

    // ICompanionScavengeCaches
    void RefreshLootCaches() override;
    bool TryGetScavengeAttemptsCount(int& count) override;
    // Raises BlockedGoToScavenge with the blocked test when anyone listens.
    void ValidateScavengePossibility() override;
    bool WasCompanionScavengeButtonHinted() const override { return _data.WasButtonHinted(); }
    // Once every model of the state is loaded: the world changes that may move the navigation mesh.
    void OnGameLoaded() override;

    // IDogScavengeButtonSource
    std::unique_ptr<UI::IDogScavengeButtonViewModel> CreateDogScavengeButtonViewModel(IModelsHolder& models,
                                                                                      bool showHintOnOpen) override;

    // ILadderCompanion: the ladders move or park the dog and re-check the button after a climb.
    bool HasDog() const override { return _companion.Get() != nullptr; }
    void SetWaitingAtLadder(bool waiting) override;
    void MoveAlongLadder(const glm::vec3& position) override;
    void RevalidateScavenge() override { ValidateScavengePossibility(); }

    // The button's press.
    void TryStartScavenging();
    bool IsScavengeBlocked() const;
    bool IsOnCooldown() const;
    float GetScavengeCooldownTime() const;

    // The dog, once known; null before.
    Companion* GetCompanionDog() const;
    const std::vector<Engine::Ref<StateChangableObjectEntity>>* LootCaches() const {
        return _lootCaches ? &*_lootCaches : nullptr;
    }
    bool IsDiggedUpButNotClaimed(const StateChangableObjectEntity* cache) const;
    bool HasNotFullyDiggedUpIndicator(const Engine::Transform* target) const;

    // Scenes built by code: the caches come from here instead of the spawn system.
    void SetLiveEntities(LiveEntities entities) { _liveEntities = std::move(entities); }

    void Dispose() override;

private:
    void OnCompanionSpawned(Companion& companion);
    void OnSecondsTick();
    void OnCombatStateChanged(CharacterCombatState state);
    void OnWorldChanged();
    Engine::Routine ValidateAfterGraphUpdate();
    Engine::Routine RegisterIndicatorsRoutine();

    bool NoAvailableLootCaches() const;
    bool IsLootCacheReachable(StateChangableObjectEntity* cache) const;
    bool IsChoosable(StateChangableObjectEntity* cache) const;
    StateChangableObjectEntity* FindClosestUnscavengedLootCache() const;
    bool IsDogInStateOf(const std::vector<std::type_index>& states) const;
    void ResetScavengeState();
    void SetupScavengeState(StateChangableObjectEntity& cache);
    void LootCacheReached(StateChangableObjectEntity* cache);
    void CacheDiggedUp(StateChangableObjectEntity* cache);
    void LootClaimed(StateChangeableObject& cache);
    void StartCooldown();
    int WholeSecondsLeft() const;
    void CreateLootCacheIndicator(StateChangableObjectEntity* cache, bool fullyDiggedUp);
    void ListenToLootClaimed(StateChangableObjectEntity& cache);
    void StopListeningToLootClaimed(const StateChangeableObject* cache);
    void ShowMessage(std::string_view message) const;
    UI::IOffScreenTargetIndicatorsViewModel* OffScreenCacheLootIndicatorViewModel() const;
    static Engine::Transform* IndicatorTarget(const StateChangeableObject& cache);

    IModelsHolder& _models;
    CompanionGoToScavengeModelData _data;
    ICompanionsSpawnModel* _companionsSpawnModel = nullptr;
    LiveEntities _liveEntities;
    Engine::Ref<Character> _character;
    SettingsModel* _settingsModel = nullptr;
    UI::IGameplayWindowSource* _uiModel = nullptr;
    UI::IToastPresenter* _toasts = nullptr;
    TimeModel* _timeModel = nullptr;
    ICharacterCombatEvents* _characterCombatModel = nullptr;
    ColdAreaZonesModel* _coldAreaZonesModel = nullptr;

    Engine::Ref<Companion> _companion;
    ScavengeForLootCacheStateDataContainer* _companionScavengeStateData = nullptr;
    DiggingLootStateDataContainer* _companionDiggingStateData = nullptr;

    std::optional<std::vector<Engine::Ref<StateChangableObjectEntity>>> _lootCaches;
    std::unordered_set<const StateChangableObjectEntity*> _diggedUpButNotClaimedLootCaches;
    std::vector<Engine::Ref<Engine::Transform>> _notFullyDiggedUpLootCachesIndicators;
    // Local clock seconds; the far past at start, so no cooldown runs.
    double _resetCooldownTime;
    bool _cooldownStateChangedEventWasInvoked = false;
    bool _isInCombat = false;
    Engine::RoutineHandle _registerIndicatorsRoutine;
    std::vector<Engine::RoutineHandle> _validations;
    const std::vector<std::type_index> _statesToBlockScavenge;
    // Following the player or idling: a claim calls the dog back to be petted.
    const std::vector<std::type_index> _statesToAllowReenterPettingState;
    // Riding the vehicle: no send.
    const std::vector<std::type_index> _ridingStates;
    std::unique_ptr<IDogScavengeSettingsProvider> _dogScavengeSettingsProvider;

    Engine::Subscription _secondsTick;
    Engine::Subscription _characterSpawned;
    Engine::Subscription _coldZoneEntered;
    Engine::Subscription _coldZoneExited;
    Engine::Subscription _companionSpawned;
    Engine::Subscription _combatStateChanged;
    Engine::Subscription _upgradableObjectStateChanged;
    Engine::Subscription _expeditionObjectChanged;
    Engine::Subscription _sceneObjectChanged;
    Engine::Subscription _reachedLootCache;
    Engine::Subscription _diggedUp;
    // One per cache whose claim is listened to.
    std::vector<std::pair<const StateChangeableObject*, Engine::Subscription>> _lootClaimed;
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay::Companion
