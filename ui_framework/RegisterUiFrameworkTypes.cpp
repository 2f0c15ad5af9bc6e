#include "ui_framework/RegisterUiFrameworkTypes.h"

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "ui_framework/entity/UIEntitiesHolder.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/entity/Window.h"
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
}

}  // namespace Brask::UICore
