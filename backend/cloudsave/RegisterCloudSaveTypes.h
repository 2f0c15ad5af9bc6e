#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::CloudSave {

// The cloud save's settings asset and windows, and its persistent models.
void RegisterCloudSaveTypes(Engine::TypeRegistry& types);
// The settings asset and the windows' components alone (what shipped
// templates name), without the models' places in the start-up.
void RegisterCloudSaveViewTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::CloudSave
