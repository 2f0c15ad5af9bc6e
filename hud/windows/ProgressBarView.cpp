/*
 * Binds a bar's image and label from its fields and writes a given fill and text to them.
 */
#include "hud/windows/ProgressBarView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void ProgressBarView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_fillImage", _fillImage);
    fields.Reference("_text", _text);
}

// Each part is optional: a missing one is skipped and the other still set.
void ProgressBarView::SetBar(float fill, const std::string& text) {
    if (Engine::Image* image = _fillImage.Get()) image->SetFillAmount(fill);
    if (Engine::Text* label = _text.Get()) label->SetText(text);
}

}  // namespace Tundralis::UI
