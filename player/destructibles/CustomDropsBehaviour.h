#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

// Marks a destructible whose drop the gathering's extra-drop perk leaves alone.
class CustomDropsBehaviour : public Engine::Component {
public:
    ENGINE_CLASS(CustomDropsBehaviour, Component)
    bool IsIgnoringPerkModifier() const { return _isIgnoringPerkModifier; }
    void SetIsIgnoringPerkModifier(bool value) { _isIgnoringPerkModifier = value; }

    // `_isIgnoringPerkModifier`
    void ReadFields(Engine::FieldReader& fields) override {
        _isIgnoringPerkModifier = fields.Bool("_isIgnoringPerkModifier");
    }

private:
    bool _isIgnoringPerkModifier = false;
};

}  // namespace Tundralis::Gameplay
