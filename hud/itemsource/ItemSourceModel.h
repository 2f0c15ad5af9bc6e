#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hud/IScavengeItemSources.h"
#include "items/ItemCategory.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"
#include "tasks/IItemSource.h"
#include "tasks/expedition_tasks/IResourceCameraTargets.h"

namespace Engine {
class Component;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {
namespace Tasks {
class ResourceOpeningTasksSettings;
}
class CollectableObject;
class DestructibleObject;
class ICameraFocusable;
class IGameplayCameraEvents;
class IGameplayCameraFocus;
class IGatheringTool;
namespace Expeditions {
class IExpeditionActivity;
class IExpeditionItemSources;
}
}  // namespace Tundralis::Gameplay

namespace Tundralis {

class CraftSettings;
class IGameplaySessionTasks;
class IHuntressItemSource;
class IHuntressNpc;
class IOverlayState;
class IScavengeEntrance;
class IScavengeItemSources;
class ItemSettings;
class ItemsSettings;

namespace UI {
class IToastPresenter;
}

// Camera targets for a resource task, worked out one at a time as they are
// asked for; a target may be none. It cannot be reset.
class ResourceSourceSequence {
public:
    using Step = std::function<Gameplay::ICameraFocusable*()>;
    explicit ResourceSourceSequence(std::vector<Step> steps) : _steps(std::move(steps)) {}
    // False once every target was given.
    bool Next(Gameplay::ICameraFocusable*& target) {
        if (_next >= _steps.size()) return false;
        target = _steps[_next++]();
        return true;
    }

private:
    std::vector<Step> _steps;
    size_t _next = 0;
};

// Where an item can be had in this scene: the find buttons turn the gameplay
// camera to the nearest breakable source, the workshop or crafter that makes
// it, the water generators, the scavenge exit or an entrance whose scavenge
// yields it, or show a toast. It also finds the nearest source
// for the scavenge's indicators and answers whether a list can still yield an
// item. Every collaborator may be missing: a search that needs one fails.
class ItemSourceModel final : public ModelBase, public IItemSource, public IResourceCameraTargets {
public:
    static constexpr const char* ProgressToUnlockText = "Progress to unlock.";
    static constexpr const char* FindAtLocationText = "Find this item at the location.";
    // Within 2 units of the chosen source a matching object blinks with it.
    static constexpr float NeighbourSqrDistance = 4.0f;
    // Seconds the camera holds on the expedition vehicle beyond its usual focus.
    static constexpr float AdditionalFocusTime = 1.5f;
    static constexpr const char* NotificationTitle = "Leave Area";
    static constexpr const char* NotificationDescription = "Get more resources in Scavengers";

    struct Collaborators {
        const ItemsSettings* items = nullptr;
        Gameplay::IGameplayCameraFocus* camera = nullptr;
        // The objects that blink beside the focused one (GameplayCameraModel.SetAddedFocusBlink).
        std::function<void(const std::vector<Engine::GameObject*>&)> setAddedFocusBlink;
        // The tool that breaks the sources; null while none is held.
        std::function<const Gameplay::IGatheringTool*()> mainTool;
        // Where distances are measured from: the scene's character.
        const Engine::Transform* character = nullptr;
        IScavengeItemSources* scavenges = nullptr;
        UI::IToastPresenter* toasts = nullptr;
        // Handed to the scavenges model's questions.
        const IGameplaySessionTasks* session = nullptr;
        const IOverlayState* overlay = nullptr;
        // The current task's number over the whole story (-1 without one) and the last task's.
        std::function<int()> currentTaskNumber;
        int lastTaskNumber = -1;
        // The recipes: which workshop or crafter makes an item.
        const CraftSettings* craft = nullptr;
        // How full the water generators are (1 or more: full); null: not full.
        std::function<double()> waterGeneratorsRatio;
        // Which story task makes an item obtainable (water).
        const Gameplay::Tasks::ResourceOpeningTasksSettings* openingTasks = nullptr;
        // Whether an expedition runs; null: none does.
        const Gameplay::Expeditions::IExpeditionActivity* expeditions = nullptr;
        // The segment's rewards and the vehicle's notice.
        Gameplay::Expeditions::IExpeditionItemSources* expeditionSources = nullptr;
        // The active scene's driving vehicle (a camera-focusable component), null outside driving scenes.
        std::function<Engine::Component*()> vehicle;
        // The camera's focus with an extra hold (GameplayCameraModel), and its events.
        std::function<void(const std::vector<Gameplay::ICameraFocusable*>&, float additionalFocusTime, bool hideOverlay)>
            focusWithExtraTime;
        Gameplay::IGameplayCameraEvents* cameraEvents = nullptr;
    };

    explicit ItemSourceModel(Collaborators collaborators);
    ~ItemSourceModel() override;

    // The huntress's scavenge model registers itself when it is made; null forgets it.
    void RegisterHuntressScavengeModel(IHuntressItemSource* huntress) { _huntressScavengeModel = huntress; }

