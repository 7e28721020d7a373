// Whole files. Failures raise IoError with the path and the system's reason.
#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"

namespace kvr {

bool FileExists(const std::string& path);

// Nothing when there is no such file; a file that is there but cannot be read is a failure.
std::optional<Bytes> ReadFile(const std::string& path);

enum class FileAccess { Everyone, OwnerOnly };

// Makes the folder if need be. A kill or a power cut leaves the old file or the new, never a mix.
void WriteFileAtomically(const std::string& path, ByteView bytes,
                         FileAccess access = FileAccess::Everyone);

// A file that is not there is no failure.
void RemoveFile(const std::string& path);

}  // namespace kvr
