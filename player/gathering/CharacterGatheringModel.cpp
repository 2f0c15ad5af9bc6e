/*
 * Lets the avatar gather by itself while the player gives no input. Update tries the held tools in
 * _toolsByType against destructibles in a cone ahead, chooses MainTarget and starts a normal or a
 * failing swing. The swing's animation events come back through HandleAnimationEvent, which
 * applies damage, switches tool effects and ends the swing. A successful hit spends the tool's
 * items, damages the target and throws its drops. Tools enter through OnDataLoaded, SetTool,
 * crafted claims and GiveInitialFlameThrower; touch pickups take a separate path through Collect.
 */
#include "player/gathering/CharacterGatheringModel.h"

#include <algorithm>
#include <functional>

#include "crafting/ICraftedItemsClaimedSource.h"
#include "crafting/IInteractable.h"
#include "crafting/IShovelPickup.h"
#include "crafting/IWorkshopAvailability.h"
#include "crafting/views/IToolBooster.h"
#include "framework/BraskLogger.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/IEquipmentCreator.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/ToolSkin.h"
#include "items/ItemCategory.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterVisual.h"
#include "player/character/IHealth.h"
#include "player/destructibles/CustomDropsBehaviour.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/ItemsDropModel.h"
#include "player/gathering/CustomPhysics.h"
#include "player/gathering/FlameThrower.h"
#include "player/gathering/GatheringTool.h"
#include "player/gathering/GatheringToolBase.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "player/gathering/ITouchCollectable.h"
#include "player/gathering/ShovelTool.h"
#include "player/gathering/ToolVfxSettings.h"
#include "player/IPerkStats.h"
#include "spine/connection/IInputModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/remote/DropModifiersSettings.h"

