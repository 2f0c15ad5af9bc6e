/*
 * Lets tests drive a radio model with scripted fakes in place of a session, windows and a player.
 * A test first fills `sequenceText`, `completed`, `current` and the messages, then calls Make,
 * which copies the chain's state into a fresh task fake before it constructs the model. From then
 * on the test acts through `tasks` and `interaction` and reads results from `windows`,
 * `tasks->updates`, `registry` and the spots' signal objects. The scene registry is global, so the
 * fixture clears it at both ends.
 */
#pragma once

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "crafting/IInteractionEndedSource.h"
#include "crafting/IInteractionStartedSource.h"
#include "crafting/radio/IRadioModel.h"
#include "crafting/radio/IRadioTaskSequence.h"
#include "crafting/radio/IRadioWindows.h"
#include "crafting/radio/RadioData.h"
#include "crafting/radio/RadioModel.h"
#include "crafting/radio/RadioSettings.h"
#include "crafting/radio/RadioSpot.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/TestHost.h"

namespace CraftingTests {

// A running sequence written as text: "a Lb c" is three tasks, b a listen
// task; tasks are named by their GUID, and an asset's GUID is its name.
struct FakeRadioTasks : Tundralis::IRadioTaskSequence {
    // Replaces the whole chain but leaves `completed`, `current` and `updates` as they were. The
    // 'L' stays part of the GUID: "a Lb c" gives "a", "Lb" and "c", so the asset for that listen
    // task must be named "Lb". A lone "L" is an ordinary task.
    void Set(const std::string& text) {
        guids.clear();
        listen.clear();
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            const bool isListen = word.size() > 1 && word[0] == 'L';
            guids.push_back(word);
            listen.push_back(isListen);
        }
    }
    int TaskCount() const override { return static_cast<int>(guids.size()); }
    // `at` throws std::out_of_range for a bad place, including -1, which turns into a huge size_t.
    const std::string& TaskGuid(int index) const override { return guids.at(static_cast<size_t>(index)); }
    bool IsListenTask(int index) const override { return listen.at(static_cast<size_t>(index)); }
    bool IsTaskCompleted(const std::string& guid) const override { return completed.count(guid) > 0; }
    int CurrentTaskIndex() const override { return current; }
    // The sign is tested first because IsListenTask would throw on the -1 that means no current
    // task.
    bool IsCurrentTaskListenTask() const override { return current >= 0 && IsListenTask(current); }
    // Records the request as "GUID=number", using the enum's underlying number, and changes no
    // task. With `current` at -1 it throws.
    void UpdateCurrentListenTaskState(Tundralis::RadioState state) override {
        updates.push_back(TaskGuid(current) + "=" + std::to_string(static_cast<int>(state)));
    }
    std::string TaskAssetGuid(const Engine::ScriptableObject* task) const override {
        return task != nullptr ? task->GetName() : std::string();
    }
    Engine::Event<>& CurrentTaskChangedEvent() override { return changed; }
    Engine::Event<>* TaskBuildCompletedEvent() override { return &built; }

    // Moves the chain to the task at that place, as the session reports it.
    void Current(int index) {
        // Set before the event is raised, so a handler that asks for the current task gets the new
        // one.
        current = index;
        changed.Raise();
    }

    std::vector<std::string> guids;
    std::vector<bool> listen;
    std::set<std::string> completed;
    int current = -1;
    std::vector<std::string> updates;
    Engine::Event<> changed;
    Engine::Event<> built;
};

// What the model asked of the windows, in order.
struct RecordingRadioWindows : Tundralis::IRadioWindows {
    void ShowGoWindow(Tundralis::RadioSpot& spot, Tundralis::IRadioModel&) override { calls.push_back("go shown " + spot.Guid()); }
    void HideGoWindow(Tundralis::RadioSpot& spot) override { calls.push_back("go hidden " + spot.Guid()); }
    void ShowRadioPanel(Tundralis::IRadioModel&, const Tundralis::RadioData* data) override {
        calls.push_back("panel shown " + (data != nullptr ? data->AudioText() : std::string("<none>")));
    }
    void HideRadioPanel() override { calls.push_back("panel hidden"); }
    std::vector<std::string> calls;
};

