/*
 * Keeps named secrets in the desktop's default keyring through libsecret's blocking calls. `Read`,
 * `Write` and `Delete` each go through `RequireUnlocked` first, then act on the item whose "entry"
 * attribute matches. Errors reported by the library pass through `Check` and become `IoError`;
 * `IsPresent` alone turns them into a plain false.
 */
#include "platform/io/keyring.h"

#include <fmt/core.h>
#include <libsecret/secret.h>

#include "base/error.h"
#include "platform/app/process.h"

namespace kvr::keyring {
namespace {

// Lookups match the schema's name as well as the attribute, so changing either one leaves secrets
// already stored out of reach.
const SecretSchema Schema{.name = "com.karvuvellomar.Credential",
                          .flags = SECRET_SCHEMA_NONE,
                          .attributes = {{"entry", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// The message is copied into the exception before unwinding lets the caller's `g_autoptr` free the
// error.
void Check(const GError* error) {
    if (error) throw IoError(fmt::format("Chaveiro do sistema: {}", error->message));
}

// The default collection; null when the keyring has none. The caller releases it.
SecretCollection* OpenCollection() {
    // Without this address the library would start a message bus of its own.
    if (!Process::Environment("DBUS_SESSION_BUS_ADDRESS")) return nullptr;
    g_autoptr(GError) error = nullptr;
    g_autoptr(SecretService) service =
        secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    // Must come before the next call, which needs a valid service and an error that is still null.
    Check(error);
    SecretCollection* const collection = secret_collection_for_alias_sync(
        service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    Check(error);
    return collection;
}

// A lookup in a locked keyring finds nothing and reports no error.
void RequireUnlocked() {
    g_autoptr(SecretCollection) collection = OpenCollection();
    if (!collection) throw IoError("Chaveiro do sistema ausente.");
    if (!secret_collection_get_locked(collection)) return;

    g_autoptr(GError) error = nullptr;
    // A list of one node on the stack, so there is no list to free.
    GList only{.data = collection};
    const int unlocked = secret_service_unlock_sync(secret_collection_get_service(collection),
                                                    &only, nullptr, nullptr, &error);
    Check(error);
    // The call can end without an error and still have unlocked nothing, so the count is tested
    // too.
    if (unlocked < 1) throw IoError("Chaveiro do sistema bloqueado.");
}

}  // namespace

bool IsPresent() {
    try {
        g_autoptr(SecretCollection) collection = OpenCollection();
        return collection != nullptr;
    } catch (const IoError&) {
        return false;
    }
}

std::string Read(const std::string& entry) {
    RequireUnlocked();
    g_autoptr(GError) error = nullptr;
    gchar* const found =
        secret_password_lookup_sync(&Schema, nullptr, &error, "entry", entry.c_str(), nullptr);
    Check(error);
    // An entry that does not exist reads as "", just like one stored empty.
    std::string secret = found ? found : "";
    secret_password_free(found);
    return secret;
}

void Write(const std::string& entry, const std::string& secret) {
    RequireUnlocked();
    g_autoptr(GError) error = nullptr;
    // An item with the same entry is replaced. The product name is only the label shown to the
    // user, and the last null ends the attribute list.
    const bool stored = secret_password_store_sync(
        &Schema, SECRET_COLLECTION_DEFAULT, Process::Facts().productName.c_str(), secret.c_str(),
        nullptr, &error, "entry", entry.c_str(), nullptr);
    Check(error);
    if (!stored) throw IoError("Chaveiro do sistema recusou a gravação.");
}

void Delete(const std::string& entry) {
    RequireUnlocked();
    g_autoptr(GError) error = nullptr;
    // The result is ignored because false without an error means that nothing matched: deleting an
    // absent entry is no failure.
    secret_password_clear_sync(&Schema, nullptr, &error, "entry", entry.c_str(), nullptr);
    Check(error);
}

}  // namespace kvr::keyring
