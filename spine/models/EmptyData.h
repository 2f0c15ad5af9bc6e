#pragma once

#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The data of every model that saves nothing: never read, never gathered,
// never counted as saveable.
class EmptyData final : public ModelDataBase {
public:
    bool DisableAsyncDataLoading() const override { return true; }
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::None; }
    Kind SaveableKind() const override { return Kind::NothingToSave; }

protected:
    void ProvideUpdates() override {}
    void OnDataLoaded(const Brask::IModelDataUpdates&) override {}
};

}  // namespace Tundralis
