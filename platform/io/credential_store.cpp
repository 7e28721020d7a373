/*
 * Maps each key to a keyring entry or to a file in the data folder, by a choice that every call
 * reads afresh from disk. Write settles the choice where there is none yet; Read and Delete just
 * look it up and turn to the files if nothing is settled. Nothing is held in memory between calls.
 */
#include "platform/io/credential_store.h"

#include <fmt/core.h>

#include "base/crypto.h"
#include "base/error.h"
#include "platform/app/process.h"
#include "platform/io/files.h"
#include "platform/io/keyring.h"

namespace kvr {
namespace {

std::string PathOf(std::string_view name) {
    return fmt::format("{}/credentials/{}", Process::DataFolder(), name);
}

// Hashed, so that any key makes a plain file name.
std::string SecretFile(std::string_view key) {
    return PathOf(Sha256Hex(key) + ".secret");
}

void WritePrivately(const std::string& path, std::string_view text) {
    WriteFileAtomically(path, AsBytes(text), FileAccess::OwnerOnly);
}

// Where this data folder keeps its secrets, remembered in the file "store".
class Place {
public:
    static std::optional<Place> Remembered() {
        const auto bytes = ReadFile(PathOf("store"));
        if (!bytes) return std::nullopt;
        const std::string_view name = AsText(*bytes);
        // Unknown content raises instead of counting as unsettled: settling again could pick
        // another place, and the secrets already stored would no longer be found.
        if (name != InFiles && !name.starts_with(InKeyring)) {
            throw IoError(PathOf("store") + ": conteúdo inválido");
        }
        return Place(std::string(name));
    }

    // The random part keeps two data folders apart in the one keyring.
    static Place Settle() {
        if (const auto place = Remembered()) return *place;
        Place place(keyring::IsPresent() ? InKeyring + RandomId() : InFiles);
        // Remembered before any secret is written, because an entry under a random name that was
        // not kept could not be found again.
        WritePrivately(PathOf("store"), place.name);
        return place;
    }

    bool IsKeyring() const { return name != InFiles; }
    std::string Entry(std::string_view key) const { return fmt::format("{}/{}", name, key); }

private:
    static constexpr const char* InFiles = "files";
    static constexpr const char* InKeyring = "keyring:";

    explicit Place(std::string name) : name(std::move(name)) {}

    std::string name;
};

}  // namespace

std::string CredentialStore::Read(std::string_view key) {
    const auto place = Place::Remembered();
    if (place && place->IsKeyring()) return keyring::Read(place->Entry(key));
    // A missing file becomes empty bytes and so "". The string copies them before the temporary
    // they live in is gone.
    return std::string(AsText(ReadFile(SecretFile(key)).value_or(Bytes())));
}

void CredentialStore::Write(std::string_view key, std::string_view secret) {
    const Place place = Place::Settle();
    if (place.IsKeyring()) return keyring::Write(place.Entry(key), std::string(secret));
    WritePrivately(SecretFile(key), secret);
}

void CredentialStore::Delete(std::string_view key) {
    const auto place = Place::Remembered();
    if (place && place->IsKeyring()) return keyring::Delete(place->Entry(key));
    RemoveFile(SecretFile(key));
}

void CredentialStore::Probe() {
    constexpr std::string_view Key = "probe";
    // Goes the same way as a real secret, so a probe in a fresh data folder also settles the
    // place.
    Write(Key, Key);
    Delete(Key);
}

}  // namespace kvr
