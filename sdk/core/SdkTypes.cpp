/*
 * Hooks the SDK layer into the start-up: first the content types by name, then the creation steps
 * of the persistent models, last the rows for statistics, analytics and notifications. Registering
 * a step builds no model; its routine does that when it runs, looking up what it needs in the
 * holder and returning a CreatedModel that owns the new model, or an empty one when a required
 * model is missing. A model looked up here must therefore be in the holder before the step runs.
 */
#include "sdk/core/SdkTypes.h"

#include <memory>
#include <utility>

#include "items/ICombatStatReportPanel.h"
#include "items/inventory/ICombatStatsSource.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "sdk/IGameplayWindowSource.h"
#include "sdk/IInterstitialPanelPresenter.h"
#include "sdk/ads/GameAdButtonView.h"
#include "sdk/ads/GameAdSettings.h"
#include "sdk/ads/PellumoModel.h"
#include "sdk/ads/RateUsWindow.h"
#include "sdk/analytics/AnalyticsRows.h"
#include "sdk/core/HelpRequestSettings.h"
#include "sdk/core/PellumoLogModel.h"
#include "sdk/core/PellumoServerTimeSource.h"
#include "sdk/core/PellumoServiceSettings.h"
#include "sdk/core/PellumoSupportModel.h"
#include "sdk/device/GraphicsQualityModel.h"
#include "sdk/device/HapticModel.h"
#include "sdk/notifications/LocalNotificationsSettings.h"
#include "sdk/notifications/NotificationsRows.h"
#include "sdk/statistics/StatisticsModel.h"
#include "sdk/statistics/StatisticsRows.h"
#include "sdk/statistics/StatsReportModel.h"
#include "spine/connection/InternetConnectionModel.h"
#include "spine/models/FindModel.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Pellumo {

