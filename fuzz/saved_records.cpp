// Saved records that no other target reads: a day's statistics, the cloud
// save's control record and the expedition controller's progress and UI
// records, each read from the whole input. Whatever reads writes back to a
// text that reads as the same record.
#include <optional>
#include <stdexcept>
#include <string>

#include "backend/cloudsave/CloudSaveControlData.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/goals/ExpeditionsControllerModelData.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/core/TypeRegistry.h"
#include "sdk/statistics/DailyStatistics.h"

FUZZ_TARGET(data, size) {
    // The chunk states' and goals' classes, as the game has them.
    [[maybe_unused]] static const bool registered = [] {
        Tundralis::Gameplay::RegisterExpeditionsTypes(Engine::TypeRegistry::Global());
        return true;
    }();
    const std::string text(Fuzz::Text(data, size));

    if (const std::optional<Tundralis::DailyStatistics> day = Tundralis::DailyStatistics::FromJson(text)) {
        const std::optional<Tundralis::DailyStatistics> again = Tundralis::DailyStatistics::FromJson(day->ToJson());
        Fuzz::Check(again.has_value() && again->ToJson() == day->ToJson(), "a day's statistics do not read back",
                    text);
    }

    try {
        const auto control = Tundralis::CloudSave::CloudSaveControlData::FromJson(text);
        Fuzz::Check(Tundralis::CloudSave::CloudSaveControlData::FromJson(control.ToJson()) == control,
                    "the cloud save's control record does not read back", text);
    } catch (const std::runtime_error&) {
        // No such record: refused, as the flow expects.
    }

    Tundralis::Gameplay::ExpeditionsControllerModelData expeditions;
    expeditions.ReadProgress(text);
    expeditions.ReadUI(text);
    Tundralis::Gameplay::ExpeditionsControllerModelData again;
    again.ReadProgress(expeditions.ProgressJson());
    again.ReadUI(expeditions.UIJson());
    Fuzz::Check(!again.UnreadableProgress() && !again.UnreadableUI(), "a written expedition record is unreadable",
                text);
    Fuzz::Check(again.ProgressJson() == expeditions.ProgressJson() && again.UIJson() == expeditions.UIJson(),
                "the expedition records do not read back", text);
    return 0;
}
