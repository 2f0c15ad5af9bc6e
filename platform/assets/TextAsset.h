#pragma once

#include <string>

#include "platform/core/Object.h"

namespace Engine {

// A text file of content, kept as it was written.
class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string text) : _name(std::move(name)), _text(std::move(text)) {}

    // The file name without extension.
    const std::string& GetName() const override { return _name; }
    const std::string& GetText() const { return _text; }

private:
    std::string _name;
    std::string _text;
};

}  // namespace Engine
