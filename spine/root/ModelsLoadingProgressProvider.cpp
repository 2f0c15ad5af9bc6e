/*
 * Polls its models on each call instead of subscribing to them, so they must outlive it.
 */
#include "spine/root/ModelsLoadingProgressProvider.h"

#include <utility>

#include "spine/models/IModel.h"

namespace Tundralis {

ModelsLoadingProgressProvider::ModelsLoadingProgressProvider(std::vector<IModel*> models) : _models(std::move(models)) {}

float ModelsLoadingProgressProvider::GetProgress() const {
    if (_models.empty()) return 1.0f;
    size_t loaded = 0;
    // A null entry stays in the total but never counts as loaded: one loaded model beside one null
    // gives 0.5.
    for (const IModel* model : _models)
        if (model != nullptr && model->IsLoaded()) ++loaded;
    return static_cast<float>(loaded) / static_cast<float>(_models.size());
}

}  // namespace Tundralis
