#pragma once

#include <string>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Tundralis {

class AbilityView;

// A group of ability lines under a level label (shown for levels above 0),
// its rows copied from a row template into its holder. Fields `_levelLabel`,
// `_abilityViewsHolder` (paths), `_abilityViewTemplate` (a template name).
class AbilitiesGroupView : public Engine::Component {
public:
    ENGINE_CLASS(AbilitiesGroupView, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetParts(Engine::Text* levelLabel, const Engine::Template* abilityViewTemplate, Engine::Transform* holder);

    void Init(int level, const std::vector<std::string>& abilities);
    // Destroys the rows it made.
    void Dispose();

    const std::vector<Engine::Ref<AbilityView>>& Rows() const { return _rows; }
    Engine::Text* LevelLabel() const { return _levelLabel.Get(); }

protected:
    // Its rows go with it.
    void OnDestroy() override { _rows.clear(); }
    virtual std::string LevelText(int level) const;
    virtual void RedrawViews(const std::vector<std::string>& abilities) = 0;
    // A new row from the template, in the holder; null without template or holder.
    AbilityView* AddRow();

private:
    Engine::Ref<Engine::Text> _levelLabel;
    const Engine::Template* _abilityViewTemplate = nullptr;
    Engine::Ref<Engine::Transform> _abilityViewsHolder;
    std::vector<Engine::Ref<AbilityView>> _rows;
};

}  // namespace Tundralis
