/*
 * Plays a cue's clip once, using the cue's integer value as the table index; a clip that does not
 * load makes no sound.
 */
#include "client/build-editing/window_sounds.h"

#include "client/core/stores/configuracoes_jogo.h"

namespace kvr {

void WindowSounds::Play(Cue cue) {
    // In the order of Cue.
    static constexpr std::string_view Clips[] = {"Audio/ui-metal", "Audio/confirmacao-abate",
                                                 "Audio/impacto-cinetico", "Audio/pulso-energia"};
    constexpr float Level = 0.4f;
    if (const AudioClipRef& clip = AudioClip::Load(Clips[static_cast<int>(cue)])) {
        // A volume setting of 50 gives 0.4 * 50 / 100 = 0.2.
        source.PlayOneShot(clip, Level * ConfiguracoesJogo::VolumeEfeitos() / 100);
    }
}

}  // namespace kvr
