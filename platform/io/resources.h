// The packaged resources, named by paths without an extension ("Icones/Rotas/rota-topo").
//
// Replays and profiles supply parts of these paths, so one that could leave the folder is simply
// missing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/string_map.h"

namespace kvr {

class Resources {
public:
    // "resources", beside the folder of the executable.
    static const std::string& Folder();

    // The extension includes its dot.
    static bool Exists(std::string_view path, std::string_view extension);
    static std::optional<Bytes> Read(std::string_view path, std::string_view extension);

    // A ".txt" or ".json" file.
    static std::optional<std::string> Text(std::string_view path);

    // The resource paths of the folder's files that have the extension, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

// Remembers what a loader made of each path, misses included.
template <class T>
class ResourceCache {
public:
    template <class Load>
    const std::shared_ptr<T>& Get(std::string_view path, Load load) {
        if (const auto found = entries.find(path); found != entries.end()) return found->second;
        std::shared_ptr<T> loaded = load();
        return entries.emplace(path, std::move(loaded)).first->second;
    }

private:
    StringMap<std::shared_ptr<T>> entries;
};

}  // namespace kvr