struct FakeRadioInteraction : Tundralis::Gameplay::IInteractionStartedSource, Tundralis::Gameplay::IInteractionEndedSource {
    Engine::Event<Tundralis::Gameplay::IInteractable&>& InteractionStartedEvent() override { return started; }
    Engine::Event<Tundralis::Gameplay::IInteractable&>& InteractionEndedEvent() override { return ended; }
    Engine::Event<Tundralis::Gameplay::IInteractable&> started;
    Engine::Event<Tundralis::Gameplay::IInteractable&> ended;
};

inline const std::string RadioSpotGuid = "7f1c2a9e-3d44-4b1a-9c2e-5a6b7c8d9e01";

class RadioFixture {
protected:
    RadioFixture() {
        Tundralis::SceneObjectsRegistry::Clear();
        // The listener captures `this`, so the destructor has to take it off before `registry` is
        // destroyed.
        Tundralis::SceneObjectsRegistry::SetMessageListener([this](const std::string& message) { registry.push_back(message); });
        host.GetRuntime().CreateScene("Base");
        settings._radioSpotGuid = RadioSpotGuid;
    }
    virtual ~RadioFixture() {
        // The model goes first, while the settings, fakes and host are still alive and the
        // registry listener can still record messages from the teardown.
        if (model != nullptr) model->Dispose();
        model.reset();
        Tundralis::SceneObjectsRegistry::SetMessageListener(nullptr);
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // A story task asset named by its GUID.
    const Engine::ScriptableObject* Asset(const std::string& guid) {
        // An empty GUID leaves the message's field null, so a message can be made without, say, a
        // completing task.
        if (guid.empty()) return nullptr;
        auto asset = std::make_unique<Engine::ScriptableObject>();
        asset->SetName(guid);
        // The vector may reallocate as it grows, but it holds pointers, so asset addresses already
        // stored in messages stay valid.
        assets.push_back(std::move(asset));
        return assets.back().get();
    }
    // A message shown from `signal`, played by `listen`, finished by `complete`.
    void Message(const std::string& signal, const std::string& listen, const std::string& complete, std::string text,
                 double x = 0.0, double y = 0.0) {
        Tundralis::RadioData data;
        data._startRadioSignalTask = Asset(signal);
        data._startRadioTask = Asset(listen);
        data._completeRadioTask = Asset(complete);
        data._text = std::move(text);
        data._xCoordinate = x;
        data._yCoordinate = y;
        settings._radioData.push_back(data);
    }
    Tundralis::RadioSpot* Spot(const std::string& guid = RadioSpotGuid) {
        Engine::GameObject* object = Engine::GameObject::Create("Radio");
        // Kept inactive until the GUID and the signal object are set, so code that runs on
        // activation finds both in place.
        object->SetActive(false);
        auto* spot = object->AddComponent<Tundralis::RadioSpot>();
        spot->SetGuid(guid);
        Engine::GameObject* vfx = Engine::GameObject::Create("Signal");
        vfx->SetActive(false);
        spot->SetRadioSignalVFX(vfx);
        object->SetActive(true);
        return spot;
    }
    Tundralis::RadioModel& Make(bool withWindows = true) {
        Tundralis::RadioModel::Collaborators c;
        c.interactionStarted = &interaction;
        c.interactionEnded = &interaction;
        if (withWindows) c.windows = windows;
        auto sequence = std::make_shared<FakeRadioTasks>();
        sequence->Set(sequenceText);
        sequence->completed = completed;
        sequence->current = current;
        // Non-owning: the fixture keeps no share of the sequence, so this pointer is good only
        // while the model holds one.
        tasks = sequence.get();
        model = std::make_unique<Tundralis::RadioModel>(settings, sequence, std::move(c));
        return *model;
    }
    static bool SignalOn(const Tundralis::RadioSpot* spot) { return spot->RadioSignalVFX()->IsActiveSelf(); }

    Tests::TestHost host;
    std::vector<std::string> registry;
    std::vector<std::unique_ptr<Engine::ScriptableObject>> assets;
    Tundralis::RadioSettings settings;
    std::string sequenceText;
    std::set<std::string> completed;
    int current = -1;
    FakeRadioInteraction interaction;
    std::shared_ptr<RecordingRadioWindows> windows = std::make_shared<RecordingRadioWindows>();
    FakeRadioTasks* tasks = nullptr;
    std::unique_ptr<Tundralis::RadioModel> model;
};

}  // namespace CraftingTests
