#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The device's protected credential store: secrets of the player's account
// (the back-end session tokens), kept apart from the player preferences. On
// a phone this is the system keystore. The headless stand-in keeps them in
// <persistent data folder>/credentials.json, each value sealed (AES-256-GCM,
// a fresh nonce per write, the entry's name as associated data) with a
// device key that lives outside the data folder: a data folder copied to
// another machine carries no readable token.
//
// The key is 32 random bytes in $XDG_STATE_HOME/tundralis/credentials.key
// (else ~/.local/state/tundralis/credentials.key; the host's
// --credentials-key overrides it), made on first use with its folder 0700
// and the file 0600. A key file that is no file, not 32 bytes or open to
// others is refused, and so is a missing key while the store holds sealed
// values: it is never made again over data it would lose.
//
// The file is written whole on every change (temporary file, flushed,
// renamed over the old one). An entry that does not open is dropped with one
// log line naming it, the file as it was kept beside as ".corrupt"; a file
// of plain values (as older builds wrote it) is read once and sealed.
// Nothing here ever logs, throws or returns a value in an error text.
class CredentialStore {
public:
    static constexpr std::string_view FileName = "credentials.json";
    static constexpr std::string_view KeyFileName = "credentials.key";
    // A sealed text: the prefix, then nonce, cipher and tag in hexadecimal.
    static constexpr std::string_view SealedPrefix = "sealed2:";

    // "" when absent.
    static std::string Get(std::string_view key);
    static bool Has(std::string_view key);
    // False (and an error in the log) when the file could not be written;
    // the value is kept in memory for the run either way.
    static bool Set(std::string_view key, std::string_view value);
    static bool Delete(std::string_view key);
    // Reads the key and the file again, as a restarted host would.
    static void Reload();

    // The start-up read: loads (and migrates) the store of the current data
    // folder and checks the key. False with the reason in `error` when the
    // key is refused; the store then reads nothing and writes nothing.
    static bool Open(std::string& error);

    // A value sealed as the store seals its entries, for a copy kept
    // elsewhere (the save group); `entry` is its associated data. Nothing
    // when there is no usable key.
    static std::optional<std::string> Seal(std::string_view entry, std::string_view value);
    // The value of a sealed text, or nothing when it does not open with this
    // device's key under `entry` (tampered, another device, no key, no
    // sealed text at all).
    static std::optional<std::string> Unseal(std::string_view entry, std::string_view sealed);

    static std::filesystem::path FilePath();
    // Empty: the default place again.
    static void SetKeyFile(std::filesystem::path path);
    static std::filesystem::path KeyFilePath();
    // $XDG_STATE_HOME/tundralis/credentials.key, else under ~/.local/state.
    static std::filesystem::path DefaultKeyFilePath();
};

}  // namespace Engine
