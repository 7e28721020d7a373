/*
 * Keeps the player's settings in one process-wide State and pushes them to the screen, the app's
 * frame rate and the audio sink. CarregarEAplicar fills the State from the preferences once; after
 * that the getters read memory alone. A setter first lets Gravar change memory and the
 * preferences, and then, where the setting has an effect to push, an Aplicar function reads the
 * new value back through the getters. Applying before storing would therefore push the old value.
 */
#include "client/core/stores/configuracoes_jogo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "platform/app/app.h"
#include "platform/app/screen.h"
#include "platform/io/preferences.h"

namespace kvr {
namespace {

// Enum settings are stored as their position in the enum, so reordering the enumerators changes
// what saved preferences mean.
constexpr const char* ResolutionKey = "kvr.config.resolucao";
constexpr const char* InterfaceKey = "kvr.config.interface";
constexpr const char* HudKey = "kvr.config.hud";
constexpr const char* AspectKey = "kvr.config.proporcao";
constexpr const char* FrameRateKey = "kvr.config.fps";
constexpr const char* EffectsKey = "kvr.config.volume.efeitos";
constexpr const char* NarrationKey = "kvr.config.volume.narracao";
constexpr const char* MusicKey = "kvr.config.volume.musica";

constexpr int LowFrameRate = 30;
constexpr int HighFrameRate = 60;
constexpr int FullVolume = 100;

// Starts with the defaults; stored values are not seen until CarregarEAplicar runs.
struct State {
    ConfiguracoesJogo::Values values;
    ConfiguracoesJogo::VolumeSink volumeSink;
    bool carregou = false;
};

State& Shared() {
    static State state;
    return state;
}

// `setting` must refer into the shared Values, since that is where the Aplicar functions look
// next. The cast lets enums and plain integers share this path.
template <class Setting>
void Gravar(const char* key, Setting& setting, Setting value) {
    setting = value;
    Preferences::SetInt(key, static_cast<int>(value));
    Preferences::Save();
}

// `last` must be the highest enumerator. A number outside the enum gives the fallback, not the
// nearest choice: a stored 3 for the interface size, whose last position is 2, comes back as
// Padrao.
template <class Choice>
Choice Ler(const char* key, Choice fallback, Choice last) {
    const int stored = Preferences::GetInt(key, static_cast<int>(fallback));
    return stored >= 0 && stored <= static_cast<int>(last) ? static_cast<Choice>(stored) : fallback;
}

// An absent volume counts as 100; a stored 130 becomes 100 and a stored -5 becomes 0.
int LerVolume(const char* key) {
    return Clamp(Preferences::GetInt(key, FullVolume), 0, FullVolume);
}

ConfiguracoesJogo::Values LerTudo() {
    const ConfiguracoesJogo::Values defaults;
    return {
        .Resolucao = Ler(ResolutionKey, defaults.Resolucao, ResolucaoDeRender::Nativa),
        .Interface = Ler(InterfaceKey, defaults.Interface, TamanhoDaInterface::Ampliada),
        .Hud = Ler(HudKey, defaults.Hud, DensidadeDoHud::Completa),
        .Proporcao = Ler(AspectKey, defaults.Proporcao, ProporcaoDaTela::VintePorNove),
        .QuadrosPorSegundo =
            Clamp(Preferences::GetInt(FrameRateKey, HighFrameRate), LowFrameRate, HighFrameRate),
        .VolumeEfeitos = LerVolume(EffectsKey),
        .VolumeNarracao = LerVolume(NarrationKey),
        .VolumeMusica = LerVolume(MusicKey),
    };
}

void AplicarRender() {
    Screen::SetRenderScale(ConfiguracoesJogo::FatorRender());
}

void AplicarFps() {
    App::SetTargetFrameRate(ConfiguracoesJogo::QuadrosPorSegundo());
}

// Automatica leaves the window as it is. Otherwise the height is settled first and the width
// follows from it: 4:3 with a least width of 720 and a current height of 600 gives 800 by 600.
void AplicarProporcao() {
    constexpr int MinimumWidth = 720;
    constexpr int MinimumHeight = 540;

    float ratio = 0;
    switch (ConfiguracoesJogo::Proporcao()) {
        case ProporcaoDaTela::Automatica: return;
        case ProporcaoDaTela::QuatroPorTres: ratio = 4.0f / 3; break;
        case ProporcaoDaTela::DezesseisPorNove: ratio = 16.0f / 9; break;
        case ProporcaoDaTela::VintePorNove: ratio = 20.0f / 9; break;
    }
    // A window held to a least size keeps its shape above it: 4:3 at 540 high would be too narrow.
    const WindowSize least = Screen::LeastSize();
    const int leastWidth = std::max(MinimumWidth, least.width);
    // The height must be large enough for the least width at this ratio: a least width of 900 at
    // 4:3 needs 675. Taking off 0.01 before rounding up keeps a float error just above 675 from
    // asking for 676.
    const int leastHeight = std::max(
        {MinimumHeight, least.height, static_cast<int>(std::ceil(leastWidth / ratio - 0.01f))});
    const int height = Clamp(Screen::Height(), leastHeight, Screen::DisplayHeight());
    // The display's width wins over the ratio: 20:9 at 1080 high asks for 2400, which a display
    // 1920 wide cuts to 1920.
    const int width = Clamp(RoundToInt(ratio * height), leastWidth, Screen::DisplayWidth());
    Screen::SetResolution(width, height);
}

void AplicarAudio() {
    const State& state = Shared();
    // The settings may be applied before a sink exists; SetVolumeSink calls this again, so the
    // volumes reach it in either order.
    if (!state.volumeSink) return;
    const auto fraction = [](int volume) { return static_cast<float>(volume) / FullVolume; };
    state.volumeSink(fraction(state.values.VolumeEfeitos), fraction(state.values.VolumeNarracao),
                     fraction(state.values.VolumeMusica));
}

void DefinirVolume(const char* key, int& volume, int valor) {
    Gravar(key, volume, Clamp(valor, 0, FullVolume));
    AplicarAudio();
}

}  // namespace

void ConfiguracoesJogo::CarregarEAplicar() {
    // The flag goes up with the first call, so later calls keep changes made through InMemory
    // instead of reading over them.
    if (!std::exchange(Shared().carregou, true)) InMemory() = LerTudo();
    AplicarRender();
    AplicarFps();
    AplicarProporcao();
    AplicarAudio();
}

void ConfiguracoesJogo::SetVolumeSink(VolumeSink sink) {
    Shared().volumeSink = std::move(sink);
    AplicarAudio();
}

ConfiguracoesJogo::Values& ConfiguracoesJogo::InMemory() {
    return Shared().values;
}

float ConfiguracoesJogo::FatorInterface() {
    switch (Interface()) {
        case TamanhoDaInterface::Compacta: return 0.9f;
        case TamanhoDaInterface::Ampliada: return 1.1f;
        default: return 1;
    }
}

float ConfiguracoesJogo::FatorRender() {
    switch (Resolucao()) {
        case ResolucaoDeRender::Economia: return 0.7f;
        case ResolucaoDeRender::Equilibrada: return 0.85f;
        default: return 1;
    }
}

void ConfiguracoesJogo::DefinirResolucao(ResolucaoDeRender value) {
    Gravar(ResolutionKey, InMemory().Resolucao, value);
    AplicarRender();
}

void ConfiguracoesJogo::DefinirInterface(TamanhoDaInterface value) {
    Gravar(InterfaceKey, InMemory().Interface, value);
}

void ConfiguracoesJogo::DefinirHud(DensidadeDoHud value) {
    Gravar(HudKey, InMemory().Hud, value);
}

void ConfiguracoesJogo::DefinirFps(int value) {
    // Only two rates are ever set here: 30 or less gives 30, and anything above, even 31, gives
    // 60.
    const int frameRate = value <= LowFrameRate ? LowFrameRate : HighFrameRate;
    Gravar(FrameRateKey, InMemory().QuadrosPorSegundo, frameRate);
    AplicarFps();
}

// The language is held by Textos, not in Values, so this goes round Gravar and saves the
// preferences itself.
void ConfiguracoesJogo::DefinirIdioma(Textos::Idioma idioma) {
    Textos::SetAtual(idioma);
    Preferences::Save();
}

void ConfiguracoesJogo::DefinirVolumeEfeitos(int valor) {
    DefinirVolume(EffectsKey, InMemory().VolumeEfeitos, valor);
}

void ConfiguracoesJogo::DefinirVolumeNarracao(int valor) {
    DefinirVolume(NarrationKey, InMemory().VolumeNarracao, valor);
}

void ConfiguracoesJogo::DefinirVolumeMusica(int valor) {
    DefinirVolume(MusicKey, InMemory().VolumeMusica, valor);
}

// Forgets the sink and the loaded flag too, so the next CarregarEAplicar reads the preferences
// again. Nothing stored is touched.
void ConfiguracoesJogo::Reset() {
    Shared() = {};
}

}  // namespace kvr
