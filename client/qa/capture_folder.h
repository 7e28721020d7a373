// Where the QA tools put their pictures unless a switch says otherwise.
#pragma once

#include <string>

namespace kvr {

// The full path of KVR_CAPTURE_DIR, or of the project's "docs/capturas". It may not exist yet.
std::string CaptureFolder();

}  // namespace kvr
