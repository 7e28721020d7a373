// The record of which account played which match, as the online tour leaves it.
#pragma once

#include <string>
#include <string_view>

#include "client/qa/qa_access.h"

namespace kvr {

template <class T>
T OnlineQaField(MatchDriver& driver, std::string_view name) {
    return QaAccess::Member<T>(driver, name, "QA field absent: ");
}

struct OnlineQaEvidence {
    // Of the match that the driver holds. Raises StateError unless its identity is whole and, for
    // a human pairing, its mode casual.
    static OnlineQaEvidence AtArrival(MatchDriver& driver, bool human);

    bool StillHeldBy(MatchDriver& driver) const;

    std::string CompactJson() const;
    // Makes the folder but never replaces a file; raises IoError.
    void WriteNew(const std::string& path) const;

    std::string mode;
    std::string accountId;
    std::string matchId;
    std::string teamSide;
    int side = 0;
    bool humanRequested = false;
    bool finished = false;  // no check of the run failed
    bool streamComplete = false;
    bool authoritativeResultConfirmed = false;
};

}  // namespace kvr
