/*
 * Keeps the process-wide shader state in memory: property ids, enabled keywords, global colours
 * and one Shader object per name. The static methods all work on the single GlobalState behind
 * State(), and colours are stored under the ids PropertyToID gives out.
 */
#include "platform/render/Shader.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

namespace {

// Together with std::equal_to<> this lets find take a string_view without building a std::string.
struct TransparentHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

struct GlobalState {
    std::unordered_map<std::string, int, TransparentHash, std::equal_to<>> propertyIds;
    std::unordered_set<std::string, TransparentHash, std::equal_to<>> keywords;
    std::unordered_map<int, Color> colors;
    std::unordered_map<std::string, std::unique_ptr<Shader>, TransparentHash, std::equal_to<>> shaders;
};

GlobalState& State() {
    static GlobalState state;
    return state;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    auto& ids = State().propertyIds;
    if (auto it = ids.find(name); it != ids.end()) return it->second;
    // Ids count up from 1: the first name gets 1, the second 2. This stays unique only because no
    // name is ever removed; after a removal the size would lead to an id already in use.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

const Shader* Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& shaders = State().shaders;
    if (auto it = shaders.find(name); it != shaders.end()) return it->second.get();
    // An unknown name creates its shader. Entries are never erased, so the returned pointer stays
    // valid for callers that keep it.
    return shaders.emplace(std::string(name), std::make_unique<Shader>(std::string(name))).first->second.get();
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
    // A lookup with find, so reading an unset colour adds no entry.
    auto it = colors.find(nameId);
    return it == colors.end() ? Color::Clear() : it->second;
}

// Shaders and their local keywords stay too, so pointers from Find remain usable.
void Shader::ResetGlobalState() {
    State().keywords.clear();
    State().colors.clear();
}

bool Shader::HasLocalKeyword(std::string_view keyword) const {
    for (const auto& declared : _localKeywords)
        if (declared == keyword) return true;
    return false;
}

void Shader::DeclareLocalKeyword(std::string_view shaderName, std::string_view keyword) {
    // Find hands out the one object per name; it is owned here, so it may change.
    auto* shader = const_cast<Shader*>(Find(shaderName));
    // Null only for an empty name, as Find creates the rest; a keyword declared twice is stored
    // once.
    if (shader == nullptr || shader->HasLocalKeyword(keyword)) return;
    shader->_localKeywords.emplace_back(keyword);
}

}  // namespace Engine