namespace Tundralis::Gameplay {

namespace {

// Linear search: despite its name, _targetCandidatesHashSet is searched as a plain vector of
// pointers, which mirrors the objects in _targetCandidates.
bool Contains(const std::vector<const DestructibleObject*>& set, const DestructibleObject* object) {
    return std::find(set.begin(), set.end(), object) != set.end();
}

}  // namespace

CharacterGatheringModel::CharacterGatheringModel(Collaborators collaborators)
    : _collaborators(std::move(collaborators)), _visualizers(_collaborators.feedback) {
    _coneCastHits.reserve(20);
    _targetCandidates.reserve(20);
    _targetCandidatesHashSet.reserve(20);
    _highLevelTargets.reserve(20);
    // Filled in here so that the damage and drop code can call random without testing for it.
    if (!_collaborators.random) _collaborators.random = [] { return Engine::Random::Value(); };
    // One key per tool kind, longest reach first; equal reaches keep their authored order.
    if (_collaborators.toolSettings != nullptr) {
        std::vector<const GatheringToolTypeSettings*> kinds;
        for (const auto& kind : _collaborators.toolSettings->SettingsForTypes()) kinds.push_back(&kind);
        std::stable_sort(kinds.begin(), kinds.end(),
                         [](const auto* a, const auto* b) { return a->RaycastDistance > b->RaycastDistance; });
        // The pointers stay null until PutInMap fills them in place. Update walks this vector in
        // order, so the sorting decides which tool gets the first try: reaches of 2, 5 and 3 are
        // tried as 5, 3, 2.
        for (const auto* kind : kinds) _toolsByType.emplace_back(kind->Type, nullptr);
    }
    // The avatar's animation is a scene component and may be freed before the state's models.
    if (_collaborators.animation != nullptr)
        _animationSubscription = Engine::Subscription(
            _collaborators.animation->AnimationEventReceived,
            [this](CharacterAnimationEventType type) { HandleAnimationEvent(type); });
    if (_collaborators.collectedItems == nullptr) _collaborators.collectedItems = _collaborators.inventory;
    // The callbacks capture this, so each subscription is held as a member and must not outlive
    // the model.
    if (_collaborators.interaction != nullptr)
        _interactionSubscription =
            Engine::Subscription(_collaborators.interaction->InteractionStarted,
                                 [this](IInteractable& interactable) { OnInteractionStarted(interactable); });
    if (_collaborators.crafting != nullptr)
        _craftedSubscription = Engine::Subscription(
            _collaborators.crafting->CraftedItemsClaimed(),
            [this](WorkshopId workshop, ItemId item, int count) { OnCraftedItemsClaimed(workshop, item, count); });
    if (_collaborators.equipmentManager != nullptr)
        _equippedSubscription = Engine::Subscription(
            _collaborators.equipmentManager->EquippedItemsChanged,
            [this](IEquipment& equipment, ResourceMovementType movement, const std::string& source) {
                OnEquippedItemsChanged(equipment, movement, source);
            });
}

CharacterGatheringModel::~CharacterGatheringModel() = default;

// Gives a bit mask, not a layer number: layer 8 becomes 1 << 8, which is 256. A negative result of
// the name lookup means that the name is unknown, and DestructibleLayer is used instead.
int CharacterGatheringModel::DestructibleLayerMask() {
    const int layer = Engine::LayerMask::NameToLayer("Destructible");
    return 1 << (layer >= 0 ? layer : DestructibleLayer);
}

namespace {

// The item settings of one tool kind, in list order.
std::vector<const GatheringToolItemSettings*> KindSettings(const ItemsSettings* items, GatheringToolType type) {
    // Stays empty without item settings or for a kind outside the switch, so the callers' searches
    // simply find nothing. The pointers are borrowed from the settings lists.
    std::vector<const GatheringToolItemSettings*> kind;
    if (items == nullptr) return kind;
    auto add = [&kind](const auto& list) {
        for (const auto& entry : list) kind.push_back(entry.get());
    };
    switch (type) {
        case GatheringToolType::Main: add(items->GatheringTools()); break;
        case GatheringToolType::Shovel: add(items->ShovelTools()); break;
        case GatheringToolType::Flamethrower: add(items->FlameThrowers()); break;
        default: break;
    }
    return kind;
}

const GatheringToolItemSettings* OwnSettings(const ItemsSettings* items, const GatheringToolBase& tool) {
    for (const auto* entry : KindSettings(items, tool.Type()))
        if (entry->Id() == tool.Id()) return entry;
    return nullptr;
}

bool IsToolOfKind(const ItemsSettings* items, ItemId id, GatheringToolType type) {
    for (const auto* entry : KindSettings(items, type))
        if (entry->Id() == id) return true;
    return false;
}

void LogMissingConfig(ItemId id) {
    Brask::BraskLogger::LogError("Config for gathering tool " + std::to_string(static_cast<int>(id)) + " not found!");
}

}  // namespace

// Tries the wanted id, then the fallback, and returns the first that the inventory yields as a
// Tool. An id is added only when the inventory holds none of it, so a repeated load does not add a
// second copy. A saved id without settings of this kind is logged, and the default, such as 101
// for the main tool, is granted. Null comes back without an inventory or when both ids fail.
template <typename Tool>
Tool* CharacterGatheringModel::GrantTool(ItemId id, ItemId fallback, GatheringToolType type) {
    InventoryModel* inventory = _collaborators.inventory;
    if (inventory == nullptr) return nullptr;
    for (ItemId candidate : {id, fallback}) {
        // Only a tool of the kind is granted: an id of anything else would add that item instead.
        const bool known = _collaborators.items == nullptr || IsToolOfKind(_collaborators.items, candidate, type);
        if (known) {
            if (inventory->GetAmount(candidate) <= 0) inventory->Add(candidate, 1, InitialItemsSource);
            if (auto* tool = inventory->Get<Tool>(candidate)) return tool;
        }
        if (candidate != fallback) LogMissingConfig(candidate);
    }
    return nullptr;
}

// Brings the held tools back from the loaded ids. Only the main tool updates the avatar's model
// here, so that is the one shown after a load. The flamethrower is optional: it needs a saved id
// that the inventory still holds, and none is granted here.
void CharacterGatheringModel::OnDataLoaded() {
    // A saved id without tool settings falls back to the starting tool, so a tool is always held.
    if (auto* main = GrantTool<GatheringTool>(_data.CurrentToolId, CharacterGatheringData::DefaultGatheringToolId,
                                              GatheringToolType::Main))
        SetMainTool(*main, true);
    if (auto* shovel = GrantTool<ShovelTool>(_data.CurrentShovelId, CharacterGatheringData::DefaultShovelToolId,
                                             GatheringToolType::Shovel))
        SetShovel(*shovel, false);
    if (_data.CurrentFlameThrowerId != ItemId::Undefined && _collaborators.inventory != nullptr &&
        _collaborators.inventory->GetAmount(_data.CurrentFlameThrowerId) > 0) {
        if (auto* flame = _collaborators.inventory->Get<FlameThrower>(InitialFlamethrowerId)) SetFlameThrower(*flame);
    }
}

// Dispatches on the tool's class and ignores a tool that is none of the three. A shovel or
// flamethrower leaves the avatar's model unchanged until it is used.
void CharacterGatheringModel::SetTool(GatheringToolBase& tool) {
    if (auto* main = dynamic_cast<GatheringTool*>(&tool))
        SetMainTool(*main, true);
    else if (auto* shovel = dynamic_cast<ShovelTool*>(&tool))
        SetShovel(*shovel, false);
    else if (auto* flame = dynamic_cast<FlameThrower*>(&tool))
        SetFlameThrower(*flame);
}

// Replaces the pointer of the kind in place, which keeps the reach order set up by the
// constructor. A kind without an entry goes to the end and is therefore tried last.
void CharacterGatheringModel::PutInMap(GatheringToolBase& tool) {
    auto found = std::find_if(_toolsByType.begin(), _toolsByType.end(),
                              [&](const auto& entry) { return entry.first == tool.Type(); });
    if (found != _toolsByType.end())
        found->second = &tool;
    else
        _toolsByType.emplace_back(tool.Type(), &tool);
}

// Finds the next upgrade: the lowest level above the tool's own within its kind. With levels 1, 2
// and 4, a level 2 tool yields the level 4 one; the level 4 tool yields null and sets the id to
// Undefined. Of equal levels, the first in the list wins.
const GatheringToolItemSettings* CharacterGatheringModel::UpdateNextTool(const GatheringToolBase& tool,
                                                                        NextGatheringToolIdProvider& next) const {
    const GatheringToolItemSettings* lowest = nullptr;
    for (const auto* entry : KindSettings(_collaborators.items, tool.Type()))
        if (entry->Level() > tool.Level() && (lowest == nullptr || entry->Level() < lowest->Level())) lowest = entry;
    next.SetId(lowest != nullptr ? lowest->Id() : ItemId::Undefined);
    return lowest;
}

// Opens or closes production at the workbench according to whether the next tool is allowed in
// this scene. With a cap of 3, a next tool of level 3 keeps it open and one of level 4 closes it.
// Having no next tool counts as a reached cap; without toolSettings there is no other cap.
void CharacterGatheringModel::UpdateWorkbench(GatheringToolBase& tool, const GatheringToolItemSettings* next,
                                              WorkshopId workbench) {
    auto* workshop = SceneObjectsRegistry::Get<IWorkshopAvailability>(static_cast<int>(workbench), true);
    // A scene without this workbench gets no cap event either.
    if (workshop == nullptr) return;
    const GatheringToolsSettings* caps = _collaborators.toolSettings;
    bool capReached = next == nullptr;
    if (!capReached && caps != nullptr) {
        const int cap = workbench == WorkshopId::Workbench_Shovel ? caps->GetShovelCap(_collaborators.scene)
                                                                  : caps->GetMainToolCap(_collaborators.scene);
        capReached = cap < next->Level();
    }
    workshop->SetProductionAvailability(!capReached);
    if (capReached) ToolCapForLocationReached.Raise(&tool);
}

// Makes the tool the held main tool. The saved id, the map entry, the next tool and the avatar's
// model are settled before the change events go out, so listeners that query this model see the
// new tool. Missing settings are logged and cost only the model update; the tool is still held.
void CharacterGatheringModel::SetMainTool(GatheringTool& tool, bool updateToolTemplate) {
    _data.CurrentToolId = tool.Id();
    PutInMap(tool);
    const GatheringToolItemSettings* next = UpdateNextTool(tool, NextGatheringTool);
    const GatheringToolItemSettings* own = OwnSettings(_collaborators.items, tool);
    if (own == nullptr)
        LogMissingConfig(tool.Id());
    else if (updateToolTemplate)
        UpdateTool(own->View(), tool.Type());
    UpdateWorkbench(tool, next, WorkshopId::Workbench_Axe);
    CurrentMainToolChanged.Raise(&tool);
    AnyToolChanged.Raise(&tool);
}

void CharacterGatheringModel::SetShovel(ShovelTool& shovel, bool updateVisual) {
    _data.CurrentShovelId = shovel.Id();
    PutInMap(shovel);
    const GatheringToolItemSettings* next = UpdateNextTool(shovel, NextShovel);
    if (updateVisual) {
        if (const GatheringToolItemSettings* own = OwnSettings(_collaborators.items, shovel))
            UpdateTool(own->View(), shovel.Type());
        else
            LogMissingConfig(shovel.Id());
    }
    UpdateWorkbench(shovel, next, WorkshopId::Workbench_Shovel);
    CurrentShovelToolChanged.Raise(&shovel);
    AnyToolChanged.Raise(&shovel);
}

// Has no workbench step and leaves the avatar's model alone; the flamethrower's view appears when
// SelectTool picks it for use.
void CharacterGatheringModel::SetFlameThrower(FlameThrower& flameThrower) {
    _data.CurrentFlameThrowerId = flameThrower.Id();
    PutInMap(flameThrower);
    UpdateNextTool(flameThrower, NextFlameThrower);
    CurrentFlamethrowerToolChanged.Raise(&flameThrower);
    AnyToolChanged.Raise(&flameThrower);
}

// The flamethrower is added only if none is owned, but each call adds initialFlamethrowerFuel of
// every item the tool spends per hit.
void CharacterGatheringModel::GiveInitialFlameThrower() {
    InventoryModel* inventory = _collaborators.inventory;
    if (inventory == nullptr) return;
    if (inventory->GetAmount(InitialFlamethrowerId) <= 0) inventory->Add(InitialFlamethrowerId, 1, GrantingFlamethrowerSource);
    auto* flame = inventory->Get<FlameThrower>(InitialFlamethrowerId);
    if (flame == nullptr) return;
    SetFlameThrower(*flame);
    for (const auto& fuel : flame->ItemsToSpendPerHit())
        inventory->Add(fuel.Id(), _collaborators.initialFlamethrowerFuel, GrantingFlamethrowerSource);
}

// Remembers the tool for the animation events that follow, as these carry a type but no tool, and
// puts its view in the avatar's hand.
void CharacterGatheringModel::SelectTool(GatheringToolBase& tool) {
    _toolInUse = &tool;
    UpdateTool(tool.View(), tool.Type());
}

// Kinds without a skin slot give Unset, which makes UpdateTool pass a null skin.
EquipmentSlot CharacterGatheringModel::GetToolSlot(GatheringToolType type) {
    switch (type) {
        case GatheringToolType::Main: return EquipmentSlot::AxeSkin;
        case GatheringToolType::Shovel: return EquipmentSlot::ShovelSkin;
        default: return EquipmentSlot::Unset;
    }
}

void CharacterGatheringModel::UpdateTool(const Engine::Template* toolView, GatheringToolType type) {
    auto* visual = _collaborators.character != nullptr
                       ? dynamic_cast<CharacterVisual*>(_collaborators.character->Visual())
                       : nullptr;
    if (visual == nullptr) return;
    const EquipmentSlot slot = GetToolSlot(type);
    const ToolSkin* skin = slot != EquipmentSlot::Unset && _collaborators.equipmentManager != nullptr
                               ? _collaborators.equipmentManager->GetEquipped<ToolSkin>(slot)
                               : nullptr;
    visual->UpdateToolTemplate(toolView, skin);
}

// Switches to a newly crafted tool at once. An item that is neither a main tool nor a shovel
// changes nothing.
void CharacterGatheringModel::OnCraftedItemsClaimed(WorkshopId, ItemId item, int) {
    InventoryModel* inventory = _collaborators.inventory;
    if (inventory == nullptr || inventory->GetAmount(item) <= 0) return;
    // A level-1 axe and a level-0 shovel keep the avatar's tool model as it is.
    if (auto* main = inventory->Get<GatheringTool>(item))
        SetMainTool(*main, main->Level() != 1);
    else if (auto* shovel = inventory->Get<ShovelTool>(item))
        SetShovel(*shovel, shovel->Level() != 0);
}

// Equipment that is no tool skin is ignored. The source text decides: "EquipmentEquipped" applies
// the skin, "EquipmentUnequipped" passes null in its place, and other sources leave the visual as
// it is.
void CharacterGatheringModel::OnEquippedItemsChanged(IEquipment& equipment, ResourceMovementType,
                                                     const std::string& source) {
    auto* skin = dynamic_cast<ToolSkin*>(&equipment);
    if (skin == nullptr) return;
    auto* visual = _collaborators.character != nullptr
                       ? dynamic_cast<CharacterVisual*>(_collaborators.character->Visual())
                       : nullptr;
    if (visual == nullptr) return;
    if (source == "EquipmentEquipped")
        visual->TryApplyToolsSkin(skin);
    else if (source == "EquipmentUnequipped")
        visual->TryApplyToolsSkin(nullptr);
}

const GatheringToolItemSettings* CharacterGatheringModel::HeldToolSettings(GatheringToolType type) const {
    const GatheringToolBase* tool = GetGatheringTool(type);
    return tool != nullptr ? &tool->ToolSettings() : nullptr;
}

// Null means either that the kind has no entry or that PutInMap has not filled its entry yet.
GatheringToolBase* CharacterGatheringModel::GetGatheringTool(GatheringToolType type) const {
    for (const auto& [kind, tool] : _toolsByType)
        if (kind == type) return tool;
    return nullptr;
}

GatheringToolBase* CharacterGatheringModel::GetShovelTool() const {
    GatheringToolBase* tool = GetGatheringTool(GatheringToolType::Shovel);
    if (tool == nullptr) Brask::BraskLogger::LogError("Shovel tool was requested, but it is null.");
    return tool;
}

// Quiet, unlike GetMainTool: a report without a held tool is no fault.
int CharacterGatheringModel::MainToolLevel() const {
    const GatheringToolBase* tool = GetGatheringTool(GatheringToolType::Main);
    return tool != nullptr ? tool->Level() : 0;
}

int CharacterGatheringModel::ShovelToolLevel() const {
    const GatheringToolBase* tool = GetGatheringTool(GatheringToolType::Shovel);
    return tool != nullptr ? tool->Level() : 0;
}

GatheringToolBase* CharacterGatheringModel::GetMainTool() const {
    GatheringToolBase* tool = GetGatheringTool(GatheringToolType::Main);
    if (tool == nullptr) Brask::BraskLogger::LogError("Main tool was requested, but it is null.");
    return tool;
}

// Drops the target at once when gathering is disabled; the flag takes effect in the next Update,
// which ends the running state. After enabling again, the search starts without a target.
void CharacterGatheringModel::SetEnabled(bool enabled) {
    if (!enabled) MainTarget = {};
    _enabled = enabled;
}

void CharacterGatheringModel::Update() {
    Character* character = _collaborators.character;
    const bool active = _enabled && character != nullptr && character->IsAlive() && !character->IsActionsLocked();
    if (!active) {
        _isGatheringInProgress = false;
        // Raised on each inactive call, not just on the first, so listeners have to accept
        // repeated stops.
        _gatheringStopped.Raise();
        _targetCandidates.clear();
        _targetCandidatesHashSet.clear();
        return;
    }
    const float now = _collaborators.clock ? _collaborators.clock() : 0.0f;
    if (_isGatheringInProgress || now < _nextConeCastTime) return;
    if (_collaborators.input != nullptr && _collaborators.input->InputExists()) {
        // Input ends the wait in front of a target that is too strong, so a new attempt is
        // possible once the input stops.
        _isFacingHighLevelTarget = false;
        return;
    }
    // After a failed hit the flag holds back further swings until there is input. A main target
    // that is still alive blocks too, until it is destroyed or cleared, as InterruptGathering
    // does.
    if (_isFacingHighLevelTarget || (MainTarget.Object && MainTarget.Object->IsAlive())) return;
    // The first tool that starts ends the loop; a failed attempt leaves its own candidates and
    // MainTarget behind for the next to overwrite.
    for (const auto& [kind, tool] : _toolsByType)
        if (tool != nullptr && TryStartGathering(*tool)) break;
}

// Rebuilds both candidate lists for one tool: objects in its cone that need this kind of tool,
// have no undestroyed dependencies and can be destroyed with a tool. A character must be set, as
// its position and facing aim the cone. When several remain, those above the tool's level are
// thinned out.
void CharacterGatheringModel::FindTargetCandidates(GatheringToolBase& tool) {
    _targetCandidates.clear();
    _targetCandidatesHashSet.clear();
    const Engine::Transform* avatar = _collaborators.character->GetTransform();
    CustomPhysics::ConeCastNonAllocPassing(avatar->GetPosition(), tool.CastAngle(), avatar->Forward(),
                                           tool.CastDistance(), _collaborators.destructibleLayerMask, _coneCastHits);
    // Set here so that casts made by animation hits also delay the next search in Update.
    _nextConeCastTime = (_collaborators.clock ? _collaborators.clock() : 0.0f) + ConeCastCooldown;
    for (const auto& hit : _coneCastHits) {
        const Engine::Collider* collider = hit.GetCollider();
        auto* object = collider != nullptr ? collider->GetGameObject()->GetComponent<DestructibleObject>() : nullptr;
        if (object == nullptr || object->RequiredGatheringTool() != tool.Type()) continue;
        // An object with several colliders can turn up more than once; without this test an area
        // tool would damage it once per collider.
        if (Contains(_targetCandidatesHashSet, object)) continue;
        if (object->HasNotDestroyedDependencies() || !object->CanBeDestroyedWithTool()) continue;
        _targetCandidates.push_back({Engine::Ref<DestructibleObject>(object), hit.point});
        _targetCandidatesHashSet.push_back(object);
    }
    // A lone candidate stays even if its level is too high, because the failing swing needs it as
    // a target.
    if (_targetCandidates.size() <= 1) return;
    _highLevelTargets.clear();
    // Collected from the back, so the earliest found target is the last to be removed.
    for (auto it = _targetCandidates.rbegin(); it != _targetCandidates.rend(); ++it)
        if (it->Object->Level() > tool.Level()) _highLevelTargets.push_back(*it);
    for (const auto& target : _highLevelTargets) {
        // One candidate must remain. With a level 2 tool, candidates of levels 3, 1 and 4 lose the
        // 4 and then the 3, while 3 and 4 lose just the 4 and leave the 3 for a failing swing.
        if (_targetCandidatesHashSet.size() <= 1) break;
        auto found = std::find(_targetCandidates.begin(), _targetCandidates.end(), target);
        if (found == _targetCandidates.end()) continue;
        // Both lists lose the same object, since DefineMainTarget checks one and takes its target
        // from the other.
        _targetCandidatesHashSet.erase(
            std::find(_targetCandidatesHashSet.begin(), _targetCandidatesHashSet.end(), target.Object.Get()));
        _targetCandidates.erase(found);
    }
}

// Keeps the present target, with its earlier hit position, as long as it is still a candidate, so
// the avatar does not jump between targets. Otherwise it takes the first candidate, or none if the
// list is empty.
void CharacterGatheringModel::DefineMainTarget() {
    if (_targetCandidates.empty()) {
        MainTarget = {};
        return;
    }
    if (MainTarget.Object && Contains(_targetCandidatesHashSet, MainTarget.Object.Get())) return;
    MainTarget = _targetCandidates.front();
}

// False tells Update to try the next tool: there was no target or not enough to spend. A target
// above the tool's level still returns true, because the failing swing occupies the avatar.
bool CharacterGatheringModel::TryStartGathering(GatheringToolBase& tool) {
    FindTargetCandidates(tool);
    DefineMainTarget();
    if (!MainTarget.Object) return false;
    GatheringVisualizer* visualizer = VisualizerFor(tool.Type());
    if (!HasEnoughResourcesToHit(tool)) {
        if (visualizer != nullptr) visualizer->VisualizeNotEnoughItems(MainTarget, tool);
        return false;
    }
    if (visualizer != nullptr) visualizer->VisualizeGatheringStart(MainTarget, tool);
    // Must come before the start events, whose listeners may ask which tool is in use.
    SelectTool(tool);
    if (tool.Level() < MainTarget.Object->Level())
        StartGatheringFailure();
    else
        StartGathering();
    return true;
}

void CharacterGatheringModel::HandleAnimationEvent(CharacterAnimationEventType type) {
    switch (type) {
        case CharacterAnimationEventType::GatheringHit:
            if (_toolInUse == nullptr) return;
            // A new cast is needed because a successful hit empties the candidate lists; without
            // it an area tool's second hit would reach nothing. MainTarget is not chosen anew.
            FindTargetCandidates(*_toolInUse);
            ApplyDamage(GatheringDamage::Regular, *_toolInUse);
            // Comes after the damage, as it depends on whether the main target survived.
            TryStopGathering();
            break;
        case CharacterAnimationEventType::GatheringFailedHit:
            // No new cast: the level test in TryApplyDamageToTarget turns the blow into a visible
            // failure and spends nothing.
            if (_toolInUse != nullptr) ApplyDamage(GatheringDamage::Regular, *_toolInUse);
            break;
        case CharacterAnimationEventType::GatheringEnded: TryStopGathering(); break;
        case CharacterAnimationEventType::GatheringFailedEnded: StopGatheringFailure(); break;
        case CharacterAnimationEventType::ActivateToolParticles: ActivateToolEffect(true); break;
        case CharacterAnimationEventType::DeactivateToolParticles: DeactivatePrimaryToolEffect(); break;
        case CharacterAnimationEventType::ActivateSecondaryToolParticles: ActivateToolEffect(false); break;
        case CharacterAnimationEventType::DeactivateSecondaryToolParticles: DeactivateSecondaryToolEffect(); break;
        default: break;
    }
}

// Fetches the effect for the tool in use and remembers it in _currentToolEffect, where the
// deactivate methods find it to give it back. The boosted look is for the main tool with an active
// booster.
void CharacterGatheringModel::ActivateToolEffect(bool isPrimary) {
    IVisualEffects* effects = _collaborators.feedback.visualEffects;
    if (_toolInUse == nullptr || effects == nullptr) return;
    ToolVisualEffectInfo info;
    info.ToolType = _toolInUse->Type();
    info.IsPrimary = isPrimary;
    info.IsBoosted = info.ToolType == GatheringToolType::Main && _collaborators.booster != nullptr &&
                     _collaborators.booster->IsBoosterActive(BoosterType::GatheringTool);
    const Engine::Component* visual = _collaborators.character != nullptr ? _collaborators.character->Visual() : nullptr;
    info.Parent = visual != nullptr ? visual->GetTransform() : nullptr;
    // An effect still shown of the same use goes back first, so none is left in the world.
    if (isPrimary) {
        if (Engine::GameObject* shown = _currentToolEffect.Primary.Get()) effects->ReleaseToolEffect(shown);
        _currentToolEffect.Primary = effects->GetToolEffect(info);
    } else {
        if (Engine::GameObject* shown = _currentToolEffect.Secondary.Get()) effects->ReleaseToolEffect(shown);
        _currentToolEffect.Secondary = effects->GetToolEffect(info);
        // Read by DeactivatePrimaryToolEffect, which then ends the secondary effect along with the
        // primary one.
        _currentToolEffect.ShouldAutoDisableSecondary = effects->CheckAutoDisableSecondaryToolEffect(info.ToolType);
    }
}

void CharacterGatheringModel::DeactivatePrimaryToolEffect() {
    IVisualEffects* effects = _collaborators.feedback.visualEffects;
    if (Engine::GameObject* shown = _currentToolEffect.Primary.Get(); shown != nullptr && effects != nullptr)
        effects->ReleaseToolEffect(shown);
    _currentToolEffect.Primary = nullptr;
    if (_currentToolEffect.ShouldAutoDisableSecondary) DeactivateSecondaryToolEffect();
}

void CharacterGatheringModel::DeactivateSecondaryToolEffect() {
    IVisualEffects* effects = _collaborators.feedback.visualEffects;
    if (Engine::GameObject* shown = _currentToolEffect.Secondary.Get(); shown != nullptr && effects != nullptr)
        effects->ReleaseToolEffect(shown);
    _currentToolEffect.Secondary = nullptr;
}

float CharacterGatheringModel::GetToolDamage(GatheringDamage type, const GatheringToolBase& tool) const {
    float damage = tool.GetDamage(type);
    // The booster strengthens the main tool only.
    if (tool.Type() == GatheringToolType::Main && _collaborators.booster != nullptr)
        damage *= _collaborators.booster->ToolDamageMultiplier();
    return damage;
}

// Rolls for a critical hit and fixes the damage of one blow. A main tool with damage 10, a booster
// multiplier of 3 and a critMultiplier of 2 deals 60 on a critical hit and 30 otherwise.
GatheringDamageInfo CharacterGatheringModel::PrepareDamageInfo(GatheringDamage type,
                                                               const GatheringToolBase& tool) const {
    GatheringDamageInfo info;
    info.Type = type;
    const float damage = GetToolDamage(type, tool);
    const float critChance =
        _collaborators.perks != nullptr ? _collaborators.perks->GetStatValue(PerkStatType::GatheringCritChance) : 0.0f;
    info.IsCrit = tool.Type() == GatheringToolType::Main && _collaborators.random() < critChance;
    info.Value = damage * (info.IsCrit ? _collaborators.critMultiplier : 1.0f);
    return info;
}

bool CharacterGatheringModel::ApplyDamage(GatheringDamage type, GatheringToolBase& tool) {
    bool result = false;
    if (!tool.DealsAoeDamage()) {
        result = TryApplyDamageToTarget(MainTarget, tool, PrepareDamageInfo(type, tool));
    } else {
        for (size_t i = 0; i < _targetCandidates.size(); ++i) {
            // A hit raises events and throws drops, which may lead back into this model; the index
            // and the copy do not dangle if the list changes meanwhile.
            const GatheringTargetInfo target = _targetCandidates[i];
            // Prepared per target, so each has its own critical roll. The items are also spent per
            // target: three targets cost three times the price.
            if (TryApplyDamageToTarget(target, tool, PrepareDamageInfo(type, tool))) result = true;
        }
    }
    // Emptied after a success so that destroyed objects are not hit again from an old list; a
    // failure keeps the candidates.
    if (result) {
        _targetCandidates.clear();
        _targetCandidatesHashSet.clear();
    }
    return result;
}

// Carries out one blow on one target. The order matters: level check, payment, damage, drops,
// destruction event. False means that the target was gone or too strong, or that the hit could not
// be paid for.
bool CharacterGatheringModel::TryApplyDamageToTarget(const GatheringTargetInfo& target, GatheringToolBase& tool,
                                                     const GatheringDamageInfo& damage) {
    DestructibleObject* object = target.Object.Get();
    if (object == nullptr) return false;
    if (_collaborators.inventory != nullptr) object->SetupDrop(*_collaborators.inventory);
    GatheringVisualizer* visualizer = VisualizerFor(object->RequiredGatheringTool());
    if (tool.Level() < object->Level()) {
        if (visualizer != nullptr) visualizer->VisualizeFailedHit(target, tool);
        _isFacingHighLevelTarget = true;
        return false;
    }
    if (!TrySpendItemsOnHit(tool)) return false;
    if (visualizer != nullptr) visualizer->VisualizeHit(target, object == MainTarget.Object.Get(), damage, tool);
    // Read before the damage, so the drops start where the object stood when hit.
    const glm::vec3 position = object->GetTransform()->GetPosition();
    const std::vector<ItemDropConfig>* drops = object->ApplyDamage(damage.Value, false, true);
    if (drops != nullptr && _collaborators.drops != nullptr) {
        // A copy: throwing may reach code that hits the object again.
        const std::vector<ItemDropConfig> thrown = TryApplyDropModifiers(object->IsAlive(), *object, *drops);
        for (const auto& entry : thrown)
            _collaborators.drops->Drop3dItem(entry, position, DropSource, static_cast<float>(DropPickupsLimit));
    }
    // Comes after the drops are thrown; a hit that returns no drop list raises nothing.
    if (drops != nullptr && !object->IsAlive()) _objectDestroyed.Raise(object);
    if (_collaborators.feedback.visualEffects != nullptr && tool.Type() == GatheringToolType::Main &&
        _collaborators.booster != nullptr && _collaborators.booster->IsBoosterActive(BoosterType::GatheringTool)) {
        auto* visual = _collaborators.character != nullptr
                           ? dynamic_cast<CharacterVisual*>(_collaborators.character->Visual())
                           : nullptr;
        // The effect's owner id is a hash of the hand tool view's address, so hits with the same
        // view share an id. Without a CharacterVisual, the null pointer is hashed.
        const void* handTool = visual != nullptr ? static_cast<const void*>(visual->ToolView()) : nullptr;
        _collaborators.feedback.visualEffects->Play(VisualEffectInfo(static_cast<int>(std::hash<const void*>{}(handTool)),
                                                      VisualEffectType::DestructibleBoostedHit, target.HitPosition,
                                                      nullptr, false));
    }
    return true;
}

GatheringVisualizer* CharacterGatheringModel::VisualizerFor(GatheringToolType type) {
    switch (type) {
        case GatheringToolType::Main:
        case GatheringToolType::Shovel:
        case GatheringToolType::Flamethrower: return &_visualizers.Get(type);
        default: return nullptr;
    }
}

// Adjusts the last entry of the list when the hit destroyed the object. An amount of 2 with a
// remote addition of 3 and a perk extra of 1 becomes 6. The floor of 0 applies at each step, so an
// addition of -5 gives 0 and the perk then makes it 1.
std::vector<ItemDropConfig> CharacterGatheringModel::TryApplyDropModifiers(bool isDestructibleAlive,
                                                                         const DestructibleObject& object,
                                                                         std::vector<ItemDropConfig> drops) const {
    // raiseLast uses back(), so an empty list has to leave here.
    if (drops.empty() || isDestructibleAlive) return drops;
    auto raiseLast = [&drops](int delta) {
        ItemDropConfig& last = drops.back();
        // A remote addition never turns a drop into a removal.
        last = ItemDropConfig(last.GetItemId(), std::max(0, last.Amount() + delta));
    };
    if (_collaborators.dropModifiers != nullptr)
        if (const auto* modifier = _collaborators.dropModifiers->Get(_collaborators.scene, object.Guid()))
            raiseLast(modifier->LastStateLastItemDropAddition);
    // Exempts the object from the perk only; the remote addition above has already been applied.
    if (const CustomDropsBehaviour* custom = object.CustomDrops(); custom != nullptr && custom->IsIgnoringPerkModifier())
        return drops;
    const float extraDropChance =
        _collaborators.perks != nullptr ? _collaborators.perks->GetStatValue(PerkStatType::ExtraDropChance) : 0.0f;
    if (_collaborators.random() < extraDropChance) raiseLast(_collaborators.perkExtraDrop);
    return drops;
}

bool CharacterGatheringModel::HasEnoughResourcesToHit(const GatheringToolBase& tool) const {
    const auto& items = tool.ItemsToSpendPerHit();
    // A tool without a price can hit even when there is no inventory.
    if (items.empty()) return true;
    if (_collaborators.inventory == nullptr) return false;
    return std::all_of(items.begin(), items.end(), [this](const ItemTypeAmountPair& item) {
        return _collaborators.inventory->HasEnough(item.Id(), item.Amount());
    });
}

// Checks the whole price before removing the first item. The inventory needs no test in the loop:
// with items to spend, HasEnoughResourcesToHit is false without one.
bool CharacterGatheringModel::TrySpendItemsOnHit(const GatheringToolBase& tool) {
    if (!HasEnoughResourcesToHit(tool)) return false;
    for (const auto& item : tool.ItemsToSpendPerHit())
        _collaborators.inventory->Remove(item.Id(), item.Amount(), SpendSource);
    return true;
}

// Keeps the swing going while the main target lives; a cleared or destroyed target ends it.
void CharacterGatheringModel::TryStopGathering() {
    if (MainTarget.Object && MainTarget.Object->IsAlive()) return;
    StopGathering();
}

// Clears the target first, so listeners of the stop events no longer see one and Update is free to
// search again. The events are raised just for the kind of swing that is running.
void CharacterGatheringModel::InterruptGathering() {
    MainTarget = {};
    if (_isGatheringInProgress) StopGathering();
    if (_isGatheringFailureInProgress) StopGatheringFailure();
}

void CharacterGatheringModel::StartGathering() {
    // Set before the event, so listeners already read the new state; the three methods below keep
    // the same order.
    _isGatheringInProgress = true;
    _gatheringStarted.Raise();
}
void CharacterGatheringModel::StopGathering() {
    _isGatheringInProgress = false;
    _gatheringStopped.Raise();
}
void CharacterGatheringModel::StartGatheringFailure() {
    _isGatheringFailureInProgress = true;
    _gatheringFailureStarted.Raise();
}
void CharacterGatheringModel::StopGatheringFailure() {
    _isGatheringFailureInProgress = false;
    _gatheringFailureStopped.Raise();
}

void CharacterGatheringModel::OnInteractionStarted(IInteractable& interactable) {
    auto* collectable = dynamic_cast<ITouchCollectable*>(&interactable);
    if (collectable == nullptr) return;
    // Read before collecting, so the effect's position does not depend on what CollectOnTouch does
    // to the object. Afterwards the pointer serves only as a hashed id.
    const glm::vec3 position = collectable->CollectPosition();
    const ItemsDropConfig drop = collectable->CollectOnTouch();
    Collect(std::hash<const void*>{}(collectable), &drop, position);
}

void CharacterGatheringModel::Collect(std::size_t ownerId, const ItemsDropConfig* drop, const glm::vec3& position) {
    if (_collaborators.feedback.visualEffects != nullptr)
        _collaborators.feedback.visualEffects->Play(
            VisualEffectInfo(static_cast<int>(ownerId), VisualEffectType::ItemPicked, position, nullptr, false));
    // Without a drop the pickup effect above has still been played, but nothing is credited.
    if (drop == nullptr) return;
    auto* visual = _collaborators.character != nullptr
                       ? dynamic_cast<CharacterVisual*>(_collaborators.character->Visual())
                       : nullptr;
    for (const ItemDropConfig& entry : drop->Items()) {
        const ItemId id = entry.GetItemId();
        const ItemSettings* settings = _collaborators.items != nullptr ? _collaborators.items->Get(id) : nullptr;
        if (settings != nullptr && settings->FliesToInventory() && _collaborators.drops != nullptr)
            _collaborators.drops->Drop2dItem(id, 1, position, true, false);
        // An item without settings counts as a resource, so it is still credited.
        const ItemCategory category = settings != nullptr ? settings->Category() : ItemCategory::Resource;
        // Each entry credits one item, whatever amount it names.
        if (category == ItemCategory::Equipment) {
            // Equipment is an instance, never a counted amount.
            if (_collaborators.equipment != nullptr)
                _collaborators.equipment->CreateNewEquipment(CollectedEquipmentSource, id, true);
        } else if (category != ItemCategory::Shovel || _collaborators.shovelPickup == nullptr ||
                   !_collaborators.shovelPickup->PickupShovel(id)) {
            // A shovel gets here only if there is no shovelPickup or it declines, so an accepted
            // one is not credited a second time.
            if (_collaborators.collectedItems != nullptr) _collaborators.collectedItems->Add(id, 1, PickUpSource);
        }
        if (visual != nullptr) visual->SetCollectableItem(id, true);
    }
}

// The tool's level must suffice too, so a target that allows just a failing swing gives false.
bool CharacterGatheringModel::HasReachableMainTarget() const {
    return MainTarget.Object && _toolInUse != nullptr && _toolInUse->Level() >= MainTarget.Object->Level();
}

bool CharacterGatheringModel::IsFlamethrowerInUse() const {
    // The stop methods leave _toolInUse set, so this stays true after the swing until another tool
    // is selected.
    return _toolInUse != nullptr && _toolInUse->Type() == GatheringToolType::Flamethrower;
}

glm::vec3 CharacterGatheringModel::MainTargetObjectPosition() const {
    // Without a target the result is the origin, which a caller cannot tell from a real position
    // there.
    return MainTarget.Object ? MainTarget.Object->GetTransform()->GetPosition() : glm::vec3(0.0f);
}

bool CharacterGatheringModel::TryGetToolTypeInUse(GatheringToolType& type) const {
    if (_toolInUse == nullptr) return false;
    type = _toolInUse->Type();
    return true;
}

}  // namespace Tundralis::Gameplay
