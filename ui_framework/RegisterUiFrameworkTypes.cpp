#include "ui_framework/RegisterUiFrameworkTypes.h"

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "ui_framework/entity/UIEntitiesHolder.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/hints/Hint.h"
#include "ui_framework/hints/PressHint.h"
#include "ui_framework/pool/UIPoolSimple.h"
#include "ui_framework/screen/RectTransformRotator.h"
#include "ui_framework/screen/SafeArea.h"
#include "ui_framework/transitions/UITransitionBase.h"
#include "ui_framework/transitions/UITransitionFadeIn.h"
#include "ui_framework/transitions/UITransitionFadeOut.h"
#include "ui_framework/transitions/UITransitionMovieAppearance.h"
#include "ui_framework/transitions/UITransitionMovieDisappearance.h"
#include "ui_framework/transitions/UITransitionMovieInstantAppearance.h"
#include "ui_framework/transitions/UITransitionMovieWithoutBlackBarsAppearance.h"
#include "ui_framework/transitions/UITransitionNone.h"
#include "ui_framework/transitions/UITransitionScaleUp.h"
#include "ui_framework/world/UIOwner.h"
#include "ui_framework/world/WorldWindow.h"
#include "ui_framework/widgets/ClickablePanel.h"
#include "ui_framework/widgets/CustomGridLayoutGroup.h"
#include "ui_framework/widgets/Paginator.h"
#include "ui_framework/widgets/PaginatorDot.h"
#include "ui_framework/widgets/PaginatorPageBase.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonWithVisuals.h"
#include "ui_framework/widgets/UIToggle.h"
#include "ui_framework/widgets/UITogglesGroup.h"

namespace Brask::UICore {

void RegisterUiFrameworkTypes(Engine::TypeRegistry& types) {
    using Engine::Component;
    types.Register<UIEntity, Component>("Brask.UICore.UIEntity");
    types.Register<Window, Component, UIEntity>("Brask.UICore.Window");
    types.Register<UIEntitiesHolder, Component>("Brask.UICore.UIEntitiesHolder");
    types.Register<UIPoolSimple, Component>("Brask.UICore.UIPoolSimple");
    types.Register<SafeArea, Component>("Brask.UICore.SafeArea");
    types.Register<RectTransformRotator, Component>("Brask.UICore.RectTransformRotator");
    types.Register<UITransitionNone, Component, UITransitionBase>("Brask.UICore.UITransitionNone");
    types.Register<UITransitionFadeIn, Component, UITransitionBase>("Brask.UICore.UITransitionFadeIn");
    types.Register<UITransitionFadeOut, Component, UITransitionBase>("Brask.UICore.UITransitionFadeOut");
    types.Register<UITransitionScaleUp, Component, UITransitionBase>("Brask.UICore.UITransitionScaleUp");
    types.Register<UITransitionMovieAppearance, Component, UITransitionBase>("Brask.UICore.UITransitionMovieAppearance");
    types.Register<UITransitionMovieDisappearance, Component, UITransitionBase>(
        "Brask.UICore.UITransitionMovieDisappearance");
    types.Register<UITransitionMovieInstantAppearance, Component, UITransitionBase>(
        "Brask.UICore.UITransitionMovieInstantAppearance");
    types.Register<UITransitionMovieWithoutBlackBarsAppearance, Component, UITransitionBase>(
        "Brask.UICore.UITransitionMovieWithoutBlackBarsAppearance");
    types.Register<UIModel, Component>("Brask.UICore.UIModel");
    types.Register<UIOwner, Component>("Brask.UICore.UIOwner");
    types.Register<WorldWindow, Component, UIEntity>("Brask.UICore.WorldWindow");
    types.Register<PressHint, Component, UIEntity, Hint>("Brask.UICore.PressHint");
    types.Register<UIButton, Component>("Brask.UICore.UIButton");
    types.Register<UIButtonWithVisuals, Component, UIButton>("Brask.UICore.UIButtonWithVisuals");
    types.Register<UIToggle, Component, UIButton>("Brask.UICore.UIToggle");
    types.Register<UITogglesGroup, Component>("Brask.UICore.UITogglesGroup");
    types.Register<ClickablePanel, Component>("Brask.UICore.ClickablePanel");
    types.Register<Paginator, Component>("Brask.UICore.Paginator");
    types.Register<PaginatorPageBase, Component>("Brask.UICore.PaginatorPageBase");
    types.Register<PaginatorDot, Component>("Brask.UICore.PaginatorDot");
    types.Register<CustomGridLayoutGroup, Component, Engine::LayoutGroup, CustomLayoutGroup>(
        "Brask.UICore.CustomGridLayoutGroup");
}

}  // namespace Brask::UICore
