#pragma once

namespace Tundralis {

// The cloud-save service's upload, asked for without waiting. It does nothing
// (and reports nothing) when the player is not signed in or has unresolved
// conflicts; otherwise it performs a save-all and uploads the progress.
class ICloudUploadRequester {
public:
    virtual ~ICloudUploadRequester() = default;

    virtual void RequestUpload() = 0;
};

}  // namespace Tundralis
