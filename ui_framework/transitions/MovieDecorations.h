#pragma once

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Brask::UICore {

// The steps the movie transitions share on their letter-box bars and header.
class MovieDecorations {
public:
    // How far off screen the disappearance moves each bar.
    static constexpr float HiddenBarOffset = 300.0f;

    static void SetBarsActive(Engine::RectTransform* top, Engine::RectTransform* bottom, bool active);
    static void SetBarY(Engine::RectTransform* bar, float y);
    static void SetHeaderAlpha(Engine::Text* header, float alpha);
};

}  // namespace Brask::UICore
