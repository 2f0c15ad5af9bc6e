/*
 * Builds the map's list of places: the scavenges first, then the loot delivery contacts whose
 * source is found. Context::From gathers models, settings and query functions from the holder, and
 * the constructor uses them once to decide which places are unlocked and which should hint. The
 * order of the list matters, because the window matches places to its views by index. The view
 * model owns the places and disposes them together.
 */
#include "scavenges/ui/ScavengeMapWindowViewModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "composition/session/GameplaySessionModel.h"
#include "crafting/idleloot/ILootDeliverable.h"
#include "crafting/idleloot/ILootDeliveryContacts.h"
#include "hud/HolderModels.h"
#include "hud/UIModelPersistentAdapter.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "scavenges/ScavengeLevelSettings.h"
#include "scavenges/ScavengesModel.h"
#include "scavenges/ScavengesSettings.h"
#include "scavenges/ui/DeliveryMapLocationViewModel.h"
#include "scavenges/ui/ScavengeMapLocationViewModel.h"
#include "scavenges/ui/ScavengeMapWindow.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

ScavengeMapWindowViewModel::Context ScavengeMapWindowViewModel::Context::From(IModelsHolder& models) {
    Context c;
    c.models = &models;
    c.scavenges = UI::FindHolderModel<ScavengesModel>(models);
    auto* session = UI::FindHolderModel<GameplaySessionModel>(models);
    const auto* settings = UI::FindHolderModel<SettingsModel>(models);
    // Without a session the story keeps its default and both queries stay empty, so the
    // constructor tests them before calling.
    if (session != nullptr) {
        c.story = ScavengeStoryProgress::Of(*session);
        // The session pointer is captured, and the current task is looked up at each call, so the
        // answer follows the task at that moment.
        c.isCurrentTaskHint = [session](TaskHintType type) {
            const Gameplay::Tasks::Task* task = session->CurrentTask();
            if (task == nullptr) return false;
            const auto& types = task->Settings().HintTypes();
            return std::find(types.begin(), types.end(), type) != types.end();
        };
        c.latestReachedTaskNumber = [session] { return session->GetLatestReachedTaskAbsoluteNumber(); };
    }
    if (settings != nullptr) {
        c.items = settings->Local().Items<ItemsSettings>();
        c.backgrounds = settings->Local().ItemBackground<ItemBackgroundSettings>();
        c.contacts = settings->Local().LootDeliverySettings<ILootDeliveryContacts>();
        c.taskNumber = [settings](const Gameplay::Tasks::TaskSettings* task) { return settings->GetAbsoluteTaskNumber(task); };
    }
    if (auto* adapter = UI::FindHolderModel<UI::UIModelPersistentAdapter>(models)) c.ui = adapter->GetUIModel();
    c.findDeliverable = [](const LootDeliveryContactSettings& contact) -> ILootDeliverable* {
        // A contact without an id value has no source to look up, and the null result keeps it off
        // the map.
        if (!contact.deliverableId.Value) return nullptr;
        return SceneObjectsRegistry::GetInterfaceGuidOwner<ILootDeliverable>(*contact.deliverableId.Value, true);
    };
    return c;
}

ScavengeMapWindowViewModel::ScavengeMapWindowViewModel(IModelsHolder& models, bool wasButtonHintActive,
                                                       ScavengeType overrideHintScavengeScene)
    : ScavengeMapWindowViewModel(Context::From(models), wasButtonHintActive, overrideHintScavengeScene) {}

ScavengeMapWindowViewModel::ScavengeMapWindowViewModel(Context context, bool wasButtonHintActive,
                                                       ScavengeType overrideHintScavengeScene)
    : _c(std::move(context)) {
    // The places need a models holder by reference, so without one the list stays empty.
    if (_c.models == nullptr) return;
    // None here means no usable override was given, and the choice of the place to hint falls back
    // to the current task.
    const TaskHintType hint = GetHintType(overrideHintScavengeScene, _c.scavenges);
    if (const ScavengesSettings* all = _c.scavenges != nullptr ? _c.scavenges->Settings() : nullptr)
        for (const ScavengeSettings& scavenge : all->Scavenges()) {
            // The level is picked by story progress, so the same scavenge type can show another
            // level the next time the map is opened.
            const ScavengeLevelSettings* level = _c.scavenges->GetScavengeLevelSettings(scavenge.GetScavengeType(), _c.story);
            // A type without levels has nothing to open: it is listed locked.
            const bool unlocked = level != nullptr && ScavengesModel::IsScavengeUnlocked(*level, _c.story);
            // An override replaces the current task's hints rather than adding to them. If it
            // names scavenge A while the task hints at B, a place with A's hint type is meant and
            // B's isn't.
            const bool meant = hint != TaskHintType::None
                                   ? hint == scavenge.HintType()
                                   : _c.isCurrentTaskHint && _c.isCurrentTaskHint(scavenge.HintType());
            // A place hints when three things hold: the button that led here was hinting, the
            // place is unlocked, and it is the one meant. A locked place therefore gets no hint
            // even if the task points to it.
            _locationViewModels.push_back(std::make_shared<ScavengeMapLocationViewModel>(
                *_c.models, scavenge, level, _c.items, _c.backgrounds, unlocked, wasButtonHintActive && unlocked && meant));
        }
    if (_c.contacts != nullptr)
        for (const LootDeliveryContactSettings& contact : _c.contacts->Contacts()) {
            ILootDeliverable* source = _c.findDeliverable ? _c.findDeliverable(contact) : nullptr;
            // A skipped contact leaves no gap in the list, so the contacts after it move up to
            // earlier views.
            if (source == nullptr) continue;
            const int reached = _c.latestReachedTaskNumber ? _c.latestReachedTaskNumber() : -1;
            const int needed = _c.taskNumber ? _c.taskNumber(dynamic_cast<const Gameplay::Tasks::TaskSettings*>(contact.TaskToUnlock())) : -1;
            // Reached, not necessarily completed, unlocks the contact.
            const bool unlocked = reached >= needed;
            _locationViewModels.push_back(std::make_shared<DeliveryMapLocationViewModel>(
                *source, _c.contacts->Get(contact.deliverableId), _c.items, *_c.models, unlocked));
        }
}

// Covers an owner that releases the view model without disposing it; the flag in Dispose makes the
// second call harmless.
ScavengeMapWindowViewModel::~ScavengeMapWindowViewModel() { Dispose(); }

ScavengeMapWindowViewModel::TaskHintType ScavengeMapWindowViewModel::GetHintType(ScavengeType type,
                                                                                 const ScavengesModel* scavenges) {
    const ScavengesSettings* all = scavenges != nullptr ? scavenges->Settings() : nullptr;
    // None is filtered out before the lookup, and a type the settings don't know also ends up as
    // no hint.
    const ScavengeSettings* settings = all != nullptr && type != ScavengeType::None ? all->Get(type) : nullptr;
    return settings != nullptr ? settings->HintType() : TaskHintType::None;
}

void ScavengeMapWindowViewModel::HandleBackButtonClick() {
    // Hides the window by its type, so the view model needs no pointer to the window that owns it.
    if (_c.ui != nullptr) _c.ui->HideWindow<ScavengeMapWindow>();
}

void ScavengeMapWindowViewModel::Dispose() {
    if (_disposed) return;
    // Set before the loop, so a call that comes back here while a place is being disposed returns
    // at once.
    _disposed = true;
    for (const auto& location : _locationViewModels) location->Dispose();
}

}  // namespace Tundralis
