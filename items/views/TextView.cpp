/*
 * Sets and reads the string of the text object its field refers to; without that object an update
 * does nothing and reading gives an empty string.
 */
#include "items/views/TextView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

void TextView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_title", _title);
}

void TextView::UpdateText(const std::string& text) {
    if (Engine::Text* title = _title.Get()) title->SetText(text);
}

std::string TextView::Text() const {
    const Engine::Text* title = _title.Get();
    return title != nullptr ? title->GetText() : std::string();
}

}  // namespace Tundralis
