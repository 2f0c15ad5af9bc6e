/*
 * Answers progress questions by forwarding to the session and the settings, standing in with no
 * value, -1 or null where one of them is absent.
 */
#include "hud/bar/IStoryProgressNumbers.h"

#include "spine/settings/SettingsModel.h"
#include "tasks/core/IGameplaySessionTasks.h"

namespace Tundralis::UI {

std::optional<int> SessionStoryProgressNumbers::LatestReachedTaskNumber() const {
    if (_session == nullptr) return std::nullopt;
    const std::string& guid = _session->LatestReachedTaskGuid();
    // An empty GUID counts as no task reached; a GUID without settings still yields -1, which is a
    // value, not none.
    if (guid.empty()) return std::nullopt;
    return TaskNumber(guid);
}

int SessionStoryProgressNumbers::TaskNumber(std::string_view guid) const {
    return _settings != nullptr ? _settings->GetAbsoluteTaskNumber(guid) : -1;
}

Engine::Event<Gameplay::Tasks::Task*, Gameplay::Tasks::Task*>* SessionStoryProgressNumbers::CurrentTaskChanged() {
    return _session != nullptr ? &_session->CurrentTaskChangedEvent() : nullptr;
}

}  // namespace Tundralis::UI
