// Keeps a list of all the components of one type, for the types that every frame looks up.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace kvr {

template <class T>
class Listed {
public:
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;

    // Visits those that are enabled and active, oldest first. The visit must not make or free one.
    template <class Visit>
    static void ForEachRunning(Visit visit) {
        for (const Entry& entry : Entries()) {
            T& component = static_cast<T&>(*entry.listed);
            if (component.ActiveAndEnabled()) visit(component);
        }
    }

protected:
    Listed() : serial(Entries().empty() ? 1 : Entries().back().serial + 1) {
        Entries().push_back({serial, this});
    }
    ~Listed() { Unlist(); }

    bool IsListed() const { return serial != 0; }

    // For good.
    void Unlist() {
        if (!IsListed()) return;
        std::vector<Entry>& entries = Entries();
        entries.erase(
            std::ranges::lower_bound(entries, std::exchange(serial, 0), {}, &Entry::serial));
    }

private:
    struct Entry {
        std::uint64_t serial;
        Listed* listed;
    };

    // An array, since after a picture drawn in software the cache is cold and a linked list would
    // wait for each node in turn.
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }

    std::uint64_t serial;
};

}  // namespace kvr