    // (item, the source's transform), just before the camera goes to a breakable source.
    Engine::Event<ItemId, Engine::Transform*> FocusingOnResourceSourceStarted;
    // Just after the camera went to an entrance chosen because its scavenge yields the item.
    Engine::Event<ScavengeType> FocusingOnScavengeItemSourceStarted;
    // Just after the camera went to the scavenge exit.
    Engine::Event<> FocusingOnScavengeExitStarted;

    // False, showing nothing, for items that are no resource, unique resource or blueprint.
    bool TryShowItemSource(ItemId item) override;
    void FocusCameraOnObject(Gameplay::ICameraFocusable* object, const std::vector<Engine::GameObject*>* blink);

    // The nearest live, unlocked object the main tool can break that drops
    // the item (of equal distances the later one); null without a tool or a
    // character. With `neighbours`, the other such objects within 2 units of
    // it are appended there.
    Gameplay::DestructibleObject* GetClosestResourceSource(const std::vector<Gameplay::DestructibleObject*>& objects, ItemId item,
                                                 std::vector<Engine::GameObject*>* neighbours) const;
    Gameplay::DestructibleObject* GetClosestResourceSource(const std::vector<Gameplay::DestructibleObject*>& objects,
                                                 ItemCategory category) const;
    bool CheckCanBeObtained(ItemId item, const std::vector<IDestructibleObject*>& destructibles) const override;
    // A unique resource's collectable, then the general target; a resource's
    // nearest breakable source (when the scene has breakables), then the
    // general target (the workshop or crafter that makes it, the exit inside
    // a scavenge, an entrance whose scavenge yields it). Null for other
    // categories; good while the model lives.
    std::unique_ptr<ResourceSourceSequence> GetResourceSource(ItemId item);
    // IResourceCameraTargets: every target of GetResourceSource, worked out at once.
    std::optional<std::vector<Gameplay::ICameraFocusable*>> GetResourceSourceTargets(ItemId item) override;

    std::string GetErrorMessage() const;

private:
    static bool CanBreak(const Gameplay::DestructibleObject& object, const Gameplay::IGatheringTool& tool);
    // The item's settings, looked up once per search; null for an item the catalogue lacks.
    const ItemSettings* SettingsOf(ItemId item) const;
    // CheckIfContainsResource, or the authored lists alone for an item the catalogue lacks.
    static bool Drops(const Gameplay::DestructibleObject& object, const ItemSettings* settings, ItemId item);
    static bool DropsCategory(const Gameplay::DestructibleObject& object, ItemCategory category);
    static bool IsLocked(const Gameplay::DestructibleObject& object);
    template <typename Match>
    Gameplay::DestructibleObject* Closest(const std::vector<Gameplay::DestructibleObject*>& objects, Match match) const;

    void ShowResourceSource(ItemId item);
    void ShowUniqueResourceSource(ItemId item);
    void ShowBlueprintResourceSource(ItemId item);
    bool ShowGeneralItemSource(ItemId item);
    bool TryFocusOnNearestResourceSource(ItemId item);
    bool TryFocusOnNearestResourceSourceByCategory(ItemId item, ItemCategory category);
    bool TryFocusOnWaterSource();
    // The first collectable not yet taken whose drop holds the item.
    static Gameplay::CollectableObject* FindCollectable(ItemId item);
    // Of the entrances whose scavenge yields the item, the last one.
    IScavengeEntrance* FindScavengeEntranceWithItem(ItemId item) const;
    Gameplay::ICameraFocusable* GeneralTarget(ItemId item) const;
    bool TryFocusOnIdleLootGenerator();
    // The workshop whose recipe makes the item, else the first crafter one of
    // whose workshops does; null when neither.
    Gameplay::ICameraFocusable* FindCrafter(ItemId item) const;
    bool TryFocusOnScavengeEntranceOfType(ScavengeType type);
    bool TryFocusOnScavengeEntranceWithItem(ItemId item);
    void FocusOnScavengeExit();
    bool IsExpeditionActive() const;
    // The vehicle with the "Leave Area" notice once the camera is there; false without a vehicle.
    bool TryFocusOnExpeditionExit();
    void OnExpeditionVehicleCameraReached();
    void OnExpeditionVehicleUnFocus();
    // The expedition entrance when the current segment rewards the item.
    bool TryFocusOnExpeditionSegment(ItemId item);
    // The huntress when she is here and her current event collects the item.
    bool TryFocusOnHuntress(ItemId item);
    IHuntressNpc* HuntressWithItem(ItemId item) const;
    // The first huntress registered in the scene, active or not.
    static IHuntressNpc* FindHuntress();
    void ShowToast(const std::string& text);

    Collaborators _c;
    std::vector<Gameplay::ICameraFocusable*> _focusObjects;
    std::vector<Engine::GameObject*> _addedBlinkCache;
    IHuntressItemSource* _huntressScavengeModel = nullptr;
    Engine::Ref<Engine::Component> _focusedVehicle;
    Engine::Subscription _vehicleReached;
    Engine::Subscription _vehicleUnFocus;
};

}  // namespace Tundralis
