#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/save/DataGroupKey.h"
#include "framework/save/DataValue.h"
#include "framework/save/IModelDataUpdates.h"
#include "framework/save/ISaveableDataSource.h"
#include "framework/save/ModelDataUpdates.h"
#include "framework/save/SimpleDataKey.h"
#include "framework/save/Version.h"

namespace Tundralis {

class IGameDataUpdateVisitor;

// The persisted data of one model, bound to one data group of the local save.
// A subclass names its group, reads its values in OnDataLoaded and hands them
// over for saving in ProvideUpdates through AddUpdate.
class ModelDataBase : public Brask::ISaveableDataSource {
public:
    ModelDataBase() = default;
    // Gathered values still to be stored are stored first.
    ~ModelDataBase() override;
    ModelDataBase(const ModelDataBase&) = delete;
    ModelDataBase& operator=(const ModelDataBase&) = delete;

    // The shared EmptyData of every model without saved data.
    static ModelDataBase& Empty();

    // When true the load sequence does not read the group at all.
    virtual bool DisableAsyncDataLoading() const { return false; }
    virtual Brask::DataGroupKey DataGroupKey() const = 0;

    // False makes gathering hand over no values (the saved progress stays as it was).
    bool SaveProgress() const { return _saveProgress; }
    void SetSaveProgress(bool save) { _saveProgress = save; }

    // Set when the group's values have been delivered; the load sequence clears it first.
    bool IsLoaded() const { return _isLoaded; }
    void SetIsLoaded(bool loaded) { _isLoaded = loaded; }

    // The version read with the group, or stamped by a data migration.
    const Brask::Version& Version() const { return _version; }
    void SetVersion(const Brask::Version& version) { _version = version; }

    // Asks the saving coordinator to read the group; the values arrive within the call.
    void Load();
    // Writes the group at once when loaded (nothing before); answers whether
    // the file was written.
    bool Save();
    // The group's values for saving: empty (with the version last read) when
    // SaveProgress is false or the data is not loaded.
    Brask::ModelDataUpdates GatherUpdates() final;
    // The same in place, tracking what changed (see ModelDataUpdates).
    Brask::ModelDataUpdates& GatherChanges() final;
    Kind SaveableKind() const override { return Kind::DataGroup; }
    // Reports keys without a value to the framework log.
    void Verify() const;
    // Lets the migration visitor visit the data, then takes its version.
    void AcceptVisitor(IGameDataUpdateVisitor& visitor);

    // The values as last loaded or gathered.
    const Brask::ModelDataUpdates& Updates() const { return _updates; }

protected:
    // Put every value to be saved through AddUpdate.
    virtual void ProvideUpdates() = 0;
    // Read the values (before IsLoaded is set and Version taken from them).
    virtual void OnDataLoaded(const Brask::IModelDataUpdates& data) = 0;

    // Adds or replaces the value under the simple key's text.
    void AddUpdate(Brask::SimpleDataKey key, Brask::DataValue value);
    // Adds or replaces the value under a composite key text; registerKey makes
    // later loads read it back (the registration is saved too).
    void AddUpdate(const std::string& compositeDataKey, Brask::DataValue value, bool registerKey);
    // The same for a flag or number of a type a value is held as: re-adding
    // an unchanged one (a gathering's usual case) makes no DataValue.
    template <typename T>
        requires Brask::DataValue::IsHeldType<T>
    void AddUpdate(const std::string& compositeDataKey, T value, bool registerKey) {
        PrepareUpdates();
        if (_updates.AddHeld(compositeDataKey, value) && registerKey) RegisterKey(compositeDataKey);
    }
    // The same for a text the model keeps: an unchanged one copies nothing.
    void AddTextUpdate(const std::string& compositeDataKey, std::string_view text, bool registerKey) {
        PrepareUpdates();
        if (_updates.AddText(compositeDataKey, text) && registerKey) RegisterKey(compositeDataKey);
    }
    // Re-adds a held value unchanged without building it again; false when
    // the key is not held (then add it).
    bool KeepUpdate(const std::string& key);
    // Runs when the group's values have been read and delivered (after
    // OnDataLoaded). A data whose composite keys are known then may register
    // them here (in the order its gathering adds them), so its first
    // gathering only finds them registered: the work is done at load, not
    // on a frame that saves.
    virtual void RegisterKnownKeys() {}
    void RegisterKey(const std::string& compositeDataKey);
    // Room in the held values for `count` of them (see RegisterKnownKeys).
    void ReserveUpdates(std::size_t count) {
        PrepareUpdates();
        _updates.Reserve(count);
    }

private:
    void PrepareUpdates() {
        if (!_hasUpdates) BindUpdates();
    }
    void BindUpdates();

    Brask::ModelDataUpdates _updates;
    bool _hasUpdates = false;  // _updates is bound to the group (loaded or gathered once)
    bool _saveProgress = true;
    bool _isLoaded = false;
    Brask::Version _version;
};

}  // namespace Tundralis
