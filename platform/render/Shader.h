#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/GlobalKeyword.h"

namespace Engine {

// The global shader state every material reads: keywords switched on by name
// and colour properties by id. Nothing draws; the game and tests read it
// back. Process-wide, as a renderer's globals are: it survives scene loads
// and game reloads.
class Shader {
public:
    // Every named shader exists headless: the same object per name for the
    // whole process; null for an empty name.
    static const Shader* Find(std::string_view name);
    const std::string& GetName() const { return _name; }

    // The same id for the same name, for the whole process.
    static int PropertyToID(std::string_view name);

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    static void SetKeyword(const GlobalKeyword& keyword, bool enabled);
    static bool IsKeywordEnabled(const GlobalKeyword& keyword) { return IsKeywordEnabled(keyword.GetName()); }

    static void SetGlobalColor(int nameId, const Color& value);
    static void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalColor(PropertyToID(name), value); }
    // Clear (all channels 0) for a property never set.
    static Color GetGlobalColor(int nameId);
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }

    // Forgets keywords and colours (property ids stay); for tests.
    static void ResetGlobalState();

    // The shader's own keyword space: the keywords its materials may switch.
    bool HasLocalKeyword(std::string_view keyword) const;
    // Declared by content (or tests) on the named shader, once per process.
    static void DeclareLocalKeyword(std::string_view shaderName, std::string_view keyword);

    explicit Shader(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
    std::vector<std::string> _localKeywords;
};

}  // namespace Engine
