#pragma once

#include <filesystem>

#include "platform/services/CredentialStore.h"
#include "tests/support/TestHost.h"

namespace Tests {

// The credential store's key in a folder of this test's own (outside every
// data folder), made on first use; the default place comes back when it goes.
class ScopedCredentialKey {
public:
    ScopedCredentialKey() { Engine::CredentialStore::SetKeyFile(File()); }
    ~ScopedCredentialKey() { Engine::CredentialStore::SetKeyFile({}); }
    ScopedCredentialKey(const ScopedCredentialKey&) = delete;
    ScopedCredentialKey& operator=(const ScopedCredentialKey&) = delete;

    std::filesystem::path Folder() const { return _folder.Path() / "state" / "tundralis"; }
    std::filesystem::path File() const { return Folder() / Engine::CredentialStore::KeyFileName; }

private:
    TempFolder _folder;
};

}  // namespace Tests
