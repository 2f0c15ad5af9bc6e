#pragma once

#include "tasks/expedition_tasks/ExpeditionCombatStatTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionGlobalStatTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionProgressableUpdateTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionAppliedResourceTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionGatheredResourceTaskRequirement.h"
#include "tasks/expedition_tasks/HuntressScavengeAppliedResourceTaskRequirement.h"
#include "tasks/expedition_tasks/HuntressScavengeGatheredResourceTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionToolLevelTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionUpgradableItemLevelTaskRequirement.h"
#include "tasks/expedition_tasks/ExpeditionUpgradableObjectTaskRequirement.h"
#include "tasks/expedition_tasks/RequirementForTaskProvider.h"
#include "tasks/view_models/ExpeditionCombatStatTaskRequirementViewModel.h"
#include "tasks/view_models/ExpeditionGlobalStatTaskRequirementViewModel.h"
#include "tasks/view_models/ExpeditionProgressableUpdateTaskRequirementViewModel.h"
#include "tasks/view_models/ExpeditionResourceAppliedTaskRequirementViewModel.h"
#include "tasks/view_models/ExpeditionToolLevelTaskRequirementViewModel.h"
#include "tasks/view_models/ExpeditionUpgradableItemLevelTaskRequirementViewModel.h"
#include "tasks/view_models/ExpeditionUpgradableObjectTaskRequirementViewModel.h"
#include "tasks/view_models/ResourceTaskItemRequirementViewModel.h"

// The provider classes the requirement type-data assets name: which line and
// which row each data requirement gets.
namespace Tundralis::Gameplay::Tasks {

using ExpeditionCombatStatTaskRequirementProvider =
    ExpeditionRequirementForTaskProvider<ExpeditionCombatStatTaskRequirement,
                                         UI::Tasks::ExpeditionCombatStatTaskRequirementViewModel>;
using ExpeditionGatherResourceTaskRequirementProvider =
    ExpeditionRequirementForTaskProvider<ExpeditionGatheredResourceTaskRequirement,
                                         UI::Tasks::ResourceTaskItemRequirementViewModel>;
using ExpeditionResourceAppliedRequirementProvider =
    ExpeditionRequirementForTaskProvider<ExpeditionAppliedResourceTaskRequirement,
                                         UI::Tasks::ExpeditionResourceAppliedTaskRequirementViewModel>;
using ExpeditionGlobalStatTaskRequirementProvider =
    ExpeditionRequirementForTaskProvider<ExpeditionGlobalStatTaskRequirement,
                                         UI::Tasks::ExpeditionGlobalStatTaskRequirementViewModel>;
using ExpeditionProgressableUpdateTaskRequirementProvider =
    ExpeditionRequirementForTaskProvider<ExpeditionProgressableUpdateTaskRequirement,
                                         UI::Tasks::ExpeditionProgressableUpdateTaskRequirementViewModel>;
using ExpeditionToolLevelTaskRequirementProvider =
    ExpeditionRequirementForTaskProvider<ExpeditionToolLevelTaskRequirement,
                                         UI::Tasks::ExpeditionToolLevelTaskRequirementViewModel>;
using ExpeditionUpgradableItemTaskRequirementProvider =
    ExpeditionRequirementForTaskProvider<ExpeditionUpgradableItemLevelTaskRequirement,
                                         UI::Tasks::ExpeditionUpgradableItemLevelTaskRequirementViewModel>;
using ExpeditionUpgradableObjectTaskRequirementProvider =
    ExpeditionRequirementForTaskProvider<ExpeditionUpgradableObjectTaskRequirement,
                                         UI::Tasks::ExpeditionUpgradableObjectTaskRequirementViewModel>;

// No huntress providers for global-stat or upgradable-item requirements.
using HuntressScavengeCombatStatTaskRequirementProvider =
    HuntressScavengeRequirementForTaskProvider<ExpeditionCombatStatTaskRequirement,
                                               UI::Tasks::ExpeditionCombatStatTaskRequirementViewModel>;
using HuntressScavengeGatherResourceTaskRequirementProvider =
    HuntressScavengeRequirementForTaskProvider<HuntressScavengeGatheredResourceTaskRequirement,
                                               UI::Tasks::ResourceTaskItemRequirementViewModel>;
using HuntressScavengeResourceAppliedRequirementProvider =
    HuntressScavengeRequirementForTaskProvider<HuntressScavengeAppliedResourceTaskRequirement,
                                               UI::Tasks::ExpeditionResourceAppliedTaskRequirementViewModel>;
using HuntressScavengeProgressableUpdateTaskRequirementProvider =
    HuntressScavengeRequirementForTaskProvider<ExpeditionProgressableUpdateTaskRequirement,
                                               UI::Tasks::ExpeditionProgressableUpdateTaskRequirementViewModel>;
using HuntressScavengeToolLevelTaskRequirementProvider =
    HuntressScavengeRequirementForTaskProvider<ExpeditionToolLevelTaskRequirement,
                                               UI::Tasks::ExpeditionToolLevelTaskRequirementViewModel>;
using HuntressScavengeUpgradableObjectTaskRequirementProvider =
    HuntressScavengeRequirementForTaskProvider<ExpeditionUpgradableObjectTaskRequirement,
                                               UI::Tasks::ExpeditionUpgradableObjectTaskRequirementViewModel>;

}  // namespace Tundralis::Gameplay::Tasks
