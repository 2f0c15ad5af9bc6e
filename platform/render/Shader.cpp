#include "platform/render/Shader.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

namespace {

struct TransparentHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

struct GlobalState {
    std::unordered_map<std::string, int, TransparentHash, std::equal_to<>> propertyIds;
    std::unordered_set<std::string, TransparentHash, std::equal_to<>> keywords;
    std::unordered_map<int, Color> colors;
};

GlobalState& State() {
    static GlobalState state;
    return state;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    auto& ids = State().propertyIds;
    if (auto it = ids.find(name); it != ids.end()) return it->second;
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

void Shader::EnableKeyword(std::string_view keyword) {
    auto& keywords = State().keywords;
    if (keywords.find(keyword) == keywords.end()) keywords.emplace(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = State().keywords;
    if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    const auto& keywords = State().keywords;
    return keywords.find(keyword) != keywords.end();
}

void Shader::SetKeyword(const GlobalKeyword& keyword, bool enabled) {
    if (enabled) EnableKeyword(keyword.GetName());
    else DisableKeyword(keyword.GetName());
}

void Shader::SetGlobalColor(int nameId, const Color& value) { State().colors[nameId] = value; }

Color Shader::GetGlobalColor(int nameId) {
    const auto& colors = State().colors;
    auto it = colors.find(nameId);
    return it == colors.end() ? Color::Clear() : it->second;
}

void Shader::ResetGlobalState() {
    State().keywords.clear();
    State().colors.clear();
}

}  // namespace Engine