void RegisterSdkTypes(Engine::TypeRegistry& registry) {
    // Each class goes in under its own kTypeName, so the registered name and the one in the class
    // cannot drift apart; here it is Pellumo.PellumoSpace.PellumoServiceSettings.
    registry.Register<PellumoSpace::PellumoServiceSettings>(
        PellumoSpace::PellumoServiceSettings::kTypeName);
    registry.Register<PellumoSpace::HelpRequestSettings>(
        PellumoSpace::HelpRequestSettings::kTypeName);
    registry.Register<Tundralis::LocalNotificationsSettings>(
        Tundralis::LocalNotificationsSettings::kTypeName);

    registry.Register<Tundralis::RateUsWindow>(Tundralis::RateUsWindow::kTypeName);
    registry.Register<Tundralis::GameAdSettings>(Tundralis::GameAdSettings::kTypeName);
    registry.Register<Tundralis::UI::GameAdButtonView>(Tundralis::UI::GameAdButtonView::kTypeName);

    // The SDK's persistent models, 9th, 10th and 12th of the start-up.
    using Holder = Tundralis::PersistentModelsHolder;
    using Controller = Tundralis::IGameStatesSwitcher;
    Tundralis::RegisterPersistentModelStep(
        Tundralis::PersistentModelStep::Routine("PellumoModel", [](Holder& holder, Controller&) {
            auto* settings = holder.Get<Tundralis::SettingsModel>(true);
            // The settings model is the one thing this step insists on: without it no model is
            // made, while a missing facade is passed on as null.
            if (settings == nullptr) return Tundralis::CreatedModel();
            Tundralis::PellumoModel::Collaborators c;
            c.settings = settings;
            // The facade is a component of the persistent scene; the HUD's countdown panel a model before this one.
            const auto facades = Engine::Runtime::Current().FindObjectsOfType<Brask::UICore::UIModel>();
            // With several facades in the scene the first one found is taken; front() on an empty
            // list would be undefined, hence the test.
            c.ui = facades.empty() ? nullptr : facades.front();
            c.interstitialPanel = Tundralis::FindModel<Tundralis::UI::IInterstitialPanelPresenter>(holder);
            c.gameplayWindow = Tundralis::FindModel<Tundralis::UI::IGameplayWindowSource>(holder);
            return Tundralis::CreatedModel::Own(std::make_unique<Tundralis::PellumoModel>(std::move(c)));
        }));
    Tundralis::RegisterPersistentModelStep(
        Tundralis::PersistentModelStep::Routine("PellumoLogModel", [](Holder&, Controller&) {
            // Needs nothing from the holder, so this step has no empty result.
            return Tundralis::CreatedModel::Own(std::make_unique<PellumoSpace::PellumoLogModel>());
        }));
    Tundralis::RegisterPersistentModelStep(
        Tundralis::PersistentModelStep::Routine("PellumoSupportModel", [](Holder& holder, Controller&) {
            // Hands over the models the holder has at this moment. The support model picks its
            // session source and toast presenter from them and is created even when neither is
            // there.
            return Tundralis::CreatedModel::Own(
                PellumoSpace::PellumoSupportModel::FromPersistentModels(holder.EnumerateModels()));
        }));

    // The internet connection check, 14th, over the SDK's server time
    // (process-wide, like the SDK itself).
    Tundralis::RegisterPersistentModelStep(
        Tundralis::PersistentModelStep::Routine("InternetConnectionModel", [](Holder& holder, Controller&) {
            auto* settings = holder.Get<Tundralis::SettingsModel>(true);
            // The constructor below takes the settings model by reference, so a null must end the
            // step here.
            if (settings == nullptr) return Tundralis::CreatedModel();
            // Built the first time a run gets this far, then reused by later runs. It has to be
            // static: the model is handed this object itself, and a plain local would be gone as
            // soon as the routine returned.
            static PellumoSpace::PellumoServerTimeSource serverTime;
            return Tundralis::CreatedModel::Own(
                std::make_unique<Tundralis::InternetConnectionModel>(*settings, serverTime));
        }));

    // The statistics and device models, 16th, 22nd, 24th and 26th.
    Tundralis::RegisterPersistentModelStep(
        Tundralis::PersistentModelStep::Routine("StatisticsModel", [](Holder& holder, Controller&) {
            auto* time = holder.Get<Tundralis::TimeModel>(true);
            // The statistics model is given the time model by reference and cannot be built
            // without it, so the step yields no model instead.
            if (time == nullptr) return Tundralis::CreatedModel();
            return Tundralis::CreatedModel::Own(std::make_unique<Tundralis::StatisticsModel>(*time));
        }));
    Tundralis::RegisterPersistentModelStep(
        Tundralis::PersistentModelStep::Routine("StatsReportModel", [](Holder& holder, Controller&) {
            auto* inventory = holder.Get<Tundralis::InventoryModel>(true);
            if (inventory == nullptr) return Tundralis::CreatedModel();
            // Null when there is no equipment manager or when it is not a stats source. Unlike a
            // missing inventory, that does not stop the model from being created.
            auto* stats = dynamic_cast<Tundralis::ICombatStatsSource*>(inventory->EquipmentManager());
            Tundralis::ICombatStatReportPanel* panel = nullptr;
            for (Tundralis::IModel* model : holder.EnumerateModels()) {
                // Each turn begins by overwriting panel, so a loop that ends without a match
                // leaves it null. Model order decides, and a model that is itself a panel is taken
                // before it is asked for one. With a source that answers null followed by a model
                // that is a panel, the search goes past the source and ends at the panel.
                if ((panel = dynamic_cast<Tundralis::ICombatStatReportPanel*>(model)) != nullptr) break;
                if (auto* source = dynamic_cast<Tundralis::ICombatStatReportPanelSource*>(model))
                    if ((panel = source->CombatStatReportPanel()) != nullptr) break;
            }
            return Tundralis::CreatedModel::Own(std::make_unique<Tundralis::StatsReportModel>(stats, panel));
        }));
    Tundralis::RegisterPersistentModelStep(
        Tundralis::PersistentModelStep::Routine("HapticModel", [](Holder&, Controller&) {
            // Like the log model, this one has no collaborators and is created on every run.
            return Tundralis::CreatedModel::Own(std::make_unique<Tundralis::HapticModel>());
        }));
    Tundralis::RegisterPersistentModelStep(
        Tundralis::PersistentModelStep::Routine("GraphicsQualityModel", [](Holder& holder, Controller&) {
            auto* settings = holder.Get<Tundralis::SettingsModel>(true);
            if (settings == nullptr) return Tundralis::CreatedModel();
            // Remote() is asked only once HasRemote() has said yes. Without remote settings the
            // model is still created, with null in their place; only a missing settings model
            // leaves the step empty.
            const auto* remote = settings->HasRemote() ? settings->Remote().GraphicsQualitySettings() : nullptr;
            return Tundralis::CreatedModel::Own(std::make_unique<Tundralis::GraphicsQualityModel>(remote));
        }));

    // Their gameplay-state models.
    Tundralis::RegisterStatisticsRows();
    Tundralis::RegisterAnalyticsRows();
    Tundralis::RegisterNotificationsRows();
}

}  // namespace Pellumo
