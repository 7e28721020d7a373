/*
 * Ties an online run to the match that it was given. AtArrival copies the account, match, side and
 * mode out of the driver's receipt and status, and StillHeldBy later compares the driver with that
 * copy. The record can then be put out as one line of JSON or as an indented file. Whether the
 * match finished and its result was confirmed is not decided here but left to the holder of the
 * record.
 */
#include "client/qa/tours/online_evidence.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "client/core/api/match_records.h"
#include "client/qa/evidence.h"

namespace kvr {
namespace {

std::optional<api::Receipt> ReceiptOf(MatchDriver& driver) {
    return OnlineQaField<std::optional<api::Receipt>>(driver, "reciboDaPartida");
}

std::optional<api::Status> StatusOf(MatchDriver& driver) {
    return OnlineQaField<std::optional<api::Status>>(driver, "statusDaPartida");
}

// The ordered type keeps the keys as listed, where plain json would sort them by name.
nlohmann::ordered_json ToJson(const OnlineQaEvidence& evidence) {
    return {{"mode", evidence.mode},
            {"accountId", evidence.accountId},
            {"matchId", evidence.matchId},
            {"teamSide", evidence.teamSide},
            {"side", evidence.side},
            {"humanRequested", evidence.humanRequested},
            {"finished", evidence.finished},
            {"streamComplete", evidence.streamComplete},
            {"authoritativeResultConfirmed", evidence.authoritativeResultConfirmed}};
}

}  // namespace

OnlineQaEvidence OnlineQaEvidence::AtArrival(MatchDriver& driver, bool human) {
    const auto receipt = ReceiptOf(driver);
    const auto status = StatusOf(driver);
    // Both optionals are tested before they are read. Sides other than 1 and 2 are refused here,
    // because the mapping below would turn a 0 into "Team2".
    const bool identified = receipt && status && !receipt->playerId.empty() &&
                            !status->matchId.empty() && (status->side == 1 || status->side == 2);
    // A run with a human must be casual according to both the status and the receipt; any other
    // run is recorded in whatever mode the status gives.
    if (!identified || (human && (status->mode != "casual" || receipt->mode != "casual"))) {
        throw StateError("Actual receipt/status identity or requested mode differs.");
    }
    return {.mode = status->mode,
            .accountId = receipt->playerId,
            .matchId = status->matchId,
            .teamSide = status->side == 1 ? "Team1" : "Team2",
            .side = status->side,
            .humanRequested = human};
}

// A receipt or status that has since been emptied counts as no longer held, just like a differing
// one.
bool OnlineQaEvidence::StillHeldBy(MatchDriver& driver) const {
    const auto receipt = ReceiptOf(driver);
    const auto status = StatusOf(driver);
    return receipt && status && status->matchId == matchId && status->side == side &&
           status->mode == mode && receipt->playerId == accountId;
}

std::string OnlineQaEvidence::CompactJson() const {
    return ToJson(*this).dump();
}

void OnlineQaEvidence::WriteNew(const std::string& path) const {
    // A bare file name has no parent folder; made absolute, it has one that CreateFolder can be
    // given.
    const std::filesystem::path file = std::filesystem::absolute(path);
    CreateFolder(file.parent_path());
    WriteEvidenceFile(file, ToJson(*this).dump(2) + '\n', Existing::Refuse);
}

}  // namespace kvr
