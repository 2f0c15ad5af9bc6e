/*
 * Ties each UI framework component class to the string by which scenes and templates refer to it.
 * One function fills the registry it is given and keeps no state of its own, so the caller decides
 * which registry gets the entries and when. The entries must be in place before content that names
 * these types is instantiated.
 */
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

// Each key is "Brask.UICore." followed by the class name, and no key appears twice. A new
// component needs both its header above and a line here before content can name it.
void RegisterUiFrameworkTypes(Engine::TypeRegistry& types) {
    using Engine::Component;
    // The string is the link to content, not the C++ name: renaming the class alone breaks
    // nothing, but changing the string orphans the files that use it.
    types.Register<UIEntity>("Brask.UICore.UIEntity");
    types.Register<Window>("Brask.UICore.Window");
    types.Register<UIEntitiesHolder>("Brask.UICore.UIEntitiesHolder");
    types.Register<UIPoolSimple>("Brask.UICore.UIPoolSimple");
    types.Register<SafeArea>("Brask.UICore.SafeArea");
    types.Register<RectTransformRotator>("Brask.UICore.RectTransformRotator");
    // UITransitionBase gets no entry, so content picks one of the specific transitions below;
    // UITransitionNone has an entry like the others and can be named explicitly.
    types.Register<UITransitionNone>("Brask.UICore.UITransitionNone");
    types.Register<UITransitionFadeIn>("Brask.UICore.UITransitionFadeIn");
    types.Register<UITransitionFadeOut>("Brask.UICore.UITransitionFadeOut");
    types.Register<UITransitionScaleUp>("Brask.UICore.UITransitionScaleUp");
    types.Register<UITransitionMovieAppearance>("Brask.UICore.UITransitionMovieAppearance");
    types.Register<UITransitionMovieDisappearance>(
        "Brask.UICore.UITransitionMovieDisappearance");
    types.Register<UITransitionMovieInstantAppearance>(
        "Brask.UICore.UITransitionMovieInstantAppearance");
    types.Register<UITransitionMovieWithoutBlackBarsAppearance>(
        "Brask.UICore.UITransitionMovieWithoutBlackBarsAppearance");
    types.Register<UIModel>("Brask.UICore.UIModel");
    types.Register<UIOwner>("Brask.UICore.UIOwner");
    types.Register<WorldWindow>("Brask.UICore.WorldWindow");
    // Hint gets no entry of its own here, unlike PressHint.
    types.Register<PressHint>("Brask.UICore.PressHint");
    types.Register<UIButton>("Brask.UICore.UIButton");
    types.Register<UIButtonWithVisuals>("Brask.UICore.UIButtonWithVisuals");
    types.Register<UIToggle>("Brask.UICore.UIToggle");
    types.Register<UITogglesGroup>("Brask.UICore.UITogglesGroup");
    types.Register<ClickablePanel>("Brask.UICore.ClickablePanel");
    types.Register<Paginator>("Brask.UICore.Paginator");
    // Despite its name this class has its own entry, so a template can name it directly.
    types.Register<PaginatorPageBase>("Brask.UICore.PaginatorPageBase");
    types.Register<PaginatorDot>("Brask.UICore.PaginatorDot");
    types.Register<CustomGridLayoutGroup>(
        "Brask.UICore.CustomGridLayoutGroup");
}

}  // namespace Brask::UICore
