/*
 * Fixes the formatted variable's value type to text; Clone copies through the derived type, so
 * nothing is sliced off.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/FormatedStringVariable.h"

class StringFormatedStringVariable : public FormatedStringVariable<std::string> {
public:
    using FormatedStringVariable<std::string>::FormatedStringVariable;

    std::unique_ptr<FormatedStringVariable<>> Clone() const override {
        return std::make_unique<StringFormatedStringVariable>(*this);
    }
};
