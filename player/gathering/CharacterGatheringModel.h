#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "crafting/views/IHeldToolsSource.h"
#include "crafting/WorkshopId.h"
#include "items/GatheringToolType.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/ResourceMovementType.h"
#include "platform/core/Event.h"
#include "platform/physics/PhysicsQueries.h"
#include "player/character/CharacterAnimationEventType.h"
#include "player/destructibles/ItemDropConfig.h"
#include "player/gathering/CharacterGatheringData.h"
#include "player/gathering/GatheringDamageInfo.h"
#include "player/gathering/GatheringTargetInfo.h"
#include "player/gathering/GatheringVisualizersFactory.h"
#include "player/gathering/ICharacterGathering.h"
#include "player/gathering/ICharacterGatheringEvents.h"
#include "player/gathering/NextGatheringToolIdProvider.h"
#include "player/gathering/ToolEffect.h"
#include "sdk/analytics/IGatheringToolLevels.h"
#include "sdk/statistics/IObjectDestroyedSource.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "spine/scenes/Scene.h"

namespace Engine {
class Template;
}

namespace Tundralis {
class EquipmentManager;
class GatheringToolItemSettings;
class ICraftedItemsClaimedSource;
class IEquipment;
class IEquipmentCreator;
class IInputModel;
class IInventory;
class IPerkStats;
class DropModifiersSettings;
class IShovelPickup;
class InventoryModel;
class ItemsSettings;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

class Character;
class CharacterAnimation;
class CharacterInteractionModel;
class DestructibleObject;
class IInteractable;
class ItemsDropConfig;
class FlameThrower;
class GatheringTool;
class GatheringToolBase;
class GatheringToolsSettings;
class IToolBooster;
class ShovelTool;
class ItemsDropModel;
class IGatheringTool;

// Automatic gathering: while the joystick is idle the avatar searches a cone
// in front of it with each held tool, strikes the chosen destructible on the
// animation's hit events and throws the drops into the inventory.
class CharacterGatheringModel final : public ModelBase,
                                      public IUpdateListener,
                                      public ICharacterGathering,
                                      public ICharacterGatheringEvents,
                                      public IHeldToolsSource,
                                      public IGatheringToolLevels,
                                      public IObjectDestroyedSource {
public:
    static constexpr float ConeCastCooldown = 0.1f;
    // The layer of destructibles when content names no "Destructible" layer.
    static constexpr int DestructibleLayer = 9;
    // The mask of the layer content names "Destructible" (game.json's "layers").
    static int DestructibleLayerMask();
    static constexpr int DropPickupsLimit = 30;
    static constexpr const char* DropSource = "GatheringDrop";
    static constexpr const char* SpendSource = "ObjectDestruction";
    static constexpr const char* InitialItemsSource = "OnDataLoadedInitialItemsGranted";
    static constexpr const char* PickUpSource = "PickUpFromGround";
    static constexpr const char* CollectedEquipmentSource = "TriggerEnteredWithCollectableObject";
    static constexpr const char* GrantingFlamethrowerSource = "GrantingFlamethrower";
    static constexpr ItemId InitialFlamethrowerId = ItemId::FlameThrowerT0L0;
    static constexpr ItemId InitialShovelId = ItemId::Shovel0;

    struct Collaborators {
        Character* character = nullptr;
        CharacterAnimation* animation = nullptr;
        const IInputModel* input = nullptr;
        InventoryModel* inventory = nullptr;
        const GatheringToolsSettings* toolSettings = nullptr;
        ItemsDropModel* drops = nullptr;
        // The mask of the "Destructible" layer.
        int destructibleLayerMask = 0;
        std::function<float()> clock;
        // A uniform draw in [0, 1], both ends included.
        std::function<float()> random;
        // The crit and extra-drop chances; both 0 without perks.
        const IPerkStats* perks = nullptr;
        float critMultiplier = 2.0f;
        // The remote drop changes of the current scene's destructibles, and
        // the perk's extra drop.
        const DropModifiersSettings* dropModifiers = nullptr;
        Scene scene = Scene::None;
        int perkExtraDrop = 1;
        // Collecting on touch: the interactions to listen to, where collected
        // items go (the inventory when unset), the catalogue that says how each
        // item is credited, the equipment maker and the crafting's shovel take.
        CharacterInteractionModel* interaction = nullptr;
        IInventory* collectedItems = nullptr;
        const ItemsSettings* items = nullptr;
        IEquipmentCreator* equipment = nullptr;
        IShovelPickup* shovelPickup = nullptr;
        // The tool booster's damage factor on main-tool hits; 1 without boosters.
        const IToolBooster* booster = nullptr;
        // The equipped tool skins and their changes.
        EquipmentManager* equipmentManager = nullptr;
        // Newly crafted tools to hold.
        ICraftedItemsClaimedSource* crafting = nullptr;
        int initialFlamethrowerFuel = 20;
        // What each tool kind's feedback is shown through; its visual effects
        // also show the picked-item and boosted-hit effects.
        GatheringVisualizerCollaborators feedback;
    };

    explicit CharacterGatheringModel(Collaborators collaborators);
    ~CharacterGatheringModel() override;

    // ICharacterGathering
    void InterruptGathering() override;
    bool HasReachableMainTarget() const override;
    bool IsFlamethrowerInUse() const override;
    glm::vec3 MainTargetObjectPosition() const override;
    glm::vec3 MainTargetHitPosition() const override { return MainTarget.HitPosition; }
    // ICharacterGatheringEvents
    Engine::Event<>& GatheringStarted() override { return _gatheringStarted; }
    Engine::Event<>& GatheringStopped() override { return _gatheringStopped; }
    Engine::Event<>& GatheringFailureStarted() override { return _gatheringFailureStarted; }
    Engine::Event<>& GatheringFailureStopped() override { return _gatheringFailureStopped; }
    bool TryGetToolTypeInUse(GatheringToolType& type) const override;
    // IObjectDestroyedSource
    Engine::Event<IDestructibleObject*>& ObjectDestroyed() override { return _objectDestroyed; }

    Engine::Event<IGatheringTool*> ToolCapForLocationReached;
    Engine::Event<IGatheringTool*> CurrentMainToolChanged;
    Engine::Event<IGatheringTool*> CurrentShovelToolChanged;
    Engine::Event<IGatheringTool*> CurrentFlamethrowerToolChanged;
    Engine::Event<IGatheringTool*> AnyToolChanged;
    // The next level of each kind the workbench offers; Undefined when there is none.
    NextGatheringToolIdProvider NextGatheringTool;
    NextGatheringToolIdProvider NextFlameThrower;
    NextGatheringToolIdProvider NextShovel;

    void SetEnabled(bool enabled);
    bool TryStartGathering(GatheringToolBase& tool);
    GatheringToolBase* ToolInUse() const { return _toolInUse; }
    GatheringToolBase* GetGatheringTool(GatheringToolType type) const;
    // IHeldToolsSource
    const GatheringToolItemSettings* HeldToolSettings(GatheringToolType type) const override;
    Engine::Event<IGatheringTool*>& AnyToolChangedEvent() override { return AnyToolChanged; }
    GatheringToolBase* GetMainTool() const;
    GatheringToolBase* GetShovelTool() const;
    // IGatheringToolLevels
    int MainToolLevel() const override;
    int ShovelToolLevel() const override;
    // The held tool of the kind becomes the main tool, shovel or flamethrower:
    // saved id, next level to craft, the workbench closed at the scene's cap
    // (ToolCapForLocationReached), the avatar's tool model, then the events.
    void SetMainTool(GatheringTool& tool, bool updateToolTemplate);
    void SetShovel(ShovelTool& shovel, bool updateVisual);
    void SetFlameThrower(FlameThrower& flameThrower);
    // Grants item 170 when missing, holds it and adds its starting fuel.
    void GiveInitialFlameThrower();
    void SelectTool(GatheringToolBase& tool);
    // The avatar's tool model from the view with the equipped skin of the kind's slot.
    void UpdateTool(const Engine::Template* toolView, GatheringToolType type);
    static EquipmentSlot GetToolSlot(GatheringToolType type);
    void OnCraftedItemsClaimed(WorkshopId workshop, ItemId item, int count);
    void OnEquippedItemsChanged(IEquipment& equipment, ResourceMovementType movement, const std::string& source);
    // The held tools in search order: longest reach first.
    const std::vector<std::pair<GatheringToolType, GatheringToolBase*>>& Tools() const { return _toolsByType; }
    // By the tool's kind: SetMainTool (with the tool model), SetShovel (without) or SetFlameThrower.
    void SetTool(GatheringToolBase& tool);
    bool IsGatheringInProgress() const { return _isGatheringInProgress; }
    bool IsGatheringFailureInProgress() const { return _isGatheringFailureInProgress; }
    const std::vector<GatheringTargetInfo>& Candidates() const { return _targetCandidates; }
    GatheringTargetInfo MainTarget;

    void HandleAnimationEvent(CharacterAnimationEventType type);
    // The tool particle effects shown now.
    const ToolEffect& CurrentToolEffect() const { return _currentToolEffect; }
    // The tool's damage of the kind, with the booster's multiplier for the main tool.
    float GetToolDamage(GatheringDamage type, const GatheringToolBase& tool) const;
    GatheringDamageInfo PrepareDamageInfo(GatheringDamage type, const GatheringToolBase& tool) const;
    // The drops of a hit to throw: a destroying hit's last entry may gain the
    // remote addition and the perk's extra drop; the object's own lists never change.
    std::vector<ItemDropConfig> TryApplyDropModifiers(bool isDestructibleAlive, const DestructibleObject& object,
                                                      std::vector<ItemDropConfig> drops) const;
    // Credits each entry of the drop as one item (see ITouchCollectable); no drop credits nothing.
    void Collect(std::size_t ownerId, const ItemsDropConfig* drop, const glm::vec3& position);

    ModelDataBase& SaveableData() override { return _data; }
    const CharacterGatheringData& Data() const { return _data; }
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    void OnDataLoaded() override;
    void Update() override;

private:
    void FindTargetCandidates(GatheringToolBase& tool);
    void DefineMainTarget();
    bool ApplyDamage(GatheringDamage type, GatheringToolBase& tool);
    bool TryApplyDamageToTarget(const GatheringTargetInfo& target, GatheringToolBase& tool,
                                const GatheringDamageInfo& damage);
    bool HasEnoughResourcesToHit(const GatheringToolBase& tool) const;
    bool TrySpendItemsOnHit(const GatheringToolBase& tool);
    void TryStopGathering();
    void StartGathering();
    void StopGathering();
    void StartGatheringFailure();
    void StopGatheringFailure();
    // The kind's visualizer; null for a kind without one.
    GatheringVisualizer* VisualizerFor(GatheringToolType type);
    // The tool in use's particle effects, taken from and given back to the effects pool.
    void ActivateToolEffect(bool isPrimary);
    void DeactivatePrimaryToolEffect();
    void DeactivateSecondaryToolEffect();
    // The saved tool of the kind, granted when missing; the fallback when the id is no tool of the kind.
    template <typename Tool>
    Tool* GrantTool(ItemId id, ItemId fallback, GatheringToolType type);
    void OnInteractionStarted(IInteractable& interactable);
    void PutInMap(GatheringToolBase& tool);
    // The lowest level above the tool's among the kind's item settings (first of equals), or null.
    const GatheringToolItemSettings* UpdateNextTool(const GatheringToolBase& tool,
                                                    NextGatheringToolIdProvider& next) const;
    // The scene's workbench of the kind, when there is one, closes once the next level is above the scene's cap.
    void UpdateWorkbench(GatheringToolBase& tool, const GatheringToolItemSettings* next, WorkshopId workbench);

    Collaborators _collaborators;
    GatheringVisualizersFactory _visualizers;
    CharacterGatheringData _data;
    std::vector<std::pair<GatheringToolType, GatheringToolBase*>> _toolsByType;
    std::vector<Engine::RaycastHit> _coneCastHits;
    std::vector<GatheringTargetInfo> _targetCandidates;
    // The candidates' objects; a reserved list, since a search meets a handful.
    std::vector<const DestructibleObject*> _targetCandidatesHashSet;
    std::vector<GatheringTargetInfo> _highLevelTargets;
    GatheringToolBase* _toolInUse = nullptr;
    bool _isFacingHighLevelTarget = false;
    bool _isGatheringInProgress = false;
    bool _isGatheringFailureInProgress = false;
    bool _enabled = true;
    float _nextConeCastTime = 0.0f;
    ToolEffect _currentToolEffect;
    Engine::Event<> _gatheringStarted, _gatheringStopped, _gatheringFailureStarted, _gatheringFailureStopped;
    Engine::Event<IDestructibleObject*> _objectDestroyed;
    Engine::Subscription _animationSubscription;
    Engine::Subscription _interactionSubscription;
    Engine::Subscription _craftedSubscription;
    Engine::Subscription _equippedSubscription;
};

}  // namespace Tundralis::Gameplay
