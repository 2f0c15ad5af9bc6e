#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/DataByGroups.h"
#include "framework/save/DataGroupKey.h"
#include "framework/save/ModelDataUpdates.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/Event.h"
#include "spine/models/IGameStatesController.h"
#include "spine/models/IOnApplicationFocusListener.h"
#include "spine/models/IOnApplicationPauseListener.h"
#include "spine/models/IOnApplicationQuitListener.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/SingletonModel.h"
#include "spine/saving/LocalSaver.h"
#include "spine/saving/SavingModelData.h"
#include "spine/saving/SnapshotJson.h"

namespace Tundralis {

// The one way model data reaches the local save: reads a group when a model
// loads, writes one group at once, writes every saveable model of the current
// state with one file write (periodically on the game clock, on focus loss,
// system pause, quit and state switches), extracts and replaces the whole save.
// One instance per process, kept with its store across whole-game reloads.
class SavingModel final : public SingletonModel<SavingModel>,
                          public IUpdateListener,
                          public IOnApplicationFocusListener,
                          public IOnApplicationPauseListener,
                          public IOnApplicationQuitListener {
public:
    static constexpr float AutoSaveDelay = 30.0f;
    static constexpr float SaveAllPeriodicity = 60.0f;
    // The publishing SDK's device id: kept across a whole-save replacement.
    static constexpr std::string_view DeviceIdKey = "pellumo_deviceId";

    // Receives the group's values (the receiver may keep them by moving).
    using LoadCallback = std::function<void(Brask::ModelDataUpdates& values)>;

    ~SavingModel() override;

    // Makes the coordinator ready and schedules the first periodic save-all
    // AutoSaveDelay seconds of game clock from now.
    SavingModel& InjectDependencies(IGameStatesController& controller);
    // The root calls it when it goes; save-alls then do nothing until the next
    // InjectDependencies.
    void ForgetController(const IGameStatesController& controller);

    // The model's own loading stays reachable beside the group read.
    using ModelBase::Load;
    // Reads one group (simple keys, then its registered composite keys); the
    // callback runs before Load returns. Nothing happens when not ready.
    void Load(Brask::DataGroupKey group, const LoadCallback& callback);
    // Writes one group at once (the file writer does the disk part). A failure
    // to hand it over is logged and answers false; a failed disk write is
    // logged by the writer and the next write retries.
    bool Save(const Brask::ModelDataUpdates& values);
    // Gathers the current state's snapshot and hands it to the file writer;
    // a failure is logged. Answers whether the write was handed over.
    bool SaveAll() { return RunSaveAll(false); }
    // Whether a periodic save-all's values or document wait for a later
    // frame (or the store's next use) to go to the store or the file writer.
    bool WriteIsPending() const {
        return _localSaver.Store().HasPendingWrite() || _localSaver.Store().HasPendingChanges();
    }
    // Stores such values and hands such a document over now (a failure is logged).
    void FlushPendingWrite();
    // Stores a periodic save-all's gathered values now, when they wait.
    void StorePendingChanges();
    // Whether the bag's gathered values wait to be stored: a model going, or
    // gathering again, has them stored first.
    bool HasPendingChangesOf(const Brask::ModelDataUpdates& bag) const;
    // The coordinator whose gathered values wait for the store, or null (also
    // once it has begun to go, so its own members' ends never reach it).
    static SavingModel* WithPendingChanges() { return _withPendingChanges; }
    void RegisterCompositeDataKey(Brask::DataGroupKey group, const std::string& compositeDataKey);
    // SaveAll, then the whole save read back from the store, one bag per group.
    Brask::DataByGroups GetSaveData();
    // That snapshot's JSON without the group `left`, of the store as it is
    // (no save-all: the caller saves first), nothing copied into bags.
    std::string SavedSnapshotJson(Brask::DataGroupKey left);
    // Replaces the whole save with the snapshot (one file write), keeps the
    // device id, runs the callback and reloads the game. An empty snapshot is
    // refused; a failed write keeps the previous save and is raised.
    void LoadSave(const Brask::DataByGroups& gameSave, const std::function<void()>& onOldDataDeleted);
    // Stops the frame-spread save-all when one runs, and forgets it.
    void InterruptAutoSave();
    // The frame-spread save-all: stops a running one, then gathers one
    // saveable model of the current state every 10 frames and writes them
    // all with one file write after the last. Nothing in the game starts it.
    void SaveAllAsync();
    bool IsAutoSaveRunning() const { return _autoSaveRoutine.IsRunning(); }
    bool IsReady(bool logError) const;

    // Raised on the frame a save-all is known to have failed, with the
    // reason: its gathering or hand-over threw, or the file writer could not
    // write its document. The game goes on; the values stay in the store and
    // the next write retries.
    Engine::Event<const std::string&> SaveAllFailed;
    // Whether the last save-all whose outcome is known failed.
    bool LastSaveAllFailed() const { return _lastSaveAllFailed; }
    // Takes up the outcome of the last handed save-all once its document is
    // written (each frame, and after the waits of focus, pause and quit).
    void TakeUpWriteOutcome();

    float NextSaveAllTime() const { return _nextSaveAllTime; }
    // The saver with every gathered value in its store.
    LocalSaver& GetLocalSaver() {
        StorePendingChanges();
        return _localSaver;
    }
    const SavingModelData& Data() const { return _data; }

    ModelDataBase& SaveableData() override { return _data; }

    // Periodic save-all on the game clock. Its frame gathers; the values go
    // to the store with the next frame and the document to the file writer
    // with the one after, so no frame does all three (a new game's first
    // save-all brings hundreds of new keys).
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

private:
    friend class SingletonModel<SavingModel>;
    SavingModel();

    // The store's entries plus every key that may come in: the registered
    // composite keys, the version keys and the simple keys.
    std::size_t KnownKeyCount() const;
    bool RunSaveAll(bool writeSoon);
    Engine::Routine SaveAllAsyncRoutine();
    // Gathers each source in place, then stores what changed, coordinator
    // last (writeSoon: stored a frame later, see StoreChangesSoon).
    void SaveChangesOf(const std::vector<Brask::ISaveableDataSource*>& sources, bool writeSoon);
    // Stores the gathered bags and asks for the write soon.
    void StoreGathered();
    static void StoreGatheredOf(void* saving) { static_cast<SavingModel*>(saving)->StoreGathered(); }
    void SaveAllFailedWith(const std::string& reason);

    static inline SavingModel* _withPendingChanges = nullptr;
    SavingModelData _data;
    LocalSaver _localSaver;
    SnapshotJson _snapshotJson;
    bool _wereDependenciesInjected = false;
    IGameStatesController* _gameStatesController = nullptr;
    float _nextSaveAllTime = 0.0f;
    // A save-all's document is on its way to the disk; its outcome comes later.
    bool _awaitingWrite = false;
    bool _lastSaveAllFailed = false;
    // The batch of the frame-spread save-all and its routine.
    Brask::DataByGroups _autoSaveBatch;
    Engine::RoutineHandle _autoSaveRoutine;
    // Reused by every save-all.
    std::vector<Brask::ISaveableDataSource*> _sources;
    std::vector<Brask::ModelDataUpdates*> _gathered;
};

}  // namespace Tundralis
