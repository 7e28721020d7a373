#include "client/qa/tours/online_evidence.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "client/core/api/match_records.h"

namespace kvr {
namespace {

std::optional<api::Receipt> ReceiptOf(MatchDriver& driver) {
    return OnlineQaField<std::optional<api::Receipt>>(driver, "reciboDaPartida");
}

std::optional<api::Status> StatusOf(MatchDriver& driver) {
    return OnlineQaField<std::optional<api::Status>>(driver, "statusDaPartida");
}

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
    const bool identified = receipt && status && !receipt->playerId.empty() &&
                            !status->matchId.empty() && (status->side == 1 || status->side == 2);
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
    const std::filesystem::path file = std::filesystem::absolute(path);
    const std::string text = ToJson(*this).dump(2) + '\n';
    std::error_code reportedByTheOpen;
    std::filesystem::create_directories(file.parent_path(), reportedByTheOpen);

    std::FILE* const stream = std::fopen(file.c_str(), "wx");
    const bool written = stream && std::fputs(text.c_str(), stream) >= 0;
    const bool closed = stream && std::fclose(stream) == 0;
    if (!written || !closed) {
        throw IoError(fmt::format("evidence not written to {}: {}", path, std::strerror(errno)));
    }
}

}  // namespace kvr
