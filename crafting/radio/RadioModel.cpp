/*
 * Follows the story sequence to decide which radio message is current, whether the spot shows its
 * signal and which window is open. The constructor resolves each message's three tasks to GUIDs
 * once; after that, message states are worked out from the sequence on request and not stored, so
 * a change of task only has to refresh the spot. Interaction events open and close the go window,
 * ShowRadioWindow swaps it for the panel, and HideRadioWindow swaps back, reports a played message
 * and refreshes the signal.
 */
#include "crafting/radio/RadioModel.h"

#include "crafting/IInteractionEndedSource.h"
#include "crafting/IInteractionStartedSource.h"
#include "crafting/radio/IRadioTaskSequence.h"
#include "crafting/radio/IRadioWindows.h"
#include "crafting/radio/RadioSettings.h"
#include "crafting/radio/RadioSpot.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis {

// `tasks` must not be null, as it is dereferenced at once; `_sequence` keeps it alive for the
// reference `_tasks`.
RadioModel::RadioModel(const RadioSettings& settings, std::shared_ptr<IRadioTaskSequence> tasks,
                       Collaborators collaborators)
    : _settings(settings), _sequence(std::move(tasks)), _tasks(*_sequence), _c(std::move(collaborators)) {
    const std::vector<Tundralis::RadioData>& messages = _settings.RadioDataCollection();
    _entries.reserve(messages.size());
    _coordinates.reserve(messages.size());
    for (const Tundralis::RadioData& message : messages) {
        Entry entry;
        // The entry points at the message instead of copying it, so the settings' collection must
        // stay in place while the model lives.
        entry.data = &message;
        entry.signalTask = _tasks.TaskAssetGuid(message.StartRadioSignalTaskSettings());
        entry.listenTask = _tasks.TaskAssetGuid(message.StartRadioTaskSettings());
        entry.completeTask = _tasks.TaskAssetGuid(message.CompleteRadioTaskSettings());
        // The first message of a listen task is the one it plays.
        if (!entry.listenTask.empty()) _entryByListenTask.emplace(entry.listenTask, _entries.size());
        _entries.push_back(std::move(entry));
        // Pushed in step with the entries, so one index serves both lists.
        _coordinates.push_back({message.XCoordinate(), message.yCoordinate(), message.FakeTargetCoordinates(),
                                message.FakeHomeCoordinates()});
    }
    if (_c.interactionStarted != nullptr)
        _interactionStarted = Engine::Subscription(_c.interactionStarted->InteractionStartedEvent(),
                                                   [this](Gameplay::IInteractable& other) { OnInteractionStarted(other); });
    if (_c.interactionEnded != nullptr)
        _interactionEnded = Engine::Subscription(_c.interactionEnded->InteractionEndedEvent(),
                                                 [this](Gameplay::IInteractable& other) { OnInteractionEnded(other); });
    _currentTaskChanged = Engine::Subscription(_tasks.CurrentTaskChangedEvent(), [this] { UpdateRadioSpotState(); });
    if (Engine::Event<>* built = _tasks.TaskBuildCompletedEvent())
        _taskBuildCompleted = Engine::Subscription(*built, [this] {
            // Runs once: the handler ends its own subscription at the first completed build.
            _taskBuildCompleted.Reset();
            UpdateRadioSpotState();
        });
    // The registry reports a missing spot.
    _radioSpot = dynamic_cast<RadioSpot*>(SceneObjectsRegistry::GetGuidOwner<IRadioSpot>(_settings.RadioSpotGuid()));
    UpdateRadioSpotState();
}

RadioModel::~RadioModel() { Dispose(); }

// The destructor runs this too, so it has to stand a second call. Once the windows are cleared,
// the null checks in the other methods turn later window requests into nothing.
void RadioModel::Dispose() {
    // Windows over a model that is gone would call it.
    if (_c.windows != nullptr) {
        if (RadioSpot* spot = _radioSpot.Get()) _c.windows->HideGoWindow(*spot);
        _c.windows->HideRadioPanel();
        _c.windows.reset();
    }
    _interactionStarted.Reset();
    _interactionEnded.Reset();
    _currentTaskChanged.Reset();
    _taskBuildCompleted.Reset();
}

