#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/save/DataByGroups.h"
#include "framework/save/DataValue.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/io/PlayerPrefs.h"
#include "spine/models/IGameState.h"
#include "spine/models/IGameStatesController.h"
#include "spine/models/ModelBase.h"
#include "spine/models/ModelDataBase.h"
#include "spine/saving/SavingModel.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/TestHost.h"

namespace SpineTests {

// A data group whose values the test sets and reads.
class TestData : public Tundralis::ModelDataBase {
public:
    struct Composite {
        std::string key;
        Brask::DataValue value;
        bool registerKey;
    };

    explicit TestData(Brask::DataGroupKey group) : _group(group) {}

    Brask::DataGroupKey DataGroupKey() const override { return _group; }

    // What ProvideUpdates hands over.
    std::vector<std::pair<Brask::SimpleDataKey, Brask::DataValue>> simple;
    std::vector<Composite> composite;
    std::function<void()> onProvide;

    // What the last OnDataLoaded saw.
    Engine::OrderedMap<std::string, Brask::DataValue> loaded;
    bool wasLoadedFlagSetAtRead = false;
    Brask::Version versionAtRead{9, 9};
    int readCount = 0;

protected:
    void ProvideUpdates() override {
        if (onProvide) onProvide();
        for (const auto& [key, value] : simple) AddUpdate(key, value);
        for (const auto& entry : composite) AddUpdate(entry.key, entry.value, entry.registerKey);
    }
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override {
        ++readCount;
        loaded = data.GetPairs();
        wasLoadedFlagSetAtRead = IsLoaded();
        versionAtRead = Version();
    }

private:
    Brask::DataGroupKey _group;
};

class DataModel : public Tundralis::ModelBase {
public:
    explicit DataModel(Brask::DataGroupKey group) : data(group) {}
    Tundralis::ModelDataBase& SaveableData() override { return data; }
    TestData data;
};

// The current state as the coordinator sees it: a snapshot of its models.
class FakeState : public Tundralis::IGameState {
public:
    std::vector<Tundralis::ModelBase*> models;
    std::vector<float> snapshotTimes;
    std::function<void()> onSnapshot;

    // As the game's states: the save-all gathers in place; false makes it
    // take the snapshot instead.
    bool listSaveables = true;

    Brask::DataByGroups GetDataUpdates() override {
        snapshotTimes.push_back(Engine::Time::ScaledTime());
        if (onSnapshot) onSnapshot();
        std::vector<Brask::ISaveableDataSource*> sources;
        for (auto* model : models) sources.push_back(&model->SaveableData());
        return Brask::DataByGroups::FromModels(sources);
    }
    bool CollectSaveables(std::vector<Brask::ISaveableDataSource*>& sources) override {
        if (!listSaveables) return false;
        snapshotTimes.push_back(Engine::Time::ScaledTime());
        if (onSnapshot) onSnapshot();
        for (auto* model : models) sources.push_back(&model->SaveableData());
        return true;
    }
};

class FakeController : public Tundralis::IGameStatesController {
public:
    Tundralis::IGameState* state = nullptr;
    int reloads = 0;
    std::function<void()> onReload;

    Tundralis::IGameState* GetState() override { return state; }
    void Reload() override {
        ++reloads;
        if (onReload) onReload();
    }
};

// Runs routines for the tests (the game root does it in the game).
class RoutineRunner : public Engine::Component {};

// A fresh engine world, persistent data folder and saving coordinator per test.
class SpineFixture : public ::testing::Test {
protected:
    SpineFixture() {
        Tundralis::SavingModel::DestroyInstance();
        controller.state = &state;
        state.models.push_back(&Tundralis::SavingModel::Instance());
    }
    ~SpineFixture() override { Tundralis::SavingModel::DestroyInstance(); }

    Tundralis::SavingModel& Saving() { return Tundralis::SavingModel::Instance(); }

    // Made ready and loaded, as the persistent holder does at start-up.
    Tundralis::SavingModel& ReadySaving() {
        Saving().InjectDependencies(controller);
        Saving().LoadSync();
        return Saving();
    }

    // A restarted program: a new coordinator reading the file again.
    void Restart() {
        Tundralis::SavingModel::DestroyInstance();
        Engine::PlayerPrefs::Reload();
        state.models.clear();
        state.models.push_back(&Tundralis::SavingModel::Instance());
        ReadySaving();
    }

    RoutineRunner& Runner() {
        if (_runner == nullptr) _runner = Engine::GameObject::Create("Runner")->AddComponent<RoutineRunner>();
        return *_runner;
    }

    Tests::ScopedDataFolder folder;  // before the coordinator opens its store
    Tests::TestHost host;
    FakeState state;
    FakeController controller;

private:
    RoutineRunner* _runner = nullptr;
};

}  // namespace SpineTests
