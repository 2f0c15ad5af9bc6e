/*
 * Shows the session's running task sequence to the radio model in terms that need no task classes,
 * and builds that model for the gameplay rows. Each query asks the session again, so no task data
 * is cached here. Task changes are passed on through an event of the adapter's own, and radio
 * state travels the other way through UpdateCurrentListenTaskState. CreateRadioModel joins the
 * parts after RegisterRadioModelRow has registered it.
 */
#include "tasks/kinds/RadioTaskSequence.h"

#include <vector>

#include "crafting/IInteractionEndedSource.h"
#include "crafting/IInteractionStartedSource.h"
#include "crafting/radio/RadioModel.h"
#include "crafting/radio/RadioSettings.h"
#include "crafting/radio/RadioWindows.h"
#include "platform/core/Runtime.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/kinds/ListenToRadioTask.h"
#include "tasks/kinds/ListenToRadioTaskSettings.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay::Tasks {

RadioTaskSequence::RadioTaskSequence(IGameplaySessionTasks& session) : _session(session) {
    // The relay drops both task arguments, so listeners query the sequence for the new state. The
    // subscription member is declared after the event it raises and is therefore destroyed before
    // it.
    _sessionTaskChanged = Engine::Subscription(_session.CurrentTaskChangedEvent(),
                                               [this](Task*, Task*) { _currentTaskChanged.Raise(); });
}

Engine::Event<>* RadioTaskSequence::TaskBuildCompletedEvent() { return _session.TaskBuildCompletedEvent(); }

int RadioTaskSequence::TaskCount() const { return static_cast<int>(_session.CurrentTaskSettings().size()); }

const std::string& RadioTaskSequence::TaskGuid(int index) const {
    // The method returns a reference, so the empty result needs a string that outlives the call.
    // With three tasks, index -1, index 3 and a null entry all end up here.
    static const std::string none;
    const auto& settings = _session.CurrentTaskSettings();
    if (index < 0 || index >= static_cast<int>(settings.size()) || settings[static_cast<size_t>(index)] == nullptr)
        return none;
    return settings[static_cast<size_t>(index)]->Guid();
}

bool RadioTaskSequence::IsListenTask(int index) const {
    const auto& settings = _session.CurrentTaskSettings();
    if (index < 0 || index >= static_cast<int>(settings.size())) return false;
    // A dynamic_cast of a null pointer yields null, so a null entry simply counts as no listen
    // task.
    return dynamic_cast<const ListenToRadioTaskSettings*>(settings[static_cast<size_t>(index)]) != nullptr;
}

bool RadioTaskSequence::IsTaskCompleted(const std::string& guid) const {
    // TaskGuid answers a bad index with an empty guid; it counts as not completed without asking
    // the session.
    return !guid.empty() && _session.CheckTaskCompleted(guid);
}

int RadioTaskSequence::CurrentTaskIndex() const {
    const Task* current = _session.CurrentTask();
    // The -1 for no current task can be passed on to TaskGuid and IsListenTask, whose range checks
    // handle it.
    return current != nullptr ? current->Index() : -1;
}

bool RadioTaskSequence::IsCurrentTaskListenTask() const {
    return dynamic_cast<const ListenToRadioTask*>(_session.CurrentTask()) != nullptr;
}

void RadioTaskSequence::UpdateCurrentListenTaskState(RadioState state) {
    // A state that arrives while another kind of task, or none, is current is dropped and not kept
    // for a later listen task.
    if (auto* listen = dynamic_cast<ListenToRadioTask*>(_session.CurrentTask())) listen->UpdateState(state);
}

std::string RadioTaskSequence::TaskAssetGuid(const Engine::ScriptableObject* task) const {
    const auto* settings = dynamic_cast<const TaskSettings*>(task);
    return settings != nullptr ? settings->Guid() : std::string();
}

namespace {

// Rows 77 (episodes) and 76 (developer testing): the radio settings and the
// session are needed; the interaction sources and the UI are optional.
GameplayModelRow::Made CreateRadioModel(GameplayRowsState& state) {
    auto* settingsModel = state.Get<SettingsModel>(true);
    auto* session = state.FindProvider<IGameplaySessionTasks>();
    const RadioSettings* settings =
        settingsModel != nullptr ? settingsModel->Local().RadioSettings<RadioSettings>() : nullptr;
    if (settings == nullptr || session == nullptr) return {};
    RadioModel::Collaborators c;
    c.interactionStarted = state.FindProvider<IInteractionStartedSource>();
    c.interactionEnded = state.FindProvider<IInteractionEndedSource>();
    // The windows need the persistent scene's UI facade component.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
        // Only the first facade found is used; when there is none, the model is built without
        // windows.
        const std::vector<Brask::UICore::UIModel*> ui = runtime->FindObjectsOfType<Brask::UICore::UIModel>();
        if (!ui.empty()) c.windows = std::make_shared<RadioWindows>(*ui.front());
    }
    // The sequence stores a reference to the session, so the session has to outlive it.
    return GameplayModelRow::Made::Of(
        std::make_unique<RadioModel>(*settings, std::make_shared<RadioTaskSequence>(*session), std::move(c)));
}

}  // namespace

void RegisterRadioModelRow() { RegisterGameplayModelRow("RadioModel", CreateRadioModel); }

}  // namespace Tundralis::Gameplay::Tasks
