#pragma once

#include <string>

#include "platform/core/Object.h"

namespace Engine {
class FieldReader;
class Image;
}  // namespace Engine

namespace Tundralis::UI {

// The background and icon of a button with an active and an inactive look:
// the two images and the sprite each shows in either state. Fields:
// `_background`, `_icon` (paths), `_backgroundActive`, `_backgroundInactive`,
// `_iconActive`, `_iconInactive` (sprites).
struct ButtonStateLook {
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> icon;
    std::string backgroundActive;
    std::string backgroundInactive;
    std::string iconActive;
    std::string iconInactive;

    void Read(Engine::FieldReader& fields);
    // Both images take the state's sprites (a missing image is left out).
    void Apply(bool active) const;
};

}  // namespace Tundralis::UI
