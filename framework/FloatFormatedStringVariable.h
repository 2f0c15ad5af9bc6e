#pragma once

#include <memory>

#include "framework/FormatedStringVariable.h"

class FloatFormatedStringVariable : public FormatedStringVariable<float> {
public:
    using FormatedStringVariable<float>::FormatedStringVariable;

    std::unique_ptr<FormatedStringVariable<>> Clone() const override {
        return std::make_unique<FloatFormatedStringVariable>(*this);
    }
};
