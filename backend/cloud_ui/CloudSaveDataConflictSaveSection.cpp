/*
 * Fills one side of a save comparison and turns a tap on its button into an event that carries the
 * side's save type. The type is first read from the authored fields, and ConfigureDisplay replaces
 * it along with the texts. Taps are listened for from OnEnable to OnDisable.
 */
#include "backend/cloud_ui/CloudSaveDataConflictSaveSection.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::CloudSave {

void CloudSaveDataConflictSaveSection::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_playTimeText", _playTimeText);
    fields.Reference("_questProgressText", _questProgressText);
    fields.Reference("_recommendationPlate", _recommendationPlate);
    fields.Reference("_saveSelectionButton", _saveSelectionButton);
    // Only 1 means Cloud; a missing field or any other number gives Local.
    _sectionSaveType = fields.Int("_sectionSaveType", 0) == 1 ? DataSaveType::Cloud : DataSaveType::Local;
}

void CloudSaveDataConflictSaveSection::SetParts(Engine::Text* playTime, Engine::Text* questProgress,
                                                 Engine::GameObject* recommendationPlate,
                                                 Brask::UICore::UIButton* selectionButton) {
    _playTimeText = playTime;
    _questProgressText = questProgress;
    _recommendationPlate = recommendationPlate;
    _saveSelectionButton = selectionButton;
}

void CloudSaveDataConflictSaveSection::ConfigureDisplay(DataSaveType saveType, std::int32_t currentQuestProgress,
                                                        const std::string& formattedPlayTime, bool isRecommended) {
    // Stored even when the text parts are missing, so the button still reports the right save.
    _sectionSaveType = saveType;
    if (Engine::Text* text = _playTimeText.Get()) text->SetText(formattedPlayTime);
    // The number is shown as given: 4 becomes "Quest 4". Turning a count of completed tasks into a
    // quest number is the caller's work.
    if (Engine::Text* text = _questProgressText.Get())
        text->SetText(QuestProgressPrefix + std::to_string(currentQuestProgress));
    SetRecommended(isRecommended);
}

void CloudSaveDataConflictSaveSection::SetRecommended(bool recommended) {
    if (Engine::GameObject* plate = _recommendationPlate.Get()) plate->SetActive(recommended);
}

// The type is read at the moment of the tap, so a ConfigureDisplay call after OnEnable takes
// effect without listening again.
void CloudSaveDataConflictSaveSection::OnSelectionClicked() { OnSaveTypeSelected.Raise(_sectionSaveType); }

void CloudSaveDataConflictSaveSection::OnEnable() {
    _selectionClick.Listen(_saveSelectionButton.Get(), {this, &CloudSaveDataConflictSaveSection::OnSelectionClicked});
}

void CloudSaveDataConflictSaveSection::OnDisable() {
    _selectionClick.Stop();
}

}  // namespace Tundralis::CloudSave
