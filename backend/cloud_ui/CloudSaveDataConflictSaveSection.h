/*
 * Declares the component for one side of a save choice. Its owner pushes the values in through
 * ConfigureDisplay and gets the choice back through OnSaveTypeSelected, so the section itself
 * knows nothing of the snapshots or of the other side.
 */
#pragma once

#include <cstdint>
#include <string>

#include "backend/cloud_ui/DataSaveType.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Engine {
class GameObject;
}

namespace Tundralis::CloudSave {

// One side of the data-conflict window: the save's play time and quest, the
// recommendation plate, and the button that picks this save.
class CloudSaveDataConflictSaveSection : public Engine::Component {
public:
    ENGINE_CLASS(CloudSaveDataConflictSaveSection, Component)
    static constexpr const char* kTypeName = "Tundralis.CloudSave.CloudSaveDataConflictSaveSection";
    // The trailing space separates the word from the number that is appended to it.
    static constexpr const char* QuestProgressPrefix = "Quest ";

    void ReadFields(Engine::FieldReader& fields) override;

    // Raised with this section's type when its button is tapped.
    Engine::Event<DataSaveType> OnSaveTypeSelected;

    // Expects values ready for display: a quest number that counts from 1 and a play time already
    // turned into text.
    void ConfigureDisplay(DataSaveType saveType, std::int32_t currentQuestProgress, const std::string& formattedPlayTime,
                          bool isRecommended);
    // Can be called alone to change the mark while the texts and the save type stay as they are.
    void SetRecommended(bool recommended);
    DataSaveType SectionSaveType() const { return _sectionSaveType; }

    // Takes the place of the authored references; a null part is skipped when the section is
    // configured.
    void SetParts(Engine::Text* playTime, Engine::Text* questProgress, Engine::GameObject* recommendationPlate,
                  Brask::UICore::UIButton* selectionButton);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelectionClicked();

    Engine::Ref<Engine::Text> _playTimeText;
    Engine::Ref<Engine::Text> _questProgressText;
    Engine::Ref<Engine::GameObject> _recommendationPlate;
    Engine::Ref<Brask::UICore::UIButton> _saveSelectionButton;
    DataSaveType _sectionSaveType = DataSaveType::Local;
    Brask::UICore::ButtonClickListening _selectionClick;
};

}  // namespace Tundralis::CloudSave
