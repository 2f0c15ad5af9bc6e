#include "spine/models/ModelDataBase.h"

#include <utility>

#include "spine/models/EmptyData.h"
#include "spine/models/IGameDataUpdateVisitor.h"
#include "spine/saving/SavingModel.h"

namespace Tundralis {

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
    });
}

bool ModelDataBase::Save() {
    if (!_isLoaded) return false;
    return SavingModel::Instance().Save(GatherUpdates());
}

void ModelDataBase::PrepareUpdates() {
    if (_hasUpdates) return;
    _updates = Brask::ModelDataUpdates(DataGroupKey(), _version);
    _hasUpdates = true;
}

Brask::ModelDataUpdates ModelDataBase::GatherUpdates() {
    PrepareUpdates();
    _updates.Clear();
    if (_saveProgress && _isLoaded) {
        ProvideUpdates();
        _updates.SetDataVersion(_version);
    }
    // A copy: the kept map keeps its buckets for the next gathering.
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

void ModelDataBase::AddUpdate(const std::string& compositeDataKey, Brask::DataValue value, bool registerKey) {
    PrepareUpdates();
    _updates.Add(compositeDataKey, std::move(value));
    if (registerKey) SavingModel::Instance().RegisterCompositeDataKey(DataGroupKey(), compositeDataKey);
}

}  // namespace Tundralis
