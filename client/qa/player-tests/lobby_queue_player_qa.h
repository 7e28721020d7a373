// Plays the real client without a server: it photographs and checks the lobby in faked states, then
// edits an item queue through nothing but pointer clicks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/qa/player-tests/canvas_checks.h"
#include "client/qa/player-tests/faked_lobby.h"
#include "client/qa/player-tests/player_capture.h"
#include "contract/perfil.h"

namespace kvr {

class BuildLibraryVisualUI;

// The workflow methods append to shots and interactions as the script advances, and Report reads
// those lists at the end, so a run stopped by a failed check still reports what it had gathered.
// No step returns a verdict: one that fails raises an error, which skips the steps after it.
class LobbyQueuePlayerQA final : public PlayerCapture {
public:
    // False when it refuses to run, and the process is quitting.
    static bool Boot();

    LobbyQueuePlayerQA();

private:
    // The build fields are filled from the queue's draft and keep their defaults when there is
    // none: the photograph of the protected automatic queue reports an empty id, "unavailable" and
    // length 0.
    struct Shot {
        std::string screen;
        std::string file;
        int bytes = 0;
        std::string buildId;
        std::string buildKind = "unavailable";
        int queueLength = 0;
        std::vector<CanvasGeometry> geometry;
        std::optional<LobbyCommandDeckUI::Layout> lobby;
    };

    // The action is only a view, so its text must outlive the report.
    struct SurfaceEvidence {
        std::string_view action;
        std::string surface;
        int frame = 0;
    };

    // lobby_queue_player_qa.cpp
    void CheckArguments() override;
    void SetUp() override;
    Routine Play() override;
    void Restore() override;
    void LobbyState(const FakedLobby& state);
    Routine Photo(Shot& shot);
    Routine PhotoOfLobby(FakedLobby state);
    Routine VerifyDestinationsDuringSync(FakedLobby syncing);

    // queue_workflow.cpp
    Routine QueueWorkflow();
    Routine TryAutomaticQueue();
    Routine OpenCustomQueue();
    Routine EmptyQueue();
    Routine AddAndUndo();
    Routine AddAndReorder();
    void ApplyQueue();
    Routine PhotoOfQueue(std::string screen);
    void Click(const canvas::Button* button, std::string assertion,
               ButtonState expected = ButtonState::Enabled);
    BuildRef CurrentLibraryBuild() const;
    BuildRef QueueDraft() const;
    std::vector<std::string> QueueItems() const;
    canvas::Button* CatalogControl(std::size_t row, std::string_view name) const;
    canvas::Button* QueueControl(std::size_t row, std::string_view name) const;
    Bytes LibrarySource() const;

    // lobby_queue_report.cpp
    std::string Report() const override;

    const bool extras;
    // Outweighs extras when Report works out how many shots make a finished run.
    const bool readyOnly;
    const std::string interfaceMode;

    std::optional<TamanhoDaInterface> previousInterface;
    std::optional<std::string> previousCodename;
    Bytes originalProfile;
    // Serialized before the first click and compared byte for byte after the automatic visit and
    // again after the apply.
    Bytes originalLibrarySource;
    RoutineHandle idleProfile;  // stands in for the profile's synchronisation

    Handle<BuildLibraryVisualUI> library;
    // Set by TryAutomaticQueue. The later queue steps use it without a check, so they can't come
    // first.
    Handle<ItemQueueVisualUI> queue;

    std::vector<Shot> shots;
    std::vector<CanvasInteraction> interactions;
    std::vector<SurfaceEvidence> surfaces;
};

}  // namespace kvr
