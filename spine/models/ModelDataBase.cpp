#include "spine/models/ModelDataBase.h"

#include <utility>

#include "framework/save/SimpleDataKeyStorage.h"
#include "spine/models/EmptyData.h"
#include "spine/models/IGameDataUpdateVisitor.h"
#include "spine/saving/SavingModel.h"

namespace Tundralis {

ModelDataBase::~ModelDataBase() {
    // A periodic save-all's store pass reads the bag on a later frame.
    if (!_hasUpdates) return;
    if (SavingModel* saving = SavingModel::WithPendingChanges(); saving != nullptr && saving->HasPendingChangesOf(_updates))
        saving->StorePendingChanges();
}

ModelDataBase& ModelDataBase::Empty() {
    static EmptyData empty;
    return empty;
}

void ModelDataBase::Load() {
    SavingModel::Instance().Load(DataGroupKey(), [this](Brask::ModelDataUpdates& values) {
        OnDataLoaded(values);
        _version = values.DataVersion();
        _updates = std::move(values);
        _hasUpdates = true;
        _isLoaded = true;
        RegisterKnownKeys();
        // Room for every key the group is known to have by now (its simple
        // keys and its registered composite keys), made here behind the
        // loading screen: a new game's first save-all then fills the bag
        // without growing it.
        const Brask::DataGroupKey group = DataGroupKey();
        ReserveUpdates(Brask::SimpleDataKeyStorage::GetSimpleKeysOfGroup(group).size() +
                       SavingModel::Instance().Data().GetCompositeKeysOfGroup(group).Size());
    });
}

bool ModelDataBase::Save() {
    if (!_isLoaded) return false;
    return SavingModel::Instance().Save(GatherChanges());
}

void ModelDataBase::BindUpdates() {
    _updates = Brask::ModelDataUpdates(DataGroupKey(), _version);
    _hasUpdates = true;
}

void ModelDataBase::RegisterKey(const std::string& compositeDataKey) {
    SavingModel::Instance().RegisterCompositeDataKey(DataGroupKey(), compositeDataKey);
}

Brask::ModelDataUpdates ModelDataBase::GatherUpdates() {
    // A copy sharing the values with the kept bag (until either changes).
    return GatherChanges();
}

Brask::ModelDataUpdates& ModelDataBase::GatherChanges() {
    // Values gathered before and not stored yet go to the store first: this
    // gathering's changes come after them, as they would have.
    if (SavingModel* saving = SavingModel::WithPendingChanges(); saving != nullptr && saving->HasPendingChangesOf(_updates))
        saving->StorePendingChanges();
    PrepareUpdates();
    if (!_saveProgress || !_isLoaded) {
        if (_updates.Count() > 0) _updates.Clear();
        return _updates;
    }
    // Values are re-added over the held ones, so an unchanged value costs a
    // comparison and no allocation.
    // One ProvideUpdates per gathering: a data that writes only what changed
    // (and clears its change marks as it writes) would give nothing to a
    // second pass. Values it left out stay held, as they stay in the store.
    _updates.BeginGathering();
    ProvideUpdates();
    _updates.SetDataVersion(_version);
    return _updates;
}

void ModelDataBase::Verify() const {
    if (_hasUpdates) _updates.VerifyDataUpdates();
}

void ModelDataBase::AcceptVisitor(IGameDataUpdateVisitor& visitor) {
    visitor.Visit(*this);
    _version = visitor.CurrentVersion();
}

void ModelDataBase::AddUpdate(Brask::SimpleDataKey key, Brask::DataValue value) {
    PrepareUpdates();
    _updates.Add(key, std::move(value));
}

bool ModelDataBase::KeepUpdate(const std::string& key) {
    PrepareUpdates();
    return _updates.Touch(key);
}

void ModelDataBase::AddUpdate(const std::string& compositeDataKey, Brask::DataValue value, bool registerKey) {
    PrepareUpdates();
    // A key already held was registered when it came in.
    const bool isNew = _updates.Add(compositeDataKey, std::move(value));
    if (registerKey && isNew) RegisterKey(compositeDataKey);
}

}  // namespace Tundralis
