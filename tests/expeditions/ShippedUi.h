/*
 * Builds the UI root for a test from shipped template text, with its window pool cut down to the
 * prototypes the test asks for. MakeShippedUi resets the screen, registers the component types,
 * writes the templates into the host's content and only then loads and instantiates the root in a
 * new active scene. Types and content come first because the load at the end relies on them.
 */
#pragma once

#include <string>
#include <vector>

#include "hud/RegisterHudTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Screen.h"
#include "spine/RegisterSpineTypes.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/facade/UIModel.h"

namespace ExpeditionsTests {

// The shipped UI root in `host`'s world, with these shipped templates copied
// and only `prototypes` in its window pool; null when it cannot be made.
inline Brask::UICore::UIModel* MakeShippedUi(Tests::TestHost& host, const std::vector<std::string>& templates,
                                             const std::vector<std::string>& prototypes) {
    Engine::Screen::Reset();
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiTypes(types);
    Engine::RegisterPlatformUiInputTypes(types);
    Brask::UICore::RegisterUiFrameworkTypes(types);
    Tundralis::RegisterSpineTypes(types);
    Tundralis::UI::RegisterHudTypes(types);
    for (const std::string& name : templates) {
        const std::string file = "templates/" + name + ".json";
        host.WriteContent(file, Tests::ShippedText(file));
    }
    std::string pool;
    // Names A and B give "A", "B"; no names give an empty array. Names go in unescaped.
    for (const std::string& name : prototypes) pool += (pool.empty() ? "\"" : ", \"") + name + "\"";
    std::string root = Tests::ShippedText("templates/PersistentUI.json");
    // The list is replaced as text, up to the first closing bracket after the key. This needs
    // exactly this spacing in the template and no bracket inside an entry.
    const size_t from = root.find("\"_prototypes\": [");
    if (from == std::string::npos) return nullptr;
    const size_t to = root.find(']', from);
    root.replace(from, to - from + 1, "\"_prototypes\": [" + pool + "]");
    host.WriteContent("templates/PersistentUI.json", root);
    Engine::Runtime& runtime = host.GetRuntime();
    runtime.SetActiveScene(&runtime.CreateScene("PersistentScene"));
    Engine::GameObject* object = runtime.Instantiate(runtime.LoadTemplate("PersistentUI"));
    return object != nullptr ? object->GetComponent<Brask::UICore::UIModel>() : nullptr;
}

}  // namespace ExpeditionsTests
