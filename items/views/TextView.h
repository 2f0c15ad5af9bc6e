#pragma once

#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Tundralis {

// A plain text header, such as a section title of the item lists.
class TextView : public Engine::Component {
public:
    ENGINE_CLASS(TextView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void UpdateText(const std::string& text);
    std::string Text() const;

private:
    Engine::Ref<Engine::Text> _title;
};

}  // namespace Tundralis
