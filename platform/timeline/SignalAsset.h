#pragma once

#include <string>
#include <utility>

namespace Engine {

// A named signal a signal marker emits. Signals made at run time are marked
// not to be saved.
class SignalAsset {
public:
    SignalAsset() = default;
    explicit SignalAsset(std::string name, bool dontSave = false) : _name(std::move(name)), _dontSave(dontSave) {}

    const std::string& GetName() const { return _name; }
    bool DontSave() const { return _dontSave; }

private:
    std::string _name;
    bool _dontSave = false;
};

}  // namespace Engine
