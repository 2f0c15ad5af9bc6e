#pragma once

namespace Tundralis::CloudSave {

// The cloud save's three persistent models in their places of the fixed
// order (analytics, run model, periodic upload) and the expedition state's
// upload after goal changes.
void RegisterCloudSaveModelSteps();

}  // namespace Tundralis::CloudSave
