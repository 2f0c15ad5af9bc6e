#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Brask::UICore {

// Lists the UI framework's components that scenes and templates name. UI
// entity types of features list UIEntity (or Window) among their bases, so
// the UI pool can tell a template's entity type.
void RegisterUiFrameworkTypes(Engine::TypeRegistry& types);

}  // namespace Brask::UICore
