/*
 * A formatted string variable over a 32-bit integer, able to copy itself while held through its
 * default-typed base.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/FormatedStringVariable.h"

class IntFormatedStringVariable : public FormatedStringVariable<std::int32_t> {
public:
    using FormatedStringVariable<std::int32_t>::FormatedStringVariable;

    std::unique_ptr<FormatedStringVariable<>> Clone() const override {
        return std::make_unique<IntFormatedStringVariable>(*this);
    }
};
