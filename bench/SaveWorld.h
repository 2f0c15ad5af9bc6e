#pragma once

// A save of the game's shape for benchmarks: 60 models holding 20,000 values
// in all (composite keys registered, numbers, flags and small JSON records),
// any share of which a benchmark changes before its next save-all.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "framework/save/DataByGroups.h"
#include "framework/save/SavedText.h"
#include "platform/io/Application.h"
#include "spine/models/IGameState.h"
#include "spine/models/IGameStatesController.h"
#include "spine/models/ModelBase.h"
#include "spine/models/ModelDataBase.h"
#include "spine/saving/SavingModel.h"

namespace BenchSave {

namespace fs = std::filesystem;

constexpr int ModelCount = 60;
constexpr int ValueCount = 20000;

// A data folder of its own (the name's end tells benchmarks of one program apart).
class BenchFolder {
public:
    explicit BenchFolder(const std::string& suffix = "") {
        _path = fs::temp_directory_path() / ("tundralis-bench-save-" + std::to_string(::getpid()) + suffix);
        fs::remove_all(_path);
        fs::create_directories(_path);
        Engine::Application::SetPersistentDataPath(_path);
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

class BenchData final : public Tundralis::ModelDataBase {
public:
    BenchData(Brask::DataGroupKey group, int index, int values) : _group(group) {
        for (int i = 0; i < values; ++i)
            _keys.push_back("Destructible_" + std::to_string(index) + "_" + std::to_string(i * 7919));
    }
    Brask::DataGroupKey DataGroupKey() const override { return _group; }
    // The next gathering changes the values whose index is below `changed`
    // (the records among them get a new text).
    void ChangeNext(std::size_t changed) {
        ++_round;
        _changed = changed;
    }
    // A data that hands over only its changed values once it has handed
    // over all (as the game's destructibles do): the others stay held.
    void WriteOnlyChanges(bool only) { _onlyChanges = only; }

protected:
    void ProvideUpdates() override {
        const std::size_t count = _onlyChanges && _handedAll ? std::min(_changed, _keys.size()) : _keys.size();
        _handedAll = true;
        for (std::size_t i = 0; i < count; ++i) {
            const int bump = i < _changed ? _round : 0;
            switch (i % 4) {
                case 0: AddUpdate(_keys[i], static_cast<int>(i * 31) + bump, true); break;
                case 1: AddUpdate(_keys[i], ((i + static_cast<std::size_t>(bump)) & 8) != 0, true); break;
                case 2: AddUpdate(_keys[i], static_cast<float>(i % 1000 + static_cast<std::size_t>(bump)) / 7.0f, true); break;
                default:
                    // A record is the model's own text: only a changed one is built
                    // again, and an unchanged one is not copied.
                    // Built in its own buffer, as the game's models write their texts.
                    if (i >= _records.size()) _records.resize(i + 1);
                    std::string& record = _records[i];
                    if (record.empty() || bump != 0) {
                        record.clear();
                        record += R"({"id":")";
                        AppendNumber(record, static_cast<long long>(i));
                        record += R"(","state":)";
                        AppendNumber(record, 2 + bump);
                        record += R"(,"hp":[40,20]})";
                    }
                    AddTextUpdate(_keys[i], record, true);
            }
        }
    }
    void OnDataLoaded(const Brask::IModelDataUpdates&) override {}

    // As the game's models write numbers into their texts.
    static void AppendNumber(std::string& out, long long value) { Brask::SavedText::AppendInteger(out, value); }

private:
    Brask::DataGroupKey _group;
    std::vector<std::string> _keys;
    std::vector<std::string> _records;
    int _round = 0;
    std::size_t _changed = 0;
    bool _onlyChanges = false;
    bool _handedAll = false;
};

class BenchModel final : public Tundralis::ModelBase {
public:
    BenchModel(Brask::DataGroupKey group, int index, int values) : _data(group, index, values) {}
    Tundralis::ModelDataBase& SaveableData() override { return _data; }
    BenchData& Data() { return _data; }

private:
    BenchData _data;
};

class BenchState final : public Tundralis::IGameState, public Tundralis::IGameStatesController {
public:
    std::vector<Tundralis::ModelBase*> models;
    Brask::DataByGroups GetDataUpdates() override {
        std::vector<Brask::ISaveableDataSource*> sources;
        sources.reserve(models.size());
        for (auto* model : models) sources.push_back(&model->SaveableData());
        return Brask::DataByGroups::FromModels(sources);
    }
    // False takes the snapshot path (every value converted), as a state that
    // cannot list its models would.
    bool CollectSaveables(std::vector<Brask::ISaveableDataSource*>& sources) override {
        if (!listSaveables) return false;
        for (auto* model : models) sources.push_back(&model->SaveableData());
        return true;
    }
    bool listSaveables = true;
    IGameState* GetState() override { return this; }
    void Reload() override {}
};

// The coordinator and 59 loaded models (the coordinator's own key lists are
// the 60th), in groups of their own past the game's; or, given the game's
// groups, one model in each, the values spread over them.
struct World {
    explicit World(std::vector<Brask::DataGroupKey> groups = {}) {
        Tundralis::SavingModel::DestroyInstance();
        auto& saving = Tundralis::SavingModel::Instance();
        saving.InjectDependencies(state);
        saving.LoadSync();
        if (groups.empty())
            for (int i = 0; i < ModelCount - 1; ++i) groups.push_back(static_cast<Brask::DataGroupKey>(100 + i));
        const int models = static_cast<int>(groups.size());
        for (int i = 0; i < models; ++i) {
            const int values = ValueCount / models + (i < ValueCount % models ? 1 : 0);
            owned.push_back(std::make_unique<BenchModel>(groups[static_cast<std::size_t>(i)], i, values));
            owned.back()->LoadSync();
            state.models.push_back(owned.back().get());
        }
        state.models.push_back(&saving);
    }
    ~World() { Tundralis::SavingModel::DestroyInstance(); }

    BenchFolder folder;
    BenchState state;
    std::vector<std::unique_ptr<BenchModel>> owned;
};

}  // namespace BenchSave
