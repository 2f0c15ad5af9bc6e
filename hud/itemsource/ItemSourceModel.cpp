/*
 * Works out where an item can be found and points the gameplay camera there, or shows a toast when
 * nothing fits. TryShowItemSource picks the route by item category: breakable objects, a
 * collectable, or the blueprint route, with crafters, scavenges, expeditions and the huntress as
 * further choices. GetResourceSource offers related searches as a sequence of targets and leaves
 * the camera alone. Searches read the scene objects registry afresh, so results follow what is
 * registered at that moment. The collaborators in _c are optional: each pointer and callback is
 * tested before use.
 */
#include "hud/itemsource/ItemSourceModel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>

#include "crafting/CraftSettings.h"
#include "crafting/idleloot/IdleLootGenerator.h"
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/IMultiCrafter.h"
#include "crafting/ItemCraftSettings.h"
#include "crafting/IWorkshopAvailability.h"
#include "crafting/IWorkshopInfo.h"
#include "crafting/MultiCrafter.h"
#include "crafting/views/IExpeditionActivity.h"
#include "crafting/views/IToastPresenter.h"
#include "crafting/Workshop.h"
#include "hud/IExpeditionItemSources.h"
#include "hud/itemsource/IHuntressItemSource.h"
#include "hud/itemsource/IHuntressNpc.h"
#include "hud/itemsource/IScavengeEntrance.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/gathering/IGatheringTool.h"
#include "player/ILockableArea.h"
#include "player/world/CollectableObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/IScavengeExit.h"
#include "tasks/requirements/ResourceOpeningTasksSettings.h"
#include "ui_framework/IOverlayState.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace Tundralis {

using Gameplay::DestructibleObject;

ItemSourceModel::ItemSourceModel(Collaborators collaborators) : _c(collaborators) {
    // Both lists are cleared and refilled on each focus, so reserving here spares repeated
    // allocation. The sizes are starting capacities, not limits.
    _focusObjects.reserve(4);
    _addedBlinkCache.reserve(16);
}

ItemSourceModel::~ItemSourceModel() = default;

// ---- the searches over breakable objects ----

bool ItemSourceModel::CanBreak(const DestructibleObject& object, const Gameplay::IGatheringTool& tool) {
    const Engine::GameObject* scene = object.GetGameObject();
    // The tool's level may equal the object's: a level 3 tool breaks levels up to 3 but not 4. The
    // null test on the scene object comes before its use, and callers rely on it too, since a
    // match is known to have a game object.
    return tool.Level() >= object.Level() && object.CanBeDestroyedWithTool() && scene != nullptr &&
           scene->IsActiveInHierarchy() && !object.HasNotDestroyedDependencies();
}

const ItemSettings* ItemSourceModel::SettingsOf(ItemId item) const {
    return _c.items != nullptr ? _c.items->Get(item, true) : nullptr;
}

bool ItemSourceModel::Drops(const DestructibleObject& object, const ItemSettings* settings, ItemId item) {
    // With settings the object decides for itself. Without them only the plain drop lists can be
    // searched by id, and an object with a category drop is refused because its lists are not
    // filled yet.
    if (settings != nullptr) return object.CheckIfContainsResource(*settings);
    if (object.HasCategoryDrop()) return false;
    for (const auto& config : object.DropConfig())
        if (config.HasResource(item)) return true;
    return false;
}

