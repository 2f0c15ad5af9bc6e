#include "player/gathering/CharacterGatheringModel.h"

#include <algorithm>

#include "crafting/IShovelPickup.h"
#include "framework/BraskLogger.h"
#include "items/IEquipmentCreator.h"
#include "items/ItemCategory.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterVisual.h"
#include "player/character/IInteractable.h"
#include "player/character/IHealth.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/ItemsDropModel.h"
#include "player/gathering/CustomPhysics.h"
#include "player/gathering/GatheringTool.h"
#include "player/gathering/GatheringToolBase.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "player/gathering/ITouchCollectable.h"
#include "player/destructibles/CustomDropsBehaviour.h"
#include "spine/connection/IInputModel.h"
#include "spine/settings/remote/DropModifiersSettings.h"
#include "upgrades/IPerkStats.h"

namespace Tundralis::Gameplay {

namespace {

bool Contains(const std::vector<const DestructibleObject*>& set, const DestructibleObject* object) {
    return std::find(set.begin(), set.end(), object) != set.end();
}

}  // namespace

CharacterGatheringModel::CharacterGatheringModel(Collaborators collaborators)
    : _collaborators(std::move(collaborators)) {
    _coneCastHits.reserve(20);
    _targetCandidates.reserve(20);
    _targetCandidatesHashSet.reserve(20);
    _highLevelTargets.reserve(20);
    if (!_collaborators.random) _collaborators.random = [] { return Engine::Random::Value(); };
    // One key per tool kind, longest reach first; equal reaches keep their authored order.
    if (_collaborators.toolSettings != nullptr) {
        std::vector<const GatheringToolTypeSettings*> kinds;
        for (const auto& kind : _collaborators.toolSettings->SettingsForTypes()) kinds.push_back(&kind);
        std::stable_sort(kinds.begin(), kinds.end(),
                         [](const auto* a, const auto* b) { return a->CastDistance > b->CastDistance; });
        for (const auto* kind : kinds) _toolsByType.emplace_back(kind->Type, nullptr);
    }
    // The avatar's animation is a scene component and may be freed before the state's models.
    if (_collaborators.animation != nullptr)
        _animationSubscription = Engine::Subscription(
            _collaborators.animation->AnimationEventReceived,
            [this](CharacterAnimationEventType type) { HandleAnimationEvent(type); });
    if (_collaborators.collectedItems == nullptr) _collaborators.collectedItems = _collaborators.inventory;
    if (_collaborators.interaction != nullptr)
        _interactionSubscription =
            Engine::Subscription(_collaborators.interaction->InteractionStarted,
                                 [this](IInteractable& interactable) { OnInteractionStarted(interactable); });
}

CharacterGatheringModel::~CharacterGatheringModel() = default;

GatheringToolBase* CharacterGatheringModel::GrantTool(ItemId id, ItemId fallback) {
    InventoryModel* inventory = _collaborators.inventory;
    if (inventory == nullptr) return nullptr;
    for (ItemId candidate : {id, fallback}) {
        if (inventory->GetAmount(candidate) <= 0) inventory->Add(candidate, 1, InitialItemsSource);
        if (auto* tool = inventory->Get<GatheringToolBase>(candidate)) return tool;
        if (candidate != fallback)
            Brask::BraskLogger::LogError("Config for gathering tool " + std::to_string(static_cast<int>(candidate)) +
                                         " not found!");
    }
    return nullptr;
}

void CharacterGatheringModel::OnDataLoaded() {
    // A saved id without tool settings falls back to the starting tool, so a tool is always held.
    if (auto* main = GrantTool(_data.CurrentToolId, CharacterGatheringData::DefaultGatheringToolId)) SetTool(*main);
    if (auto* shovel = GrantTool(_data.CurrentShovelId, CharacterGatheringData::DefaultShovelToolId)) SetTool(*shovel);
    if (_data.CurrentFlameThrowerId != ItemId::Undefined && _collaborators.inventory != nullptr &&
        _collaborators.inventory->GetAmount(_data.CurrentFlameThrowerId) > 0) {
        if (auto* flame = _collaborators.inventory->Get<GatheringToolBase>(_data.CurrentFlameThrowerId))
            SetTool(*flame);
    }
}

void CharacterGatheringModel::SetTool(GatheringToolBase& tool) {
    switch (tool.Type()) {
        case GatheringToolType::Main: _data.CurrentToolId = tool.Id(); break;
        case GatheringToolType::Shovel: _data.CurrentShovelId = tool.Id(); break;
        case GatheringToolType::Flamethrower: _data.CurrentFlameThrowerId = tool.Id(); break;
        default: break;
    }
    auto found = std::find_if(_toolsByType.begin(), _toolsByType.end(),
                              [&](const auto& entry) { return entry.first == tool.Type(); });
    if (found != _toolsByType.end())
        found->second = &tool;
    else
        _toolsByType.emplace_back(tool.Type(), &tool);
    if (tool.Type() == GatheringToolType::Main) CurrentMainToolChanged.Raise(&tool);
    AnyToolChanged.Raise(&tool);
}

GatheringToolBase* CharacterGatheringModel::GetGatheringTool(GatheringToolType type) const {
    for (const auto& [kind, tool] : _toolsByType)
        if (kind == type) return tool;
    return nullptr;
}

GatheringToolBase* CharacterGatheringModel::GetMainTool() const {
    GatheringToolBase* tool = GetGatheringTool(GatheringToolType::Main);
    if (tool == nullptr) Brask::BraskLogger::LogError("Main tool was requested, but it is null.");
    return tool;
}

void CharacterGatheringModel::SetEnabled(bool enabled) {
    if (!enabled) MainTarget = {};
    _enabled = enabled;
}

void CharacterGatheringModel::Update() {
    Character* character = _collaborators.character;
    const bool active = _enabled && character != nullptr && character->IsAlive() && !character->IsActionsLocked();
    if (!active) {
        _isGatheringInProgress = false;
        _gatheringStopped.Raise();
        _targetCandidates.clear();
        _targetCandidatesHashSet.clear();
        return;
    }
    const float now = _collaborators.clock ? _collaborators.clock() : 0.0f;
    if (_isGatheringInProgress || now < _nextConeCastTime) return;
    if (_collaborators.input != nullptr && _collaborators.input->InputExists()) {
        _isFacingHighLevelTarget = false;
        return;
    }
    if (_isFacingHighLevelTarget || (MainTarget.Object && MainTarget.Object->IsAlive())) return;
    for (const auto& [kind, tool] : _toolsByType)
        if (tool != nullptr && TryStartGathering(*tool)) break;
}

void CharacterGatheringModel::FindTargetCandidates(GatheringToolBase& tool) {
    _targetCandidates.clear();
    _targetCandidatesHashSet.clear();
    const Engine::Transform* avatar = _collaborators.character->GetTransform();
    CustomPhysics::ConeCastNonAllocPassing(avatar->GetPosition(), tool.CastAngle(), avatar->Forward(),
                                           tool.CastDistance(), _collaborators.destructibleLayerMask, _coneCastHits);
    _nextConeCastTime = (_collaborators.clock ? _collaborators.clock() : 0.0f) + ConeCastCooldown;
    for (const auto& hit : _coneCastHits) {
        const Engine::Collider* collider = hit.GetCollider();
        auto* object = collider != nullptr ? collider->GetGameObject()->GetComponent<DestructibleObject>() : nullptr;
        if (object == nullptr || object->RequiredGatheringTool() != tool.Type()) continue;
        if (Contains(_targetCandidatesHashSet, object)) continue;
        if (object->HasNotDestroyedDependencies() || !object->CanBeDestroyedWithTool()) continue;
        _targetCandidates.push_back({Engine::Ref<DestructibleObject>(object), hit.point});
        _targetCandidatesHashSet.push_back(object);
    }
    if (_targetCandidates.size() <= 1) return;
    _highLevelTargets.clear();
    for (auto it = _targetCandidates.rbegin(); it != _targetCandidates.rend(); ++it)
        if (it->Object->Level() > tool.Level()) _highLevelTargets.push_back(*it);
    for (const auto& target : _highLevelTargets) {
        if (_targetCandidatesHashSet.size() <= 1) break;
        auto found = std::find(_targetCandidates.begin(), _targetCandidates.end(), target);
        if (found == _targetCandidates.end()) continue;
        _targetCandidatesHashSet.erase(
            std::find(_targetCandidatesHashSet.begin(), _targetCandidatesHashSet.end(), target.Object.Get()));
        _targetCandidates.erase(found);
    }
}

void CharacterGatheringModel::DefineMainTarget() {
    if (_targetCandidates.empty()) {
        MainTarget = {};
        return;
    }
    if (MainTarget.Object && Contains(_targetCandidatesHashSet, MainTarget.Object.Get())) return;
    MainTarget = _targetCandidates.front();
}

bool CharacterGatheringModel::TryStartGathering(GatheringToolBase& tool) {
    FindTargetCandidates(tool);
    DefineMainTarget();
    if (!MainTarget.Object) return false;
    // Feedback for missing items belongs to the hit visualizers, not built yet.
    if (!HasEnoughResourcesToHit(tool)) return false;
    _toolInUse = &tool;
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
            FindTargetCandidates(*_toolInUse);
            ApplyDamage(GatheringDamage::Regular, *_toolInUse);
            TryStopGathering();
            break;
        case CharacterAnimationEventType::GatheringFailedHit:
            if (_toolInUse != nullptr) ApplyDamage(GatheringDamage::Regular, *_toolInUse);
            break;
        case CharacterAnimationEventType::GatheringEnded: TryStopGathering(); break;
        case CharacterAnimationEventType::GatheringFailedEnded: StopGatheringFailure(); break;
        default: break;
    }
}

