#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::CloudSave {

// The cloud save's settings asset and windows, and its persistent models.
void RegisterCloudSaveTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::CloudSave
