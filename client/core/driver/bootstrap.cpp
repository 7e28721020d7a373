/*
 * Brings the program from `main` to its first frame. Run prepares the process and the window,
 * calls the given launch function and then hands control to the frame loop; Launch loads the
 * stored settings and account before it builds the root object.
 */
#include "client/core/driver/bootstrap.h"

#include <cstdlib>

#include "client/core/driver/match_driver.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/core/stores/conta_local_store.h"
#include "client/presentation/audio/audio_director.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/windows_display_policy.h"
#include "platform/app/app.h"
#include "platform/app/log.h"
#include "platform/scene/scene.h"

namespace kvr {

MatchDriver& Bootstrap::Launch(CaptureInstaller addCapture) {
    Textos::Iniciar();
    // The sink comes before the settings are loaded and applied, so that the stored volumes have
    // somewhere to go.
    ConfiguracoesJogo::SetVolumeSink(AudioDirector::DefinirVolumes);
    ConfiguracoesJogo::CarregarEAplicar();
    ContaLocalStore::Inicializar();

    SceneObject& root = Scene::Create("[KarvuVellomar]");
    root.Add<AudioDirector>();
    return root.Add<MatchDriver>(std::move(addCapture));
}

int Bootstrap::Run(ProcessFacts facts, const std::function<void()>& launch) {
    Process::GuardStandardStreams();
    Process::Facts() = std::move(facts);
    // Covers start-up alone: an exception here is logged and ends the program with a failure code,
    // before the frame loop begins.
    try {
        WindowsDisplayPolicy::Apply();
        App::Open();
        launch();
    } catch (const std::exception& error) {
        Log::Exception("inicialização", error);
        return EXIT_FAILURE;
    }
    return App::Run();
}

}  // namespace kvr
