/*
 * Keeps one process-wide pointer to combat's views, not owned here; a later registration, even of
 * null, replaces it.
 */
#include "hud/ICombatHitViews.h"

namespace Tundralis::UI {

namespace {
ICombatHitViews* RegisteredCombatHitViewsInstance = nullptr;
}  // namespace

void RegisterCombatHitViews(ICombatHitViews* views) { RegisteredCombatHitViewsInstance = views; }

ICombatHitViews* RegisteredCombatHitViews() { return RegisteredCombatHitViewsInstance; }

}  // namespace Tundralis::UI
