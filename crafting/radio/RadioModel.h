#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "crafting/IRadioCoordinates.h"
#include "crafting/radio/IRadioModel.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

namespace Gameplay {
class IInteractable;
class IInteractionStartedSource;
class IInteractionEndedSource;
}  // namespace Gameplay

class IRadioTaskSequence;
class IRadioWindows;
class RadioData;
class RadioSettings;
class RadioSpot;

// The base's radio: lights the spot's signal while a message waits, opens the
// go window at the spot and the radio panel on request, marks the current
// listen-to-radio task played when the panel closes after the message played,
// and answers what each message's state is. It keeps no data: everything is
// read from the running sequence.
class RadioModel final : public ModelBase, public IRadioModel, public IRadioCoordinates, public Brask::IDisposable {
public:
    struct Collaborators {
        Gameplay::IInteractionStartedSource* interactionStarted = nullptr;
        Gameplay::IInteractionEndedSource* interactionEnded = nullptr;
        // Null where no UI runs: no window opens.
        std::shared_ptr<IRadioWindows> windows;
    };

    RadioModel(const RadioSettings& settings, std::shared_ptr<IRadioTaskSequence> tasks, Collaborators collaborators);
    ~RadioModel() override;

    // IRadioModel
    void ShowRadioWindow() override;
    void HideRadioWindow(bool radioPlayed) override;
    Engine::Transform* RadioSpotTransform() const override;
    RadioState GetRadioState(const std::string& radioTaskId) const override;
    std::pair<int, int> GetRadioProgress() const override;
    std::string RadioTaskId(const Tundralis::RadioData& data) const override;

    // The current listen task's message, else the first message heard or out
    // of the sequence; null when none qualifies.
    const Tundralis::RadioData* GetCurrentRadioData() const;
    bool IsAllRadioTasksCompleted() const;
    // The GUIDs of the sequence's listen-to-radio tasks, in order.
    std::vector<std::string> GetAllListenTasksSettings() const;
    // The first message whose listen task has that GUID; null when none.
    const Tundralis::RadioData* GetData(const std::string& taskGuid) const;

    // IRadioCoordinates
    const std::vector<RadioCoordinates>& RadioData() const override { return _coordinates; }
    int CurrentRadioDataIndex() const override;

    RadioSpot* Spot() const { return _radioSpot.Get(); }
    // Re-evaluates the spot's signal effect.
    void UpdateRadioSpotState();

    void Dispose() override;

private:
    // A message with its tasks named by GUID (empty when unset).
    struct Entry {
        const Tundralis::RadioData* data = nullptr;
        std::string signalTask;
        std::string listenTask;
        std::string completeTask;
    };

    const Entry* EntryOf(const std::string& listenTaskGuid) const;
    RadioState StateOf(const Entry& entry) const;
    // The place of a task in the running sequence; -1 when it is not there.
    int IndexOf(const std::string& guid) const;
    void OnInteractionStarted(Gameplay::IInteractable& other);
    void OnInteractionEnded(Gameplay::IInteractable& other);

    const RadioSettings& _settings;
    std::shared_ptr<IRadioTaskSequence> _sequence;
    IRadioTaskSequence& _tasks;
    Collaborators _c;
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _entryByListenTask;
    std::vector<RadioCoordinates> _coordinates;
    Engine::Ref<RadioSpot> _radioSpot;
    mutable std::unordered_map<std::string, int> _taskIndex;
    mutable int _indexedCount = -1;
    Engine::Subscription _interactionStarted;
    Engine::Subscription _interactionEnded;
    Engine::Subscription _currentTaskChanged;
    Engine::Subscription _taskBuildCompleted;
};

}  // namespace Tundralis
