#include "server/http/share_keys.h"

#include <deque>
#include <mutex>
#include <unordered_map>

#include "base/crypto.h"

namespace kvr::server {
namespace {

// Some 200 bytes each. A player's sessions and receipts are a few dozen; the oldest go first, and
// a secret forgotten is remembered again at its next use.
constexpr std::size_t SecretsKept = 1 << 16;

struct Known {
    std::mutex mutex;
    std::unordered_map<std::string, std::string> accounts;  // by the secret's digest
    std::deque<std::string> order;                          // of the digests, oldest first
};

Known& Secrets() {
    static Known known;
    return known;
}

}  // namespace

void RememberAccount(std::string_view secret, std::string_view account) {
    if (secret.empty() || account.empty()) return;
    std::string digest = Sha256Hex(secret);
    Known& known = Secrets();
    const std::lock_guard lock(known.mutex);
    const auto [entry, added] = known.accounts.try_emplace(digest, account);
    if (!added) {
        entry->second = account;
        return;
    }
    known.order.push_back(std::move(digest));
    if (known.order.size() > SecretsKept) {
        known.accounts.erase(known.order.front());
        known.order.pop_front();
    }
}

std::optional<std::string> KnownAccount(std::string_view secret) {
    if (secret.empty()) return std::nullopt;
    const std::string digest = Sha256Hex(secret);
    Known& known = Secrets();
    const std::lock_guard lock(known.mutex);
    const auto entry = known.accounts.find(digest);
    if (entry == known.accounts.end()) return std::nullopt;
    return entry->second;
}

}  // namespace kvr::server
