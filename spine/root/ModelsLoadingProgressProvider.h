#pragma once

#include <vector>

#include "framework/IProgressProvider.h"

namespace Tundralis {

class IModel;

// The progress of a fixed list of models: the share of them that has loaded
// (1 for an empty list).
class ModelsLoadingProgressProvider : public Brask::IProgressProvider {
public:
    explicit ModelsLoadingProgressProvider(std::vector<IModel*> models);
    float GetProgress() const override;

private:
    std::vector<IModel*> _models;
};

}  // namespace Tundralis
