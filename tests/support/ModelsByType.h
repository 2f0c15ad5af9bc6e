#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "spine/models/IModelsHolder.h"

namespace Tests {

// Models the test owns, lent to the code under test by their own class, in the
// order they were added.
class ModelsByType : public Tundralis::IModelsHolder {
public:
    template <typename T>
    void Add(T& model) {
        _models.emplace_back(typeid(T), &model);
    }
    Tundralis::IModel* GetModelByType(std::type_index type, bool) override {
        for (auto& [registered, model] : _models)
            if (registered == type) return model;
        return nullptr;
    }
    bool HasModelOfType(std::type_index type) const override {
        for (const auto& entry : _models)
            if (entry.first == type) return true;
        return false;
    }
    std::vector<Tundralis::IModel*> EnumerateModels() const override {
        std::vector<Tundralis::IModel*> models;
        for (const auto& entry : _models) models.push_back(entry.second);
        return models;
    }
    float GetProgress() const override { return 1.0f; }

private:
    std::vector<std::pair<std::type_index, Tundralis::IModel*>> _models;
};

}  // namespace Tests
