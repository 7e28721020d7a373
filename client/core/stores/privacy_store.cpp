/*
 * Reads and writes the consent and pending-deletion records straight through the preferences, with
 * no copy in memory. Every setter saves at once, so the state survives a restart.
 */
#include "client/core/stores/privacy_store.h"

#include "client/core/stores/conta_local_store.h"
#include "platform/io/preferences.h"

namespace kvr {
namespace {

constexpr const char* Terms = "terms";
constexpr const char* Age = "age";
constexpr const char* Deletion = "deletion-pending";

std::string Key(const char* suffix) {
    return ContaLocalStore::ChavePorSlotQa(std::string("kvr.privacy.") + suffix);
}

}  // namespace

bool PrivacyStore::Accepted() {
    // The comparison is exact, so a new TermsVersion makes earlier acceptances stop counting.
    return Preferences::GetString(Key(Terms)) == TermsVersion;
}

std::string PrivacyStore::AgeBand() {
    return Preferences::GetString(Key(Age));
}

void PrivacyStore::Accept(std::string_view age) {
    Preferences::SetString(Key(Age), age);
    Preferences::SetString(Key(Terms), TermsVersion);
    Preferences::Save();
}

// Leaves the pending-deletion mark alone; only CompleteDeletion removes it, which lets
// ContaLocalStore do that as a separate last step.
void PrivacyStore::Forget() {
    Preferences::DeleteKey(Key(Terms));
    Preferences::DeleteKey(Key(Age));
    Preferences::Save();
}

bool PrivacyStore::DeletionPending() {
    return Preferences::GetInt(Key(Deletion), 0) == 1;
}

void PrivacyStore::MarkDeletionPending() {
    Preferences::SetInt(Key(Deletion), 1);
    Preferences::Save();
}

void PrivacyStore::CompleteDeletion() {
    Preferences::DeleteKey(Key(Deletion));
    Preferences::Save();
}

}  // namespace kvr
