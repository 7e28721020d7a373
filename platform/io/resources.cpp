/*
 * Turns resource paths into files under one folder and reads or lists them. `Exists` and `List`
 * check a path with `StaysInside` before it reaches the disk, and `Read` and `Text` get the same
 * check by way of `Exists`.
 */
#include "platform/io/resources.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "base/text.h"
#include "platform/app/process.h"
#include "platform/io/files.h"

namespace kvr {
namespace {

namespace fs = std::filesystem;

bool StaysInside(std::string_view path) {
    // A null character would cut the path short in a system call, dropping the extension added
    // after it.
    return !path.empty() && !path.starts_with('/') && !Contains(path, "..") &&
           path.find('\\') == path.npos && path.find('\0') == path.npos;
}

std::string Locate(std::string_view path, std::string_view extension = "") {
    return fmt::format("{}/{}{}", Resources::Folder(), path, extension);
}

}  // namespace

const std::string& Resources::Folder() {
    // Worked out once: an executable in "/opt/game/bin" gives "/opt/game/resources".
    static const std::string folder =
        fs::path(Process::ExecutableFolder()).parent_path() / "resources";
    return folder;
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
    return StaysInside(path) && FileExists(Locate(path, extension));
}

std::optional<Bytes> Resources::Read(std::string_view path, std::string_view extension) {
    return Exists(path, extension) ? ReadFile(Locate(path, extension)) : std::nullopt;
}

std::optional<std::string> Resources::Text(std::string_view path) {
    // When both files exist, the ".txt" one wins.
    for (const char* extension : {".txt", ".json"}) {
        if (const auto bytes = Read(path, extension)) return RepairUtf8(AsText(*bytes));
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    if (!StaysInside(folder)) return paths;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(Locate(folder), missing)) {
        const fs::path& file = entry.path();
        if (file.extension() == extension) paths.push_back(folder / file.stem());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace kvr