GatheringDamageInfo CharacterGatheringModel::PrepareDamageInfo(GatheringDamage type,
                                                               const GatheringToolBase& tool) const {
    GatheringDamageInfo info;
    info.Type = type;
    // The booster multiplier joins here once boosters exist.
    const float damage = tool.GetDamage(type);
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
            const GatheringTargetInfo target = _targetCandidates[i];
            if (TryApplyDamageToTarget(target, tool, PrepareDamageInfo(type, tool))) result = true;
        }
    }
    if (result) {
        _targetCandidates.clear();
        _targetCandidatesHashSet.clear();
    }
    return result;
}

bool CharacterGatheringModel::TryApplyDamageToTarget(const GatheringTargetInfo& target, GatheringToolBase& tool,
                                                     const GatheringDamageInfo& damage) {
    DestructibleObject* object = target.Object.Get();
    if (object == nullptr) return false;
    if (_collaborators.inventory != nullptr) object->SetupDrop(*_collaborators.inventory);
    if (tool.Level() < object->Level()) {
        _isFacingHighLevelTarget = true;
        return false;
    }
    if (!TrySpendItemsOnHit(tool)) return false;
    const glm::vec3 position = object->GetTransform()->GetPosition();
    const std::vector<ItemDropConfig>* drops = object->ApplyDamage(damage.Value, false, true);
    if (drops != nullptr && _collaborators.drops != nullptr) {
        // A copy: throwing may reach code that hits the object again.
        const std::vector<ItemDropConfig> thrown = TryApplyDropModifiers(object->IsAlive(), *object, *drops);
        for (const auto& entry : thrown)
            _collaborators.drops->Drop3dItem(entry, position, DropSource, static_cast<float>(DropPickupsLimit));
    }
    if (drops != nullptr && !object->IsAlive()) _objectDestroyed.Raise(object);
    return true;
}

