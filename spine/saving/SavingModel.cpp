#include "spine/saving/SavingModel.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>

#include "framework/save/SimpleDataKeyStorage.h"
#include "platform/async/WaitForFrames.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/io/FileWriter.h"
#include "platform/io/PlayerPrefs.h"
#include "spine/root/Game.h"

namespace Tundralis {

namespace {

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Puts the device id back when it goes, whatever happened meanwhile.
class DeviceIdKeeper {
public:
    explicit DeviceIdKeeper(std::string_view key)
        : _key(key), _had(Engine::PlayerPrefs::HasKey(key)), _value(Engine::PlayerPrefs::GetString(key)) {}
    ~DeviceIdKeeper() {
        if (_had) Engine::PlayerPrefs::SetString(_key, _value);
        Engine::PlayerPrefs::Save();
    }
    DeviceIdKeeper(const DeviceIdKeeper&) = delete;
    DeviceIdKeeper& operator=(const DeviceIdKeeper&) = delete;

private:
    std::string_view _key;
    bool _had;
    std::string _value;
};

}  // namespace

SavingModel::SavingModel() = default;

SavingModel::~SavingModel() {
    if (_autoSaveRoutine.IsRunning()) _autoSaveRoutine.Stop();
    // Gathered values reach the store (and its last write) before it goes.
    StorePendingChanges();
    if (_withPendingChanges == this) _withPendingChanges = nullptr;
}

SavingModel& SavingModel::InjectDependencies(IGameStatesController& controller) {
    _gameStatesController = &controller;
    _wereDependenciesInjected = true;
    _nextSaveAllTime = Engine::Time::ScaledTime() + AutoSaveDelay;
    return *this;
}

void SavingModel::ForgetController(const IGameStatesController& controller) {
    if (_gameStatesController == &controller) _gameStatesController = nullptr;
}

bool SavingModel::IsReady(bool logError) const {
    if (!_wereDependenciesInjected && logError)
        Engine::Log::Error("SavingModel is used before its dependencies were injected");
    return _wereDependenciesInjected;
}

void SavingModel::Load(Brask::DataGroupKey group, const LoadCallback& callback) {
    if (!IsReady(true) || !callback) return;
    Brask::ModelDataUpdates values = _localSaver.Load(group, Brask::SimpleDataKeyStorage::GetSimpleKeysOfGroup(group),
                                                      _data.GetCompositeKeysOfGroup(group).Keys());
    callback(values);
    // The store makes room at load for every key known by now (the loaded
    // model may have registered its own): the first save-all of a new game
    // brings hundreds, and its frame then grows no lists.
    _localSaver.Store().Reserve(KnownKeyCount());
}

std::size_t SavingModel::KnownKeyCount() const {
    std::size_t count = _localSaver.Store().RawData().Dict.size();
    std::size_t known = 0;
    for (const auto& [group, keys] : _data.CompositeKeysByGroup()) known += keys.Size() + 1;  // and its version
    for (const auto& [group, keys] : Brask::SimpleDataKeyStorage::SimpleKeysStringsByGroup()) known += keys.size();
    return std::max(count, known);
}

bool SavingModel::Save(const Brask::ModelDataUpdates& values) {
    if (!IsReady(true)) return false;
    try {
        _localSaver.Save(values, true);
        return true;
    } catch (...) {
        // The values stay in the store and reach the file with the next write.
        Engine::Log::Error("Save of data group " + Brask::ToString(values.DataGroupKey()) +
                           " failed with exception: " + Describe(std::current_exception()));
        return false;
    }
}

bool SavingModel::RunSaveAll(bool writeSoon) {
    if (!_wereDependenciesInjected || _gameStatesController == nullptr) return false;
    try {
        // The values gathered before go to the store first, as they would have.
        _localSaver.Store().StorePendingChanges();
        IGameState* state = _gameStatesController->GetState();
        if (state == nullptr) return false;
        _sources.clear();
        if (state->CollectSaveables(_sources)) {
            SaveChangesOf(_sources, writeSoon);
        } else {
            // Every value of the snapshot is stored; its bags share the
            // models' values and store hints, so an unchanged one is compared
            // where the store keeps it, without a lookup or a UTF-8 check.
            Brask::DataByGroups snapshot = state->GetDataUpdates();
            for (auto& entry : snapshot.DataByGroup()) {
                entry.second.MarkAllChanged();
                _localSaver.SaveChanges(entry.second);
            }
            if (writeSoon) _localSaver.WriteOnDiskSoon();
            else _localSaver.WriteOnDisk();
        }
        _nextSaveAllTime = Engine::Time::ScaledTime() + SaveAllPeriodicity;
        _awaitingWrite = true;
        return true;
    } catch (...) {
        const std::string reason = Describe(std::current_exception());
        Engine::Log::Error("Save all failed with exception: " + reason);
        SaveAllFailedWith(reason);
        return false;
    }
}

void SavingModel::SaveAllFailedWith(const std::string& reason) {
    _awaitingWrite = false;
    _lastSaveAllFailed = true;
    SaveAllFailed.Raise(reason);
}

void SavingModel::TakeUpWriteOutcome() {
    if (!_awaitingWrite || WriteIsPending() || _localSaver.Store().IsWriting()) return;
    _awaitingWrite = false;
    const std::string failure = _localSaver.Store().LastWriteFailure();
    if (failure.empty()) _lastSaveAllFailed = false;
    else SaveAllFailedWith(failure);
}

void SavingModel::SaveChangesOf(const std::vector<Brask::ISaveableDataSource*>& sources, bool writeSoon) {
    // Everything is gathered (and a repeated group refused) before the store
    // changes, as a snapshot would be.
    _gathered.clear();
    Brask::ISaveableDataSource* coordinator = nullptr;
    auto gather = [this](Brask::ISaveableDataSource& source) {
        Brask::ModelDataUpdates& bag = source.GatherChanges();
        for (const Brask::ModelDataUpdates* other : _gathered)
            if (other->DataGroupKey() == bag.DataGroupKey())
                throw std::invalid_argument("Data group " + Brask::ToString(bag.DataGroupKey()) + " is already present");
        _gathered.push_back(&bag);
    };
    for (Brask::ISaveableDataSource* source : sources) {
        if (source == nullptr) continue;
        switch (source->SaveableKind()) {
            case Brask::ISaveableDataSource::Kind::NothingToSave: break;
            case Brask::ISaveableDataSource::Kind::SavingCoordinator: coordinator = source; break;
            case Brask::ISaveableDataSource::Kind::DataGroup: gather(*source); break;
        }
    }
    // Its key lists need every other model's keys registered first.
    if (coordinator != nullptr) gather(*coordinator);
    if (writeSoon) {
        // The bags keep the gathered values and their changes until stored;
        // anything that needs the store or a bag before then stores them first.
        _localSaver.Store().StoreChangesSoon(&SavingModel::StoreGatheredOf, this);
        _withPendingChanges = this;
        return;
    }
    const bool everything = _localSaver.TakeStoreEverything();
    for (Brask::ModelDataUpdates* bag : _gathered) {
        if (everything) bag->MarkAllChanged();
        _localSaver.SaveChanges(*bag);
    }
    _gathered.clear();
    _localSaver.WriteOnDisk();
}

void SavingModel::StoreGathered() {
    if (_withPendingChanges == this) _withPendingChanges = nullptr;
    try {
        const bool everything = _localSaver.TakeStoreEverything();
        for (Brask::ModelDataUpdates* bag : _gathered) {
            if (everything) bag->MarkAllChanged();
            _localSaver.SaveChanges(*bag);
        }
        _gathered.clear();
        _localSaver.WriteOnDiskSoon();
    } catch (...) {
        _gathered.clear();
        const std::string reason = Describe(std::current_exception());
        Engine::Log::Error("Save all failed with exception: " + reason);
        SaveAllFailedWith(reason);
    }
}

void SavingModel::StorePendingChanges() { _localSaver.Store().StorePendingChanges(); }

bool SavingModel::HasPendingChangesOf(const Brask::ModelDataUpdates& bag) const {
    if (_withPendingChanges != this) return false;
    return std::find(_gathered.begin(), _gathered.end(), &bag) != _gathered.end();
}

void SavingModel::InterruptAutoSave() {
    if (_autoSaveRoutine.IsRunning()) Game::StopRoutine(_autoSaveRoutine);
    _autoSaveRoutine = Engine::RoutineHandle();
}

void SavingModel::SaveAllAsync() {
    InterruptAutoSave();
    _autoSaveRoutine = Game::StartRoutine(SaveAllAsyncRoutine());
}

Engine::Routine SavingModel::SaveAllAsyncRoutine() {
    _autoSaveBatch = Brask::DataByGroups();
    IGameState* state = _gameStatesController != nullptr ? _gameStatesController->GetState() : nullptr;
    std::vector<Brask::ISaveableDataSource*> sources;
    for (std::size_t index = 0; state != nullptr; ++index) {
        // The list is taken anew after every wait: only the state's models of
        // this frame are touched, and a state switch ends the batch unwritten.
        if (_gameStatesController == nullptr || _gameStatesController->GetState() != state) co_return;
        sources.clear();
        if (!state->CollectSaveables(sources)) {
            // A state that lists no models saves as a whole, at once.
            RunSaveAll(false);
            co_return;
        }
        if (index >= sources.size()) break;
        Brask::ISaveableDataSource* source = sources[index];
        if (source == nullptr || source->SaveableKind() == Brask::ISaveableDataSource::Kind::NothingToSave) continue;
        try {
            Brask::ModelDataUpdates updates = source->GatherUpdates();
            _autoSaveBatch.AddData(updates.DataGroupKey(), std::move(updates));
        } catch (...) {
            Engine::Log::Error("Save all failed with exception: " + Describe(std::current_exception()));
            _autoSaveBatch = Brask::DataByGroups();
            co_return;
        }
        co_yield Engine::WaitForFrames(10);
    }
    try {
        if (state != nullptr) _localSaver.SaveAllInternal(_autoSaveBatch.DataByGroup());
    } catch (...) {
        Engine::Log::Error("Save all failed with exception: " + Describe(std::current_exception()));
    }
    _autoSaveBatch = Brask::DataByGroups();
}

void SavingModel::RegisterCompositeDataKey(Brask::DataGroupKey group, const std::string& compositeDataKey) {
    _data.RegisterCompositeKey(group, compositeDataKey);
}

Brask::DataByGroups SavingModel::GetSaveData() {
    SaveAll();
    return _localSaver.ExtractSave(_data.CompositeKeysByGroup());
}

std::string SavingModel::SavedSnapshotJson(Brask::DataGroupKey left) {
    return _snapshotJson.Build(_localSaver.Store(), _data.CompositeKeysByGroup(), left);
}

void SavingModel::LoadSave(const Brask::DataByGroups& gameSave, const std::function<void()>& onOldDataDeleted) {
    if (gameSave.DataByGroup().empty()) {
        Engine::Log::Warning("LoadSave aborted: incoming save is empty, keeping current data");
        return;
    }
    {
        DeviceIdKeeper deviceId(DeviceIdKey);
        // The incoming save is built in memory and written once; only then
        // are the old player preferences let go.
        _localSaver.ReplaceAll(gameSave.DataByGroup());
        Engine::PlayerPrefs::DeleteAll();
    }
    if (onOldDataDeleted) {
        try {
            onOldDataDeleted();
        } catch (...) {
            Engine::Log::Error("LoadSave callback failed: " + Describe(std::current_exception()));
        }
    }
    if (_gameStatesController != nullptr) _gameStatesController->Reload();
}

void SavingModel::FlushPendingWrite() {
    if (!WriteIsPending()) return;
    try {
        _localSaver.Store().FlushPendingWrite();
    } catch (...) {
        const std::string reason = Describe(std::current_exception());
        Engine::Log::Error("Save all failed with exception: " + reason);
        if (_awaitingWrite) SaveAllFailedWith(reason);
    }
}

void SavingModel::Update() {
    Engine::FileWriter::Shared().DeliverLogs();
    TakeUpWriteOutcome();
    // A save-all's values this frame, its document the next.
    if (_localSaver.Store().HasPendingChanges()) StorePendingChanges();
    else FlushPendingWrite();
    if (!_wereDependenciesInjected) return;
    if (Engine::Time::ScaledTime() < _nextSaveAllTime) return;
    RunSaveAll(true);
    _nextSaveAllTime = Engine::Time::ScaledTime() + SaveAllPeriodicity;
}

// The process may die soon after these: they wait until every write is on the disk.
void SavingModel::OnApplicationFocus(bool focus) {
    if (focus) return;
    SaveAll();
    Engine::FileWriter::Shared().WaitIdle();
    TakeUpWriteOutcome();
}

void SavingModel::OnApplicationPause(bool pause) {
    if (!pause) return;
    SaveAll();
    Engine::FileWriter::Shared().WaitIdle();
    TakeUpWriteOutcome();
}

void SavingModel::OnApplicationQuit() {
    SaveAll();
    Engine::FileWriter::Shared().WaitIdle();
    TakeUpWriteOutcome();
}

}  // namespace Tundralis