// A category drop's lists exist only once it is hit: its categories say what it gives.
bool ItemSourceModel::DropsCategory(const DestructibleObject& object, ItemCategory category) {
    const std::vector<ItemCategory>& categories = object.ItemCategories();
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

// An object outside any lockable area counts as unlocked.
bool ItemSourceModel::IsLocked(const DestructibleObject& object) {
    const Engine::GameObject* scene = object.GetGameObject();
    const auto* area = scene != nullptr ? scene->GetComponentInParent<Gameplay::ILockableArea>(true) : nullptr;
    return area != nullptr && area->IsLocked();
}

// Finds the nearest unlocked object that passes the match, or null when none does or the character
// is unknown. The match runs first and the lock test last, so the walk up the parents is made only
// for an object that could become the best.
template <typename Match>
DestructibleObject* ItemSourceModel::Closest(const std::vector<DestructibleObject*>& objects, Match match) const {
    if (_c.character == nullptr) return nullptr;
    const glm::vec3 from = _c.character->GetPosition();
    DestructibleObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (DestructibleObject* object : objects) {
        if (object == nullptr || !match(*object)) continue;
        const glm::vec3 offset = object->GetTransform()->GetPosition() - from;
        // Squared distance orders objects the same way as distance and saves the root: an offset
        // of (3, 0, 4) gives 25 rather than 5.
        const float distance = glm::dot(offset, offset);
        if (distance > bestDistance) continue;
        // Of equal distances the later one wins.
        if (IsLocked(*object)) continue;
        // The best distance shrinks only for an accepted object, so a locked one does not shut out
        // those behind it. With a locked object at 9 and an open one at 16, the open one is
        // chosen.
        best = object;
        bestDistance = distance;
    }
    return best;
}

// Picks the nearest living, breakable and unlocked object that drops the item. If a neighbours
// list is passed, it also collects the other matches close to that object, so they can blink along
// with it. Without a tool nothing can be broken and the result is null.
DestructibleObject* ItemSourceModel::GetClosestResourceSource(const std::vector<DestructibleObject*>& objects,
                                                              ItemId item,
                                                              std::vector<Engine::GameObject*>* neighbours) const {
    const Gameplay::IGatheringTool* tool = _c.mainTool ? _c.mainTool() : nullptr;
    if (tool == nullptr) return nullptr;
    // The cheap tests first: most objects drop something else.
    const ItemSettings* settings = SettingsOf(item);
    auto matches = [settings, item, tool](const DestructibleObject& object) {
        return Drops(object, settings, item) && object.IsAlive() && CanBreak(object, *tool);
    };
    DestructibleObject* best = Closest(objects, matches);
    if (best == nullptr || neighbours == nullptr) return best;
    // Neighbours are measured from the chosen object, not from the character.
    const glm::vec3 at = best->GetTransform()->GetPosition();
    for (DestructibleObject* object : objects) {
        if (object == nullptr || object == best || !matches(*object) || IsLocked(*object)) continue;
        const glm::vec3 offset = object->GetTransform()->GetPosition() - at;
        // Both sides are squared, so NeighbourSqrDistance must be kept as a square. Entries are
        // appended, which is why callers clear the list first.
        if (glm::dot(offset, offset) <= NeighbourSqrDistance) neighbours->push_back(object->GetGameObject());
    }
    return best;
}

// Matches on the object's announced categories instead of its drop lists, so it can find category
// drops that have not been hit yet.
DestructibleObject* ItemSourceModel::GetClosestResourceSource(const std::vector<DestructibleObject*>& objects,
                                                              ItemCategory category) const {
    const Gameplay::IGatheringTool* tool = _c.mainTool ? _c.mainTool() : nullptr;
    if (tool == nullptr) return nullptr;
    return Closest(objects, [category, tool](const DestructibleObject& object) {
        return object.IsAlive() && CanBreak(object, *tool) && DropsCategory(object, category);
    });
}

// Applies the same tests as the nearest search, but to the given objects and without distances, so
// it needs no character. It stops at the first object that passes.
bool ItemSourceModel::CheckCanBeObtained(ItemId item, const std::vector<IDestructibleObject*>& destructibles) const {
    const Gameplay::IGatheringTool* tool = _c.mainTool ? _c.mainTool() : nullptr;
    if (tool == nullptr) return false;
    const ItemSettings* settings = SettingsOf(item);
    for (IDestructibleObject* entry : destructibles) {
        // Entries of another destructible type give null here and are skipped.
        const auto* object = dynamic_cast<const DestructibleObject*>(entry);
        if (object == nullptr || !Drops(*object, settings, item)) continue;
        if (object->IsAlive() && CanBreak(*object, *tool) && !IsLocked(*object)) return true;
    }
    return false;
}

// ---- what the find buttons show ----

bool ItemSourceModel::TryShowItemSource(ItemId item) {
    const ItemSettings* settings = _c.items != nullptr ? _c.items->Get(item, true) : nullptr;
    if (settings == nullptr) return false;
    switch (settings->Category()) {
        case ItemCategory::Blueprint:
            ShowBlueprintResourceSource(item);
            return true;
        case ItemCategory::UniqueResource:
            ShowUniqueResourceSource(item);
            return true;
        case ItemCategory::Resource:
            ShowResourceSource(item);
            return true;
        default:
            return false;
    }
}

void ItemSourceModel::ShowResourceSource(ItemId item) {
    if (!TryFocusOnNearestResourceSource(item)) ShowGeneralItemSource(item);
}

// A collectable still lying in the scene comes first; once it has been taken, the general sources
// are tried instead.
void ItemSourceModel::ShowUniqueResourceSource(ItemId item) {
    if (Gameplay::CollectableObject* collectable = FindCollectable(item)) {
        FocusCameraOnObject(collectable, nullptr);
        return;
    }
    ShowGeneralItemSource(item);
}

Gameplay::CollectableObject* ItemSourceModel::FindCollectable(ItemId item) {
    // One already taken is gone from the scene: nothing to show there.
    for (Gameplay::CollectableObject* collectable : SceneObjectsRegistry::GetAllGuidOwners<Gameplay::CollectableObject>())
        if (!collectable->IsCollected() && collectable->Drop().HasResource(item)) return collectable;
    return nullptr;
}

// Runs the whole sequence at once and collects its targets. An empty optional means that
// GetResourceSource has no sequence for the item, which differs from a sequence that yields no
// targets.
std::optional<std::vector<Gameplay::ICameraFocusable*>> ItemSourceModel::GetResourceSourceTargets(ItemId item) {
    std::unique_ptr<ResourceSourceSequence> sequence = GetResourceSource(item);
    if (sequence == nullptr) return std::nullopt;
    std::vector<Gameplay::ICameraFocusable*> targets;
    Gameplay::ICameraFocusable* target = nullptr;
    while (sequence->Next(target)) targets.push_back(target);
    return targets;
}

// Builds the searches as steps that run only when they are called, so each sees the scene as it is
// then. A unique resource looks for its collectable and a resource for its nearest breakable
// object, and both end with the general target. Blueprints and other categories give null.
std::unique_ptr<ResourceSourceSequence> ItemSourceModel::GetResourceSource(ItemId item) {
    const ItemSettings* settings = _c.items != nullptr ? _c.items->Get(item, true) : nullptr;
    if (settings == nullptr) return nullptr;
    std::vector<ResourceSourceSequence::Step> steps;
    if (settings->Category() == ItemCategory::UniqueResource) {
        // The collectable found here serves only as a test. The step searches again, because the
        // collectable may be taken before the step runs.
        if (FindCollectable(item) != nullptr)
            steps.emplace_back([item]() -> Gameplay::ICameraFocusable* { return FindCollectable(item); });
    } else if (settings->Category() == ItemCategory::Resource) {
        // The step captures this, so the sequence must not be run after the model is gone.
        if (!SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>().empty())
            steps.emplace_back([this, item]() -> Gameplay::ICameraFocusable* {
                return GetClosestResourceSource(SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>(), item,
                                                nullptr);
            });
    } else {
        return nullptr;
    }
    steps.emplace_back([this, item] { return GeneralTarget(item); });
    return std::make_unique<ResourceSourceSequence>(std::move(steps));
}

// Returns the first of crafter, scavenge exit, scavenge entrance and huntress, without moving the
// camera. During a scavenge with no registered exit the search goes on to the entrances.
Gameplay::ICameraFocusable* ItemSourceModel::GeneralTarget(ItemId item) const {
    if (Gameplay::ICameraFocusable* crafter = FindCrafter(item)) return crafter;
    if (_c.scavenges != nullptr && _c.scavenges->IsScavengeActive()) {
        const std::vector<IScavengeExit*> exits = SceneObjectsRegistry::GetAllConfigurable<IScavengeExit>();
        if (!exits.empty()) return exits.front();
    }
    if (IScavengeEntrance* entrance = FindScavengeEntranceWithItem(item)) return entrance;
    return HuntressWithItem(item);
}

// Tries the places in a fixed order: the running scavenge, the running expedition, the huntress
// for the base blueprint, then the military entrance. The first two return in any case, so hub
// places are not offered while the player is away.
void ItemSourceModel::ShowBlueprintResourceSource(ItemId item) {
    if (_c.scavenges != nullptr && _c.scavenges->IsScavengeActive()) {
        // The tests short-circuit, so the category search, which moves the camera itself, runs
        // only for a blueprint other than the base one in the military scene. In the remaining
        // cases, or when that search finds nothing, the exit is shown.
        if (item == ItemId::BaseBlueprint || _c.scavenges->ActiveScavengeScene() != Scene::E3_Scav_Military ||
            !TryFocusOnNearestResourceSourceByCategory(item, ItemCategory::Blueprint))
            FocusOnScavengeExit();
        return;
    }
    if (IsExpeditionActive()) {
        TryFocusOnExpeditionExit();
        return;
    }
    if (item == ItemId::BaseBlueprint) {
        if (IHuntressNpc* huntress = FindHuntress()) {
            FocusCameraOnObject(huntress, nullptr);
            return;
        }
    }
    if (TryFocusOnScavengeEntranceOfType(ScavengeType::Military)) return;
    ShowToast(ProgressToUnlockText);
}

bool ItemSourceModel::TryFocusOnNearestResourceSource(ItemId item) {
    // Outside scavenges and expeditions water has its own route. If that route returns false,
    // ShowResourceSource still goes on to the general sources.
    if (item == ItemId::Water && (_c.scavenges == nullptr || !_c.scavenges->IsScavengeActive()) && !IsExpeditionActive())
        return TryFocusOnWaterSource();
    const std::vector<DestructibleObject*> objects = SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>();
    if (objects.empty()) return false;
    _addedBlinkCache.clear();
    // The search fills the cache with neighbours, so it has to be empty beforehand or objects from
    // an earlier search would blink again.
    DestructibleObject* source = GetClosestResourceSource(objects, item, &_addedBlinkCache);
    if (source == nullptr) return false;
    FocusingOnResourceSourceStarted.Raise(item, source->GetTransform());
    FocusCameraOnObject(source, &_addedBlinkCache);
    return true;
}

bool ItemSourceModel::TryFocusOnNearestResourceSourceByCategory(ItemId item, ItemCategory category) {
    const std::vector<DestructibleObject*> objects = SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>();
    if (objects.empty()) return false;
    // This search collects no neighbours. Clearing leaves an empty list, which makes
    // FocusCameraOnObject skip the blink.
    _addedBlinkCache.clear();
    DestructibleObject* source = GetClosestResourceSource(objects, category);
    if (source == nullptr) return false;
    FocusingOnResourceSourceStarted.Raise(item, source->GetTransform());
    FocusCameraOnObject(source, &_addedBlinkCache);
    return true;
}

// Chooses where to send the player for water: the idle loot generators once their ratio reaches
// 1.0, otherwise an unlocked military entrance, an entrance that yields water, the generator if
// water is open, and at last a toast.
bool ItemSourceModel::TryFocusOnWaterSource() {
    // Counts as shown only when something was focused or said.
    if (_c.waterGeneratorsRatio && _c.waterGeneratorsRatio() >= 1.0)
        return TryFocusOnIdleLootGenerator();
    if (_c.scavenges != nullptr && _c.session != nullptr &&
        _c.scavenges->IsScavengeTypeUnlocked(ScavengeType::Military, *_c.session) &&
        TryFocusOnScavengeEntranceOfType(ScavengeType::Military))
        return true;
    if (TryFocusOnScavengeEntranceWithItem(ItemId::Water)) return true;
    // Water no task opens is open from the start.
    const Gameplay::Tasks::TaskSettings* opening =
        _c.openingTasks != nullptr ? _c.openingTasks->GetOpeningTask(ItemId::Water) : nullptr;
    // With no opening task water is open. With one, a session is needed to confirm that it is
    // completed, so a missing session counts as not open.
    const bool open = opening == nullptr || (_c.session != nullptr && _c.session->CheckTaskCompleted(opening->Guid()));
    if (open && TryFocusOnIdleLootGenerator()) return true;
    // Not open yet, or open with no generator to show: nothing here yet.
    if (_c.toasts == nullptr) return false;
    ShowToast(ProgressToUnlockText);
    return true;
}

bool ItemSourceModel::TryFocusOnIdleLootGenerator() {
    const std::vector<IdleLootGenerator*> generators = SceneObjectsRegistry::GetAllConfigurable<IdleLootGenerator>();
    // The camera is tested here because FocusCameraOnObject returns silently without one, and true
    // would then claim a focus that never happened.
    if (generators.empty() || _c.camera == nullptr) return false;
    FocusCameraOnObject(generators.front(), nullptr);
    return true;
}

// Finds where the item is made. The workshop named by its recipe comes first; if it is not
// registered or is not a Workshop, the multi crafters are searched for one whose workshop list
// makes the item.
Gameplay::ICameraFocusable* ItemSourceModel::FindCrafter(ItemId item) const {
    if (_c.craft == nullptr) return nullptr;
    if (const ItemCraftSettings* recipe = _c.craft->Get(item, true);
        recipe != nullptr && recipe->Workshop() != WorkshopId::None) {
        auto* available = SceneObjectsRegistry::Get<IWorkshopAvailability>(static_cast<int>(recipe->Workshop()), true);
        if (auto* workshop = dynamic_cast<Workshop*>(available)) return workshop;
    }
    for (IMultiCrafter* entry : SceneObjectsRegistry::GetAllConfigurable<IMultiCrafter>()) {
        auto* crafter = dynamic_cast<MultiCrafter*>(entry);
        if (crafter == nullptr) continue;
        for (const IWorkshopInfo* info : crafter->WorkshopsInfo()) {
            // The workshop's id is looked up in the craft settings, and the product of that entry
            // is compared with the wanted item.
            const ItemCraftSettings* made = info != nullptr ? _c.craft->Get(info->WorkshopId()) : nullptr;
            if (made != nullptr && made->Product() == item) return crafter;
        }
    }
    return nullptr;
}

// Goes through the sources that do not depend on a nearby object, with a crafter ahead of a
// running expedition or scavenge. The focus attempts at the end act as they are tested, so the
// first success stops the rest. False means that only the toast was left.
bool ItemSourceModel::ShowGeneralItemSource(ItemId item) {
    if (Gameplay::ICameraFocusable* crafter = FindCrafter(item)) {
        FocusCameraOnObject(crafter, nullptr);
        return true;
    }
    // On an expedition the way to more is out: done whether or not the vehicle is here.
    if (IsExpeditionActive()) {
        TryFocusOnExpeditionExit();
        return true;
    }
    if (_c.scavenges != nullptr && _c.scavenges->IsScavengeActive()) {
        FocusOnScavengeExit();
        return true;
    }
    if (TryFocusOnScavengeEntranceWithItem(item) || TryFocusOnExpeditionSegment(item) || TryFocusOnHuntress(item))
        return true;
    ShowToast(GetErrorMessage());
    return false;
}

bool ItemSourceModel::IsExpeditionActive() const {
    return _c.expeditions != nullptr && _c.expeditions->IsExpeditionActive();
}

bool ItemSourceModel::TryFocusOnExpeditionExit() {
    Engine::Component* vehicle = _c.vehicle ? _c.vehicle() : nullptr;
    // A missing vehicle and one that cannot be focused both end as null here.
    auto* focusable = dynamic_cast<Gameplay::ICameraFocusable*>(vehicle);
    if (focusable == nullptr || !_c.focusWithExtraTime) return false;
    // Kept for the two camera handlers, which run later and test it again because the vehicle may
    // be gone by then.
    _focusedVehicle = vehicle;
    if (_c.cameraEvents != nullptr) {
        // Each handler goes once it has run; a refused focus leaves them for the next one.
        _vehicleReached = Engine::Subscription(_c.cameraEvents->OnCameraFocusTargetReached,
                                               [this](Engine::Transform*) { OnExpeditionVehicleCameraReached(); });
        _vehicleUnFocus = Engine::Subscription(_c.cameraEvents->OnCameraUnFocus, [this] { OnExpeditionVehicleUnFocus(); });
    }
    _focusObjects.clear();
    _focusObjects.push_back(focusable);
    _c.focusWithExtraTime(_focusObjects, AdditionalFocusTime, _c.overlay != nullptr && _c.overlay->IsAnyOverlayOpened());
    return true;
}

// Shows the notice on the vehicle only when the camera has arrived; OnExpeditionVehicleUnFocus
// takes it away again.
void ItemSourceModel::OnExpeditionVehicleCameraReached() {
    _vehicleReached.Reset();
    Engine::Component* vehicle = _focusedVehicle.Get();
    if (vehicle != nullptr && _c.expeditionSources != nullptr)
        _c.expeditionSources->ShowVehicleNotice(*vehicle, NotificationTitle, NotificationDescription);
}

void ItemSourceModel::OnExpeditionVehicleUnFocus() {
    _vehicleUnFocus.Reset();
    Engine::Component* vehicle = _focusedVehicle.Get();
    if (vehicle != nullptr && _c.expeditionSources != nullptr) _c.expeditionSources->HideVehicleNotice(*vehicle);
}

bool ItemSourceModel::TryFocusOnExpeditionSegment(ItemId item) {
    Gameplay::ICameraFocusable* entrance =
        _c.expeditionSources != nullptr ? _c.expeditionSources->FindSegmentRewardEntrance(item) : nullptr;
    if (entrance == nullptr) return false;
    FocusCameraOnObject(entrance, nullptr);
    return true;
}

// The huntress counts only if she is active in the scene, her scavenge model has registered and
// her current event collects the item.
IHuntressNpc* ItemSourceModel::HuntressWithItem(ItemId item) const {
    IHuntressNpc* huntress = FindHuntress();
    if (huntress == nullptr || !huntress->IsActiveInScene() || _huntressScavengeModel == nullptr ||
        !_huntressScavengeModel->CanCurrentEventProvide(item))
        return nullptr;
    return huntress;
}

bool ItemSourceModel::TryFocusOnHuntress(ItemId item) {
    IHuntressNpc* huntress = HuntressWithItem(item);
    if (huntress == nullptr) return false;
    FocusCameraOnObject(huntress, nullptr);
    return true;
}

IHuntressNpc* ItemSourceModel::FindHuntress() {
    IHuntressNpc* first = nullptr;
    // The callback is offered each registered object but keeps only the first.
    SceneObjectsRegistry::ForEachIdLess<IHuntressNpc>([&first](IHuntressNpc* npc) {
        if (first == nullptr) first = npc;
    });
    return first;
}

bool ItemSourceModel::TryFocusOnScavengeEntranceOfType(ScavengeType type) {
    for (IScavengeEntrance* entrance : SceneObjectsRegistry::GetAllConfigurable<IScavengeEntrance>()) {
        if (entrance->GetScavengeType() != type) continue;
        // The first entrance of the type decides: if it is hidden, later ones are not tried and
        // the caller moves on to its next choice.
        if (!entrance->IsShown()) return false;
        FocusCameraOnObject(entrance, nullptr);
        return true;
    }
    return false;
}

IScavengeEntrance* ItemSourceModel::FindScavengeEntranceWithItem(ItemId item) const {
    if (_c.scavenges == nullptr || _c.session == nullptr) return nullptr;
    IScavengeEntrance* found = nullptr;
    // The last matching entrance wins.
    for (IScavengeEntrance* entrance : SceneObjectsRegistry::GetAllConfigurable<IScavengeEntrance>())
        if (_c.scavenges->DoesScavengeYield(entrance->GetScavengeType(), item, *_c.session)) found = entrance;
    return found;
}

bool ItemSourceModel::TryFocusOnScavengeEntranceWithItem(ItemId item) {
    IScavengeEntrance* found = FindScavengeEntranceWithItem(item);
    if (found == nullptr) return false;
    FocusCameraOnObject(found, nullptr);
    FocusingOnScavengeItemSourceStarted.Raise(found->GetScavengeType());
    return true;
}

// The event is raised even when no exit is registered, so listeners must not take it as proof that
// the camera moved.
void ItemSourceModel::FocusOnScavengeExit() {
    const std::vector<IScavengeExit*> exits = SceneObjectsRegistry::GetAllConfigurable<IScavengeExit>();
    if (!exits.empty()) FocusCameraOnObject(exits.front(), nullptr);
    FocusingOnScavengeExitStarted.Raise();
}

// The common way to the camera for all targets but the expedition vehicle, which uses
// focusWithExtraTime. It does nothing for a null object or without a camera, and blinks the extra
// objects only after the focus has been requested.
void ItemSourceModel::FocusCameraOnObject(Gameplay::ICameraFocusable* object,
                                          const std::vector<Engine::GameObject*>* blink) {
    if (object == nullptr || _c.camera == nullptr) return;
    _focusObjects.clear();
    _focusObjects.push_back(object);
    const bool hideOverlay = _c.overlay != nullptr && _c.overlay->IsAnyOverlayOpened();
    _c.camera->FocusObject(_focusObjects, hideOverlay, false);
    if (blink != nullptr && !blink->empty() && _c.setAddedFocusBlink) _c.setAddedFocusBlink(*blink);
}

std::string ItemSourceModel::GetErrorMessage() const {
    // Without a current task there is nothing left to progress to.
    const int number = _c.currentTaskNumber ? _c.currentTaskNumber() : -1;
    const int last = _c.lastTaskNumber;
    // If the last task is 40, tasks 39 and 40 give ProgressToUnlockText, while 38 or no task gives
    // FindAtLocationText. The test for 0 or more matters when the last number is 0: the -1 for no
    // task would otherwise equal last - 1.
    return number >= 0 && (number == last || number == last - 1) ? ProgressToUnlockText : FindAtLocationText;
}

void ItemSourceModel::ShowToast(const std::string& text) {
    if (_c.toasts != nullptr) _c.toasts->ShowToast(text);
}

}  // namespace Tundralis
