#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A global shader keyword, named once and switched through Shader.
class GlobalKeyword {
public:
    GlobalKeyword() = default;
    static GlobalKeyword Create(std::string_view name) { return GlobalKeyword(std::string(name)); }

    const std::string& GetName() const { return _name; }

private:
    explicit GlobalKeyword(std::string name) : _name(std::move(name)) {}
    std::string _name;
};

}  // namespace Engine
