#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::PellumoSocial {

// The server settings asset and the social and socket-control persistent
// models (11th and last of the start-up).
void RegisterSocialTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::PellumoSocial