// ---- the sequence ----

int RadioModel::IndexOf(const std::string& guid) const {
    if (guid.empty()) return -1;
    // The map is rebuilt when the task count differs from the one it was built for, which spares a
    // walk of the sequence on each lookup. `emplace` keeps the first place of a repeated GUID.
    const int count = _tasks.TaskCount();
    if (count != _indexedCount) {
        _taskIndex.clear();
        for (int i = 0; i < count; ++i) _taskIndex.emplace(_tasks.TaskGuid(i), i);
        _indexedCount = count;
    }
    const auto found = _taskIndex.find(guid);
    return found != _taskIndex.end() ? found->second : -1;
}

const RadioModel::Entry* RadioModel::EntryOf(const std::string& listenTaskGuid) const {
    const auto found = _entryByListenTask.find(listenTaskGuid);
    return found != _entryByListenTask.end() ? &_entries[found->second] : nullptr;
}

const RadioData* RadioModel::GetData(const std::string& taskGuid) const {
    const Entry* entry = EntryOf(taskGuid);
    return entry != nullptr ? entry->data : nullptr;
}

RadioState RadioModel::StateOf(const Entry& entry) const {
    // A message needs both its listen and its complete task in the sequence to have a state. The
    // later stage is tested first, because a finished message whose listen task is also completed
    // would otherwise read as Played.
    if (IndexOf(entry.completeTask) < 0 || IndexOf(entry.listenTask) < 0) return RadioState::Undefined;
    if (_tasks.IsTaskCompleted(entry.completeTask)) return RadioState::Finished;
    if (_tasks.IsTaskCompleted(entry.listenTask)) return RadioState::Played;
    return RadioState::ToPlay;
}

std::string RadioModel::RadioTaskId(const Tundralis::RadioData& data) const {
    return _tasks.TaskAssetGuid(data.StartRadioTaskSettings());
}

RadioState RadioModel::GetRadioState(const std::string& radioTaskId) const {
    const Entry* entry = EntryOf(radioTaskId);
    return entry != nullptr ? StateOf(*entry) : RadioState::Undefined;
}

const RadioData* RadioModel::GetCurrentRadioData() const {
    if (_tasks.IsCurrentTaskListenTask()) {
        const int current = _tasks.CurrentTaskIndex();
        return current >= 0 ? GetData(_tasks.TaskGuid(current)) : nullptr;
    }
    // Away from a listen task, the first entry in settings order that is Played or Undefined is
    // taken; one still to play is passed over until its listen task is current.
    for (const Entry& entry : _entries) {
        const RadioState state = StateOf(entry);
        if (state != RadioState::ToPlay && state != RadioState::Finished) return entry.data;
    }
    return nullptr;
}

int RadioModel::CurrentRadioDataIndex() const {
    const Tundralis::RadioData* current = GetCurrentRadioData();
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].data == current && current != nullptr) return static_cast<int>(i);
    return -1;
}

// Counts places in the sequence from the last completed listen task. With listen tasks at 2 and 6,
// the first completed and the current task at 4, the result is {4 - 2, 6 - 2} = {2, 4}. Before any
// is completed, the -1 start makes the count begin at one: current task 0 and first listen task 3
// give {1, 4}.
std::pair<int, int> RadioModel::GetRadioProgress() const {
    const int current = _tasks.CurrentTaskIndex();
    int next = -1;
    int lastPlayed = -1;
    int currentMet = -1;
    const int count = _tasks.TaskCount();
    for (int i = 0; i < count; ++i) {
        // Tested before the listen filter and the break, so a current listen task counts too: with
        // the current task at 6, listen tasks at 2 and 6 give {4, 4}.
        if (i == current) currentMet = i;
        if (!_tasks.IsListenTask(i)) continue;
        if (!_tasks.IsTaskCompleted(_tasks.TaskGuid(i))) {
            next = i;
            break;
        }
        lastPlayed = i;
    }
    return {currentMet - lastPlayed, next - lastPlayed};
}

