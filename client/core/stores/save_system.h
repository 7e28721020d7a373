// The checkpoint of an unfinished local match. Nothing reads it back yet.
#pragma once

namespace kvr {

class SaveSystem {
public:
    static void Save(int tick, int seed, int teamStamp);
    static void Clear();
};

}  // namespace kvr
