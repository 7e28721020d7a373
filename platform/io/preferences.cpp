/*
 * Holds the preferences in one `Store`, which `TheStore` fills from the file on first use and all
 * the accessors share. Setters and `DeleteKey` change only the map and mark it as changed; `Save`
 * then writes the whole map back, or does nothing when there is no change. A file that cannot be
 * read or parsed is moved aside and the store starts empty.
 */
#include "platform/io/preferences.h"

#include <cstdio>
#include <map>
#include <variant>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/app/log.h"
#include "platform/app/process.h"
#include "platform/io/files.h"

namespace kvr {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    std::string path;
    Values values;
    bool changed = false;
    // False only when an unreadable file could not be moved aside; `Save` then refuses to write
    // over it.
    bool mayReplaceFile = true;
};

std::optional<Store> loaded;

// All or nothing: a single value that is neither a string nor a number `ParseInt` accepts, such as
// true or null, rejects the whole file.
Values Parse(ByteView bytes) {
    const auto json = nlohmann::json::parse(AsText(bytes));
    if (!json.is_object()) throw DataError("não é um objeto");
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (const auto number = value.is_number() ? ParseInt(value.dump()) : std::nullopt) {
            values[key] = *number;
        } else {
            throw DataError(fmt::format("valor inválido em '{}'", key));
        }
    }
    return values;
}

// The player may still be able to mend a damaged file, so it is never overwritten.
bool SetAside(const std::string& path) {
    // Takes the first free number, since a rename would replace an earlier copy: with "damaged-1"
    // there, the file becomes "damaged-2".
    for (int copy = 1;; ++copy) {
        const std::string aside = fmt::format("{}.damaged-{}", path, copy);
        if (!FileExists(aside)) return std::rename(path.c_str(), aside.c_str()) == 0;
    }
}

Store& TheStore() {
    if (loaded) return *loaded;
    // The store is in place before the file is read, so a failure is handled once and later calls
    // get the empty store instead of reading again.
    Store& store = loaded.emplace(Store{.path = Process::DataFolder() + "/preferences.json"});
    try {
        if (const auto bytes = ReadFile(store.path)) store.values = Parse(*bytes);
    } catch (const std::exception& error) {
        Log::Warning(
            fmt::format("[preferências] arquivo ilegível posto de lado: {}", error.what()));
        store.mayReplaceFile = SetAside(store.path);
    }
    return store;
}

template <class T>
const T* Find(std::string_view key) {
    const Values& values = TheStore().values;
    const auto found = values.find(key);
    // `std::get_if` gives null when the value has the other type, so the getters fall back as they
    // do for a missing key.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
    Store& store = TheStore();
    // A new entry starts as the integer 0. Setting a new key to 0 would therefore look like no
    // change, which is why `added` counts as well.
    const auto [entry, added] = store.values.try_emplace(RepairUtf8(key));
    store.changed |= added || entry->second != value;
    entry->second = std::move(value);
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* const value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* const value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, RepairUtf8(value));
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    store.changed |= store.values.erase(std::string(key)) > 0;
}

void Preferences::Save() {
    Store& store = TheStore();
    if (!store.changed) return;
    auto json = nlohmann::json::object();
    for (const auto& entry : store.values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    LogExceptions("preferências", [&] {
        // Thrown inside the logged block, so it is reported like a failed write and `changed`
        // stays set for the next save.
        if (!store.mayReplaceFile) throw IoError(store.path + ": ilegível; não foi substituído");
        WriteFileAtomically(store.path, AsBytes(json.dump(2) + '\n'));
        store.changed = false;
    });
}

void Preferences::Reset() {
    // Changes not yet saved are lost, and references into the old store dangle; the next access
    // reads the file again.
    loaded.reset();
}

}  // namespace kvr
