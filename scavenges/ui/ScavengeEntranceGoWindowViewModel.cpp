/*
 * Looks up the current level once for the prompt's picture and title, then opens the full entrance
 * window on a click. Opening looks the level up again, so that window follows story progress made
 * since the prompt was built.
 */
#include "scavenges/ui/ScavengeEntranceGoWindowViewModel.h"

#include "scavenges/ScavengeLevelSettings.h"
#include "scavenges/ui/ScavengeEntranceWindow.h"
#include "scavenges/ui/ScavengeEntranceWindowViewModel.h"

namespace Tundralis {

ScavengeEntranceGoWindowViewModel::ScavengeEntranceGoWindowViewModel(ScavengeType scavengeType, IModelsHolder& models)
    : _scavengeType(scavengeType), _models(models) {
    const ScavengeEntranceWindowViewModel::Collaborators c =
        ScavengeEntranceWindowViewModel::Collaborators::From(models);
    // With no level, both strings stay empty.
    if (const ScavengeLevelSettings* level = c.Level(scavengeType)) {
        _icon = level->Icon();
        _titleText = level->Title();
    }
}

void ScavengeEntranceGoWindowViewModel::HandleEnterButtonClick() { ScavengeEntranceWindow::Open(_scavengeType, _models); }

}  // namespace Tundralis
