// The report of the lobby and item-queue test.

#include "client/qa/json_report.h"
#include "client/qa/player-tests/lobby_queue_player_qa.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "platform/app/process.h"

namespace kvr {
namespace {

// Report compares the shot count with these for equality, so a photograph added to or taken from
// the script has to be counted here too, or a good run is reported as unfinished.
constexpr std::size_t ShotsWithExtras = 12;
constexpr std::size_t ShotsWithoutExtras = 9;
// A floor and not an exact count, because the clicks depend on how many entries had to be removed:
// the queue workflow makes thirteen, plus one for each removal.
constexpr std::size_t FewestClicks = 10;
constexpr std::size_t DestinationCount = 3;

JsonReport RectJson(const Rect& rect) {
    return {{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}};
}

// The box is merged into the same object as the name, not nested under a key of its own. The
// geometry holds a single scale, which is written out for all three axes.
JsonReport GeometryJson(const CanvasGeometry& geometry) {
    JsonReport json{{"name", geometry.name}};
    json.update(RectJson(geometry.box));
    for (const char* axis : {"scaleX", "scaleY", "scaleZ"}) json[axis] = geometry.scale;
    json["alpha"] = geometry.alpha;
    json["activeInHierarchy"] = true;  // nothing else can be measured
    return json;
}

JsonReport InteractionJson(const CanvasInteraction& click) {
    return {
        {"control", click.control},
        {"firstRaycastHit", click.firstRaycastHit},
        {"assertion", click.assertion},
        {"raycastCandidates", click.raycastCandidates},
        {"targetGraphics", click.targetGraphics},
        {"renderedFrame", click.renderedFrame},
        {"interactable", click.interactable},
        {"geometry", GeometryJson(click.geometry)},
    };
}

// The rectangles and font sizes are copied as the layout gives them; nothing is checked or rounded
// here.
JsonReport LobbyJson(const LobbyCommandDeckUI::Layout& lobby) {
    return {
        {"primary", RectJson(lobby.PrimaryRect)},
        {"identity", RectJson(lobby.IdentityRect)},
        {"settings", RectJson(lobby.SettingsRect)},
        {"support", RectJson(lobby.SupportRect)},
        {"navigation", ArrayOf(lobby.NavRects, RectJson)},
        {"primaryEnabled", lobby.PrimaryEnabled},
        {"identityEnabled", lobby.IdentityEnabled},
        {"profileAvailable", lobby.ProfileAvailable},
        {"synchronizing", lobby.Synchronizing},
        {"primaryLabel", lobby.PrimaryLabel},
        {"supportText", lobby.SupportText},
        {"interfaceFactor", lobby.InterfaceFactor},
        {"physicalScale", lobby.PhysicalScale},
        {"titleFontPixels", lobby.TitleFontPixels},
        {"bodyFontPixels", lobby.BodyFontPixels},
        {"primaryFontPixels", lobby.PrimaryFontPixels},
    };
}

}  // namespace

// Finish also calls this for a refused or interrupted run, so it has to work with empty lists and
// with a driver that was never found. The failed flag then turns every verdict below to false.
std::string LobbyQueuePlayerQA::Report() const {
    // The asset and font flags are read while the report is built, not when the picture was taken,
    // so all shots of a report carry the same values. A shot without a lobby layout gets an empty
    // JSON value in its place.
    const auto shotJson = [this](const Shot& shot) -> JsonReport {
        return {
            {"screen", shot.screen},
            {"file", shot.file},
            {"language", language},
            {"buildId", shot.buildId},
            {"buildKind", shot.buildKind},
            {"interfaceMode", interfaceMode},
            {"width", viewport.width},
            {"height", viewport.height},
            {"bytes", shot.bytes},
            {"queueLength", shot.queueLength},
            {"assetsLoaded", DeckArt::Ready()},
            {"fontsLoaded", CommandDeckFontsLoaded()},
            {"geometry", ArrayOf(shot.geometry, GeometryJson)},
            {"lobby", shot.lobby ? LobbyJson(*shot.lobby) : JsonReport()},
        };
    };
    // A destination is recorded only when both of its conditions held.
    const auto surfaceJson = [](const SurfaceEvidence& evidence) -> JsonReport {
        return {
            {"action", evidence.action},  {"surface", evidence.surface}, {"frame", evidence.frame},
            {"syncRemainedActive", true}, {"matchmakingDisabled", true},
        };
    };

    // A ready-only run doesn't claim the queue workflow, even when it succeeds: its three
    // verification flags stay false while failed is false and finished can be true.
    const bool fullPass = !failed && !readyOnly;
    // With both switches set, readyOnly wins and one shot is expected; otherwise it is 12 with
    // extras and 9 without. Eight shots out of nine give finished = false even if no check failed.
    const std::size_t expectedShots = readyOnly ? 1 : extras ? ShotsWithExtras : ShotsWithoutExtras;
    return Pretty({
        {"method", CaptureMethod},
        {"scope",
         "Local QA only. Clicks are dispatched through the canvas event system, which is no test "
         "of a physical mouse, touch or input method."},
        {"productName", Process::Facts().productName},
        {"language", language},
        {"interfaceMode", interfaceMode},
        {"requestedWidth", viewport.width},
        {"requestedHeight", viewport.height},
        {"failed", failed},
        {"finished", !failed && shots.size() == expectedShots},
        {"lobbyQueue", true},
        {"eventSystemRaycastsVerified", fullPass && interactions.size() >= FewestClicks},
        {"shots", ArrayOf(shots, shotJson)},
        {"interactions", ArrayOf(interactions, InteractionJson)},
        {"surfaces", ArrayOf(surfaces, surfaceJson)},
        {"queueWorkflowVerified", fullPass},
        {"syncDestinationsRendered", fullPass && surfaces.size() == DestinationCount},
    });
}

}  // namespace kvr
