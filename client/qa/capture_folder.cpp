/*
 * Resolves the capture folder without creating it; a blank variable counts as unset, and a
 * relative one starts from the working directory.
 */
#include "client/qa/capture_folder.h"

#include <filesystem>

#include "platform/app/process.h"
#include "platform/io/resources.h"

namespace kvr {

std::string CaptureFolder() {
    std::string folder = Process::Environment("KVR_CAPTURE_DIR").value_or("");
    if (folder.empty()) folder = Resources::Folder() + "/../../../docs/capturas";
    return std::filesystem::absolute(folder).lexically_normal();
}

}  // namespace kvr
