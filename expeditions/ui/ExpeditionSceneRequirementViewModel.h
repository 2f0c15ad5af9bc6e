#pragma once

#include "expeditions/ui/ExpeditionRequirementViewModelBase.h"

namespace Tundralis {
class IModelsHolder;
class ItemSourceModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

class ICameraFocusable;

// Every line but the resource line: its search turns the camera to one scene
// object (the crafter, the workshop or the object itself) through the item
// source, when the remote `GoToObjectOnFix` lets it.
template <typename T>
class ExpeditionSceneRequirementViewModel : public ExpeditionRequirementViewModelBase<T> {
public:
    ExpeditionSceneRequirementViewModel(IModelsHolder* models, ExpeditionsControllerModelData* data,
                                        const ExpeditionRequirement* requirement);
    void HandleSearchButtonClick() final;
    void Dispose() override { _itemSource = nullptr; }

protected:
    // The object the search shows, asked only with a requirement; none shows nothing.
    virtual ICameraFocusable* SearchTarget() const = 0;
    // False for a line whose object is shown whatever the remote switch says.
    virtual bool SearchFollowsGoToObjectOnFix() const { return true; }

private:
    ItemSourceModel* _itemSource = nullptr;
};

}  // namespace Tundralis::Gameplay
