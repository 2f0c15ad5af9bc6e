#pragma once

namespace Tundralis {

// Fills the gameplay states' LocalNotificationsModel row and the location
// states' NotificationsModel row.
void RegisterNotificationsRows();

}  // namespace Tundralis
