#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "hud/ScavengeType.h"
#include "scavenges/ScavengeStoryProgress.h"
#include "scavenges/ui/IScavengeMapWindowViewModel.h"
#include "tasks/core/TaskHintType.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {

class IModelsHolder;
class ILootDeliverable;
class ILootDeliveryContacts;
class ItemBackgroundSettings;
class ItemsSettings;
class ScavengesModel;
class SettingsModel;
class LootDeliveryContactSettings;

// The scavenge map: one location per scavenge type in the settings' order,
// then one per loot-delivery contact present in this scene. When the HUD's
// button was hinting, the unlocked location the hint meant (the overriding
// type, else those the current task hints at) hints as the map opens.
class ScavengeMapWindowViewModel final : public IScavengeMapWindowViewModel {
public:
    using TaskHintType = Gameplay::Tasks::TaskHintType;

    // What the map reads; any may be absent (no scavenges model: no scavenge
    // locations; no contacts: no deliveries).
    struct Context {
        IModelsHolder* models = nullptr;
        ScavengesModel* scavenges = nullptr;
        ScavengeStoryProgress story;
        // Whether the current story task lists the hint type.
        std::function<bool(TaskHintType)> isCurrentTaskHint;
        const ItemsSettings* items = nullptr;
        const ItemBackgroundSettings* backgrounds = nullptr;
        Brask::UICore::UIModel* ui = nullptr;
        const ILootDeliveryContacts* contacts = nullptr;
        // The delivery source registered under the contact's id in this scene; null when absent.
        std::function<ILootDeliverable*(const LootDeliveryContactSettings&)> findDeliverable;
        // The latest reached task's absolute number, and a task's (-1 without one).
        std::function<int()> latestReachedTaskNumber;
        std::function<int(const Gameplay::Tasks::TaskSettings*)> taskNumber;

        static Context From(IModelsHolder& models);
    };

    ScavengeMapWindowViewModel(IModelsHolder& models, bool wasButtonHintActive, ScavengeType overrideHintScavengeScene);
    ScavengeMapWindowViewModel(Context context, bool wasButtonHintActive, ScavengeType overrideHintScavengeScene);
    ~ScavengeMapWindowViewModel() override;

    // The type's hint; None for a type without settings.
    static TaskHintType GetHintType(ScavengeType type, const ScavengesModel* scavenges);

    const std::vector<std::shared_ptr<IScavengeMapLocationViewModel>>& LocationViewModels() const override {
        return _locationViewModels;
    }
    void HandleBackButtonClick() override;
    // Disposes the locations; a second call does nothing.
    void Dispose() override;

private:
    Context _c;
    std::vector<std::shared_ptr<IScavengeMapLocationViewModel>> _locationViewModels;
    bool _disposed = false;
};

}  // namespace Tundralis
