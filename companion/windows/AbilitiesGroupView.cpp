/*
 * Shows one group of abilities as an optional level label and a set of rows made from a template.
 * Init sets the label and passes the abilities to RedrawViews; AddRow creates a row under the
 * holder and records it in _rows, and Dispose takes the recorded rows down again.
 */
#include "companion/windows/AbilitiesGroupView.h"

#include "companion/windows/AbilityView.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Tundralis {

void AbilitiesGroupView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_levelLabel", _levelLabel);
    fields.Reference("_abilityViewsHolder", _abilityViewsHolder);
    _abilityViewTemplate = fields.TemplateRef("_abilityViewTemplate");
}

// Fills the same three members as ReadFields, for a group put together in code.
void AbilitiesGroupView::SetParts(Engine::Text* levelLabel, const Engine::Template* abilityViewTemplate,
                                  Engine::Transform* holder) {
    _levelLabel = levelLabel;
    _abilityViewTemplate = abilityViewTemplate;
    _abilityViewsHolder = holder;
}

std::string AbilitiesGroupView::LevelText(int level) const { return "Lv " + std::to_string(level); }

void AbilitiesGroupView::Init(int level, const std::vector<std::string>& abilities) {
    if (Engine::Text* label = _levelLabel.Get()) {
        // Level zero or below means a group without a level: the label's object is hidden and its
        // old text left alone. Level 3 shows "Lv 3".
        label->GetGameObject()->SetActive(level > 0);
        if (level > 0) label->SetText(LevelText(level));
    }
    RedrawViews(abilities);
}

// Returns null when the template or the holder is not set, or when the template yields no
// AbilityView, so callers must check the result.
AbilityView* AbilitiesGroupView::AddRow() {
    Engine::Transform* holder = _abilityViewsHolder.Get();
    if (_abilityViewTemplate == nullptr || holder == nullptr) return nullptr;
    Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*_abilityViewTemplate, holder);
    AbilityView* row = made != nullptr ? made->GetComponent<AbilityView>() : nullptr;
    if (row == nullptr) {
        // An object without the row component is destroyed at once, because it would never get
        // into _rows and Dispose could not find it.
        if (made != nullptr) Engine::Destroy(made);
        return nullptr;
    }
    _rows.emplace_back(row);
    return row;
}

void AbilitiesGroupView::Dispose() {
    for (const Engine::Ref<AbilityView>& row : _rows) {
        AbilityView* view = row.Get();
        // A row may have been destroyed elsewhere, or be waiting for it, and must not be destroyed
        // a second time.
        if (view == nullptr || view->IsMarkedForDestroy()) continue;
        Engine::GameObject* object = view->GetGameObject();
        // Destruction waits for the frame's end: out of the holder at once.
        object->GetTransform().SetParent(nullptr, false);
        Engine::Destroy(object);
    }
    // Also drops the skipped entries, so the next rows start from an empty list and a repeated
    // Dispose does nothing.
    _rows.clear();
}

}  // namespace Tundralis