// A sequence without listen tasks answers true.
bool RadioModel::IsAllRadioTasksCompleted() const {
    const int count = _tasks.TaskCount();
    for (int i = 0; i < count; ++i) {
        if (!_tasks.IsListenTask(i)) continue;
        const Entry* entry = EntryOf(_tasks.TaskGuid(i));
        // A listen task without a message never finishes one.
        if (entry == nullptr || IndexOf(entry->completeTask) < 0 || !_tasks.IsTaskCompleted(entry->completeTask))
            return false;
    }
    return true;
}

std::vector<std::string> RadioModel::GetAllListenTasksSettings() const {
    std::vector<std::string> listenTasks;
    const int count = _tasks.TaskCount();
    for (int i = 0; i < count; ++i)
        if (_tasks.IsListenTask(i)) listenTasks.push_back(_tasks.TaskGuid(i));
    return listenTasks;
}

// ---- the signal ----

void RadioModel::UpdateRadioSpotState() {
    RadioSpot* spot = _radioSpot.Get();
    if (spot == nullptr) return;
    if (_tasks.IsCurrentTaskListenTask()) {
        spot->UpdateRadioSignalState(true);
        return;
    }
    const int current = _tasks.CurrentTaskIndex();
    const int count = _tasks.TaskCount();
    // A listen task with a message, and with its signal task in the sequence, can light the spot
    // in two cases: while the signal task is current, or once that is completed and the message is
    // still to play.
    for (int i = 0; i < count; ++i) {
        if (!_tasks.IsListenTask(i)) continue;
        const Entry* entry = EntryOf(_tasks.TaskGuid(i));
        if (entry == nullptr) continue;
        const int signal = IndexOf(entry->signalTask);
        if (signal < 0) continue;
        // The signal shows from its task on, before that task is done.
        if (current >= 0 && current == signal) {
            spot->UpdateRadioSignalState(true);
            return;
        }
        if (StateOf(*entry) == RadioState::ToPlay && _tasks.IsTaskCompleted(entry->signalTask)) {
            spot->UpdateRadioSignalState(true);
            return;
        }
    }
    spot->UpdateRadioSignalState(false);
}

// ---- the windows ----

Engine::Transform* RadioModel::RadioSpotTransform() const {
    RadioSpot* spot = _radioSpot.Get();
    return spot != nullptr ? spot->GetTransform() : nullptr;
}

void RadioModel::OnInteractionStarted(Gameplay::IInteractable& other) {
    // Interactions with other objects can arrive here too; the cast lets only radio spots through.
    auto* spot = dynamic_cast<RadioSpot*>(&other);
    if (spot != nullptr && _c.windows != nullptr) _c.windows->ShowGoWindow(*spot, *this);
}

void RadioModel::OnInteractionEnded(Gameplay::IInteractable& other) {
    auto* spot = dynamic_cast<RadioSpot*>(&other);
    if (spot != nullptr && _c.windows != nullptr) _c.windows->HideGoWindow(*spot);
}

void RadioModel::ShowRadioWindow() {
    RadioSpot* spot = _radioSpot.Get();
    if (_c.windows != nullptr) {
        if (spot != nullptr) _c.windows->HideGoWindow(*spot);
        _c.windows->ShowRadioPanel(*this, GetCurrentRadioData());
    }
    // Opening the panel puts the signal out even if the message is still unplayed; HideRadioWindow
    // works it out again.
    if (spot != nullptr) spot->UpdateRadioSignalState(false);
}

void RadioModel::HideRadioWindow(bool radioPlayed) {
    RadioSpot* spot = _radioSpot.Get();
    if (_c.windows != nullptr) {
        _c.windows->HideRadioPanel();
        if (spot != nullptr) _c.windows->ShowGoWindow(*spot, *this);
    }
    // Reported before the refresh below, so the signal is worked out after the sequence has been
    // told. Closing the panel without playing reports nothing, and the signal comes back on while
    // the listen task is current.
    if (radioPlayed && _tasks.IsCurrentTaskListenTask()) _tasks.UpdateCurrentListenTaskState(RadioState::Played);
    UpdateRadioSpotState();
}

}  // namespace Tundralis
