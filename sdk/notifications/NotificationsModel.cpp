/*
 * Collects finished timers in a queue and hands the notices out one at a time through
 * CurrentNotificationChanged. Craft and object events can add to the queue early, but Update shows
 * nothing until a gameplay window has finished appearing. That moment adds the notices for work
 * already finished and sets the time from which showing may begin. After it, Update shows the
 * front notice, hides it when its time is up and goes on to the next.
 */
#include "sdk/notifications/NotificationsModel.h"

#include <cctype>
#include <utility>

#include "crafting/ICraftNoticesSource.h"
#include "crafting/ICraftTimers.h"
#include "items/catalogue/ItemsSettings.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "sdk/notifications/IUpgradableObjectTimers.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "sdk/notifications/IUpgradableObjectsSettings.h"
#include "spine/connection/GameplayTime.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/entity/IUICallbacksBridge.h"
#include "ui_framework/entity/UIEntity.h"

namespace Tundralis {

namespace {
std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, so a char above 127 has to pass
    // through unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

// The callbacks capture this, so Dispose has to end them before the object goes away.
NotificationsModel::NotificationsModel(Collaborators collaborators) : _c(collaborators) {
    if (_c.craft != nullptr)
        _craftFinished = Engine::Subscription(
            _c.craft->CraftFinished(), [this](WorkshopId workshop, ItemId item) { OnCraftFinished(workshop, item); });
    if (_c.upgradableObjects != nullptr)
        _stateChanged = Engine::Subscription(
            _c.upgradableObjects->UpgradableObjectStateChanged(),
            [this](UpgradableObjectId id, UpgradableObjectState state) { OnUpgradableObjectStateChanged(id, state); });
    if (_c.uiEvents != nullptr)
        _showingCompletedId = _c.uiEvents->SubscribeUIEntityShowingCompleted(
            [this](Brask::UICore::UIEntity* entity) { OnShowingCompleted(entity); });
}

NotificationsModel::~NotificationsModel() { Dispose(); }

void NotificationsModel::Dispose() {
    _craftFinished = Engine::Subscription();
    _stateChanged = Engine::Subscription();
    StopListeningToUI();
}

void NotificationsModel::StopListeningToUI() {
    // An id of 0 means not subscribed, so this can run from the HUD callback and again from
    // Dispose.
    if (_c.uiEvents != nullptr && _showingCompletedId != 0)
        _c.uiEvents->UnsubscribeUIEntityShowingCompleted(_showingCompletedId);
    _showingCompletedId = 0;
}

float NotificationsModel::Now() const {
    return _c.gameplayClock != nullptr ? _c.gameplayClock->Time() : GameplayTime::Now();
}

void NotificationsModel::Update() {
    const float now = Now();
    // _enableTime starts at the largest float, so Update stops here until OnShowingCompleted sets
    // a real time.
    if (now < _enableTime) return;
    // One step per call: a notice shown at 10 s is hidden by the first Update at or after 13 s,
    // and the call after that shows the next. Listeners therefore get a null between two notices.
    if (!_current && !_queue.empty()) {
        Notification next = std::move(_queue.front());
        _queue.pop_front();
        Show(std::move(next));
    } else if (_current && now >= _forceHideTime) {
        Show(std::nullopt);
    }
}

void NotificationsModel::Show(std::optional<Notification> notification) {
    _current = std::move(notification);
    _forceHideTime = Now() + ShowSeconds;
    // The pointer leads into _current, which the next Show overwrites, so listeners must not keep
    // it.
    CurrentNotificationChanged.Raise(CurrentNotification());
}

void NotificationsModel::OnShowingCompleted(Brask::UICore::UIEntity* entity) {
    if (dynamic_cast<UI::IGameplayWindow*>(entity) == nullptr) return;
    QueueInitialNotices();
    // If the HUD finishes appearing at 20 s, the first notice can show at 26 s. Unsubscribing
    // afterwards keeps a later HUD opening from queuing the same finished work again.
    _enableTime = Now() + HoldAfterHudSeconds;
    StopListeningToUI();
}

void NotificationsModel::QueueInitialNotices() {
    if (_c.craft != nullptr && _c.craftTimers != nullptr) {
        for (const WorkshopInfo& workshop : _c.craft->DistinctWorkshopInfos()) {
            const std::optional<CraftingItemRecord> record = _c.craftTimers->GetCraftingItemRecord(workshop.WorkshopId);
            Gameplay::ICameraFocusable* target = workshop.IsVirtual ? nullptr : workshop.view;
            if (record && record->IsCrafted) QueueCraftNotice(workshop.WorkshopId, record->itemId, target, nullptr);
        }
    }
    if (_c.upgradableObjectStates != nullptr) {
        for (IUpgradableObject* object : SceneObjectsRegistry::GetAllConfigurable<IUpgradableObject>()) {
            if (object == nullptr) continue;
            if (_c.upgradableObjectStates->GetUpgradableObjectState(object->Id()) == UpgradableObjectState::Upgraded)
                QueueObjectNotice(object->Id());
        }
    }
}

void NotificationsModel::OnCraftFinished(WorkshopId workshop, ItemId item) {
    // _c.craft needs no null check, since this handler is only subscribed when it is set.
    const std::optional<WorkshopInfo> primary = _c.craft->GetPrimaryWorkshopInfo(workshop);
    if (!primary) return;
    if (primary->IsVirtual)
        QueueCraftNotice(workshop, item, nullptr, primary->crafterNPC);
    else
        QueueCraftNotice(workshop, item, primary->view, nullptr);
}

void NotificationsModel::OnUpgradableObjectStateChanged(UpgradableObjectId id, UpgradableObjectState state) {
    if (state == UpgradableObjectState::Upgraded) QueueObjectNotice(id);
}

void NotificationsModel::QueueCraftNotice(WorkshopId workshop, ItemId item, Gameplay::ICameraFocusable* target,
                                          ICrafterNPC* crafter) {
    const ItemSettings* settings = _c.items != nullptr ? _c.items->Get(item) : nullptr;
    std::string icon = settings != nullptr ? settings->Icon() : std::string();
    std::string text;
    // These two workbenches get a fixed text whatever the item, though the icon is still the
    // item's. Elsewhere a plural name of "Ropes" gives "ROPES CRAFT COMPLETE".
    if (workshop == Workbench_Axe)
        text = ToolUpgradeText;
    else if (workshop == Workbench_Shovel)
        text = ShovelUpgradeText;
    else
        text = Upper(settings != nullptr ? settings->NamePlural() : std::string()) + CraftCompleteSuffix;
    _queue.emplace_back(std::move(icon), std::move(text), target, crafter);
}

void NotificationsModel::QueueObjectNotice(UpgradableObjectId id) {
    const std::string name = _c.upgradableObjectsSettings != nullptr ? _c.upgradableObjectsSettings->Name(id) : "";
    std::string icon = _c.upgradableObjectsSettings != nullptr ? _c.upgradableObjectsSettings->Icon(id) : "";
    Gameplay::ICameraFocusable* target = SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(id), true);
    _queue.emplace_back(std::move(icon), Upper(name) + ObjectReadySuffix, target, nullptr);
}

}  // namespace Tundralis
