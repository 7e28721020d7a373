// The desktop's keyring, for the credential store. Every failure raises IoError.
#pragma once

#include <string>

namespace kvr::keyring {

// Whether this desktop has a keyring to store new secrets in, locked or not.
bool IsPresent();

std::string Read(const std::string& entry);
void Write(const std::string& entry, const std::string& secret);
void Delete(const std::string& entry);

}  // namespace kvr::keyring
