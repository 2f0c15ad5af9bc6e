/*
 * Looks the UI sorting layer up by name once and keeps that first result.
 */
#include "ui_framework/UIConstants.h"

#include "platform/ui/SortingLayer.h"

namespace Brask::UICore {

int UIConstants::UISortingLayerId() {
    static const int id = Engine::SortingLayer::NameToID("UI");
    return id;
}

}  // namespace Brask::UICore
