#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"

namespace Tundralis::UI {

// What one speech bubble says and how it looks. An empty sprite is none.
class SpeechBubbleSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(SpeechBubbleSettings, ScriptableObject)
    // Fields as named below, e.g. {"Text": "...", "LocalOffset": [0, 20]}.
    void ReadFields(Engine::FieldReader& fields) override;

    std::string Text;
    // Added to the view's anchored position.
    glm::vec2 LocalOffset{0.0f};
    bool OverrideIcon = false;
    std::string Icon;
    bool OverrideBackgroundColor = false;
    Engine::Color BackgroundColor = Engine::Color::White();
    bool OverrideBackground = false;
    std::string Background;
    std::string Arrow;
    std::string Decoration;
};

}  // namespace Tundralis::UI
