// The player's key-value store: "preferences.json" in the data folder, one flat object of integers
// and strings, read on first use. Changes stay in memory until `Save`.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

class Preferences {
public:
    static bool HasKey(std::string_view key);

    // A value of the other type counts as absent.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    // Atomic. A failure is logged, and the next save tries again.
    static void Save();

    // Forgets what is in memory, as a restart would.
    static void Reset();
};

}  // namespace kvr
