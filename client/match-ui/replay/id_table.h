// Records looked up by their `Id` and listed in the order in which each id first came.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

namespace kvr {

template <class Record>
class IdTable {
public:
    // A later record takes the place of an earlier one with its id.
    void Put(const Record& record) {
        const auto [place, added] = places.try_emplace(record.Id, records.size());
        if (added) {
            records.push_back(record);
        } else {
            records[place->second] = record;
        }
    }

    void Clear() {
        records.clear();
        places.clear();
    }

    const Record* Find(int id) const {
        const auto place = places.find(id);
        return place == places.end() ? nullptr : &records[place->second];
    }

    std::span<const Record> All() const { return records; }

private:
    std::vector<Record> records;
    std::unordered_map<int, std::size_t> places;
};

}  // namespace kvr
