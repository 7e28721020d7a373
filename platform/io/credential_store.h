// Secrets that outlast the program: in the desktop's keyring where there is one, else in files that
// only the user can read.
//
// The first write settles which, for good. From then on a keyring that is locked or gone raises
// IoError, as every other failure does: an empty answer would make the game open a new account.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

class CredentialStore {
public:
    // "" when nothing is stored under the key.
    static std::string Read(std::string_view key);
    static void Write(std::string_view key, std::string_view secret);
    static void Delete(std::string_view key);

    // Raises IoError when a secret could not be kept.
    static void Probe();
};

}  // namespace kvr
