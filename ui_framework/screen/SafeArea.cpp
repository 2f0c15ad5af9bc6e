/*
 * Converts the horizontal safe area from screen to canvas units and writes it to the left and
 * right offsets of its own rectangle. This happens only in OnEnable, so a later change of screen
 * or canvas size counts from the next enable.
 */
#include "ui_framework/screen/SafeArea.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace Brask::UICore {

void SafeArea::ReadFields(Engine::FieldReader& fields) { fields.Reference("_canvasRectTransform", _canvasRectTransform); }

void SafeArea::SetCanvasRectTransform(Engine::RectTransform* canvasRectTransform) {
    _canvasRectTransform = canvasRectTransform;
}

Engine::Rect SafeArea::GetSafeArea() { return Engine::Screen::SafeArea(); }

void SafeArea::OnEnable() {
    const Engine::Rect safeArea = GetSafeArea();
    const int screenWidth = Engine::Screen::Width();
    const int canvasWidth = _canvasRectTransform ? static_cast<int>(_canvasRectTransform->GetRect().width) : 0;
    const int safeWidth = static_cast<int>(safeArea.width);
    const int safeLeft = static_cast<int>(safeArea.x);
    int left = 0;
    _offset = 0;
    if (screenWidth > 0) {
        // With a screen 2000 wide, a safe width of 1500 starting at 375 and a canvas 800 wide, the
        // offset is 200 and left is 150, which leaves 50 for the right.
        _offset = static_cast<int>((1.0f - float(safeWidth) / float(screenWidth)) * float(canvasWidth));
        left = static_cast<int>(float(safeLeft) / float(screenWidth) * float(canvasWidth));
    }
    // Whatever the left inset does not take is on the right.
    const int right = _offset - left;

    auto* rect = GetComponent<Engine::RectTransform>();
    // Offset is already updated here, even for an object without a rectangle.
    if (rect == nullptr) return;
    rect->SetAnchorMin(glm::vec2(0.0f));
    rect->SetAnchorMax(glm::vec2(1.0f));
    // Only x is replaced, so the vertical offsets stay as authored.
    rect->SetOffsetMin(glm::vec2(float(left), rect->GetOffsetMin().y));
    rect->SetOffsetMax(glm::vec2(float(-right), rect->GetOffsetMax().y));
}

}  // namespace Brask::UICore
