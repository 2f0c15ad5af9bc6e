#pragma once

#include <typeindex>

#include "backend/cloudsave/steps/ICloudSaveStep.h"

namespace Tundralis::CloudSave {

// Holds the one instance of each step and the step last entered.
class ICloudSaveStepsProcessor {
public:
    virtual ~ICloudSaveStepsProcessor() = default;

    // None before the first step is entered.
    virtual ICloudSaveStep* CurrentCloudSaveStep() const = 0;

    // Leaves the current step and enters the registered TStep.
    template <typename TStep>
    void SetNewStep() {
        SetNewStep(std::type_index(typeid(TStep)));
    }
    // The registered TStep, not entered.
    template <typename TStep>
    TStep& GetStepInstance() {
        return static_cast<TStep&>(GetStepInstance(std::type_index(typeid(TStep))));
    }

protected:
    // Throw std::out_of_range for a step type that is not registered.
    virtual void SetNewStep(std::type_index step) = 0;
    virtual ICloudSaveStep& GetStepInstance(std::type_index step) = 0;
};

}  // namespace Tundralis::CloudSave