std::vector<ItemDropConfig> CharacterGatheringModel::TryApplyDropModifiers(bool isDestructibleAlive,
                                                                         const DestructibleObject& object,
                                                                         std::vector<ItemDropConfig> drops) const {
    if (drops.empty() || isDestructibleAlive) return drops;
    auto raiseLast = [&drops](int delta) {
        ItemDropConfig& last = drops.back();
        // A remote addition never turns a drop into a removal.
        last = ItemDropConfig(last.GetItemId(), std::max(0, last.Amount() + delta));
    };
    if (_collaborators.dropModifiers != nullptr)
        if (const auto* modifier = _collaborators.dropModifiers->Get(_collaborators.scene, object.Guid()))
            raiseLast(modifier->LastStateLastItemDropAddition);
    if (const CustomDropsBehaviour* custom = object.CustomDrops(); custom != nullptr && custom->IsIgnoringPerkModifier())
        return drops;
    const float extraDropChance =
        _collaborators.perks != nullptr ? _collaborators.perks->GetStatValue(PerkStatType::ExtraDropChance) : 0.0f;
    if (_collaborators.random() < extraDropChance) raiseLast(_collaborators.perkExtraDrop);
    return drops;
}

bool CharacterGatheringModel::HasEnoughResourcesToHit(const GatheringToolBase& tool) const {
    const auto& items = tool.ItemsToSpendPerHit();
    if (items.empty()) return true;
    if (_collaborators.inventory == nullptr) return false;
    return std::all_of(items.begin(), items.end(), [this](const ItemTypeAmountPair& item) {
        return _collaborators.inventory->HasEnough(item.Id(), item.Amount());
    });
}

