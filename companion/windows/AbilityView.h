#pragma once

#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Tundralis {

// One line of an ability list: its text, an unlocked mark, and the locked or
// unlocked colour. Fields `_label`, `_unlockedIcon` (paths), `_lockedColor`,
// `_unlockedColor`.
class AbilityView : public Engine::Component {
public:
    ENGINE_CLASS(AbilityView, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetParts(Engine::Text* label, Engine::GameObject* unlockedIcon, const Engine::Color& lockedColor,
                  const Engine::Color& unlockedColor);

    // Locked lines are centred without the mark; unlocked ones sit left on the middle line.
    void SetView(const std::string& label, bool locked);

    Engine::Text* Label() const { return _label.Get(); }

private:
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::GameObject> _unlockedIcon;
    Engine::Color _lockedColor{0.6f, 0.6f, 0.6f, 1.0f};
    Engine::Color _unlockedColor = Engine::Color::White();
};

}  // namespace Tundralis
