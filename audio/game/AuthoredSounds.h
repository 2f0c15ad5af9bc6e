#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/AssetHandle.h"

namespace Engine {
class FieldReader;
}

namespace KorvaneAudio {

class SoundEffect;

// The sound effects a scene component names by catalogue address, kept
// loaded as long as the component. An empty or missing field gives none.
class AuthoredSounds {
public:
    SoundEffect* Read(const Engine::FieldReader& fields, std::string_view field);

private:
    std::vector<Engine::AssetHandle> _handles;
};

}  // namespace KorvaneAudio
