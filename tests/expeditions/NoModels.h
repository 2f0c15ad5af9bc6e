#pragma once

#include <typeindex>
#include <vector>

#include "spine/models/IModelsHolder.h"

namespace ExpeditionsTests {

// A models holder with no model at all.
class NoModels : public Tundralis::IModelsHolder {
public:
    Tundralis::IModel* GetModelByType(std::type_index, bool) override { return nullptr; }
    bool HasModelOfType(std::type_index) const override { return false; }
    std::vector<Tundralis::IModel*> EnumerateModels() const override { return {}; }
    float GetProgress() const override { return 1.0f; }
};

}  // namespace ExpeditionsTests