bool CharacterGatheringModel::TrySpendItemsOnHit(const GatheringToolBase& tool) {
    if (!HasEnoughResourcesToHit(tool)) return false;
    for (const auto& item : tool.ItemsToSpendPerHit())
        _collaborators.inventory->Remove(item.Id(), item.Amount(), SpendSource);
    return true;
}

void CharacterGatheringModel::TryStopGathering() {
    if (MainTarget.Object && MainTarget.Object->IsAlive()) return;
    StopGathering();
}

void CharacterGatheringModel::InterruptGathering() {
    MainTarget = {};
    if (_isGatheringInProgress) StopGathering();
    if (_isGatheringFailureInProgress) StopGatheringFailure();
}

void CharacterGatheringModel::StartGathering() {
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
    const glm::vec3 position = collectable->CollectPosition();
    const ItemsDropConfig drop = collectable->CollectOnTouch();
    Collect(reinterpret_cast<std::size_t>(collectable), &drop, position);
}

void CharacterGatheringModel::Collect(std::size_t, const ItemsDropConfig* drop, const glm::vec3& position) {
    // The picked-item effect joins here once visual effects exist.
    if (drop == nullptr) return;
    auto* visual = _collaborators.character != nullptr
                       ? dynamic_cast<CharacterVisual*>(_collaborators.character->Visual())
                       : nullptr;
    for (const ItemDropConfig& entry : drop->Items()) {
        const ItemId id = entry.GetItemId();
        const ItemSettings* settings = _collaborators.items != nullptr ? _collaborators.items->Get(id) : nullptr;
        if (settings != nullptr && settings->FliesToInventory() && _collaborators.drops != nullptr)
            _collaborators.drops->Drop2dItem(id, 1, position, true, false);
        const ItemCategory category = settings != nullptr ? settings->Category() : ItemCategory::Resource;
        // Each entry credits one item, whatever amount it names.
        if (category == ItemCategory::Equipment) {
            // Equipment is an instance, never a counted amount.
            if (_collaborators.equipment != nullptr)
                _collaborators.equipment->CreateNewEquipment(CollectedEquipmentSource, id, true);
        } else if (category != ItemCategory::Shovel || _collaborators.shovelPickup == nullptr ||
                   !_collaborators.shovelPickup->PickupShovel(id)) {
            if (_collaborators.collectedItems != nullptr) _collaborators.collectedItems->Add(id, 1, PickUpSource);
        }
        if (visual != nullptr) visual->SetCollectableItem(id, true);
    }
}

bool CharacterGatheringModel::HasReachableMainTarget() const {
    return MainTarget.Object && _toolInUse != nullptr && _toolInUse->Level() >= MainTarget.Object->Level();
}

bool CharacterGatheringModel::IsFlamethrowerInUse() const {
    return _toolInUse != nullptr && _toolInUse->Type() == GatheringToolType::Flamethrower;
}

glm::vec3 CharacterGatheringModel::MainTargetObjectPosition() const {
    return MainTarget.Object ? MainTarget.Object->GetTransform()->GetPosition() : glm::vec3(0.0f);
}

bool CharacterGatheringModel::TryGetToolTypeInUse(GatheringToolType& type) const {
    if (_toolInUse == nullptr) return false;
    type = _toolInUse->Type();
    return true;
}

}  // namespace Tundralis::Gameplay
