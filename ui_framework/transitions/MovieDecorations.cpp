/*
 * Sets bar visibility, bar position and header alpha for the movie transitions, skipping null
 * pointers so that a transition may lack a bar or the header.
 */
#include "ui_framework/transitions/MovieDecorations.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brask::UICore {

void MovieDecorations::SetBarsActive(Engine::RectTransform* top, Engine::RectTransform* bottom, bool active) {
    for (Engine::RectTransform* bar : {top, bottom})
        if (bar != nullptr) bar->GetGameObject()->SetActive(active);
}

void MovieDecorations::SetBarY(Engine::RectTransform* bar, float y) {
    if (bar == nullptr) return;
    // Reads the whole position back so that the bar keeps its x.
    glm::vec2 position = bar->GetAnchoredPosition();
    position.y = y;
    bar->SetAnchoredPosition(position);
}

void MovieDecorations::SetHeaderAlpha(Engine::Text* header, float alpha) {
    if (header != nullptr) header->SetAlpha(alpha);
}

}  // namespace Brask::UICore
