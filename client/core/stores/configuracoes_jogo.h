// The player's settings: stored and applied as soon as they change.
#pragma once

#include <functional>

#include "client/ui-toolkit/text/textos.h"

namespace kvr {

enum class ResolucaoDeRender { Economia, Equilibrada, Nativa };
enum class TamanhoDaInterface { Compacta, Padrao, Ampliada };
enum class DensidadeDoHud { Enxuta, Completa };
enum class ProporcaoDaTela { Automatica, QuatroPorTres, DezesseisPorNove, VintePorNove };

class ConfiguracoesJogo {
public:
    struct Values {
        ResolucaoDeRender Resolucao = ResolucaoDeRender::Equilibrada;
        TamanhoDaInterface Interface = TamanhoDaInterface::Padrao;
        DensidadeDoHud Hud = DensidadeDoHud::Completa;
        ProporcaoDaTela Proporcao = ProporcaoDaTela::Automatica;
        int QuadrosPorSegundo = 60;
        int VolumeEfeitos = 100;  // the volumes are percentages
        int VolumeNarracao = 100;
        int VolumeMusica = 100;
    };

    // Reads the preferences on the first call only; applies the settings on every call.
    static void CarregarEAplicar();

    // The audio director lives above the stores, so the launch says where the volumes (0..1) go.
    using VolumeSink = std::function<void(float efeitos, float narracao, float musica)>;
    static void SetVolumeSink(VolumeSink sink);

    // A change made through this is neither stored nor applied: it is for captures and tests.
    static Values& InMemory();

    static ResolucaoDeRender Resolucao() { return InMemory().Resolucao; }
    static TamanhoDaInterface Interface() { return InMemory().Interface; }
    static DensidadeDoHud Hud() { return InMemory().Hud; }
    static ProporcaoDaTela Proporcao() { return InMemory().Proporcao; }
    static int QuadrosPorSegundo() { return InMemory().QuadrosPorSegundo; }
    static int VolumeEfeitos() { return InMemory().VolumeEfeitos; }
    static int VolumeNarracao() { return InMemory().VolumeNarracao; }
    static int VolumeMusica() { return InMemory().VolumeMusica; }

    static float FatorInterface();
    static float FatorRender();

    static void DefinirResolucao(ResolucaoDeRender value);
    static void DefinirInterface(TamanhoDaInterface value);
    static void DefinirHud(DensidadeDoHud value);
    static void DefinirFps(int value);
    static void DefinirIdioma(Textos::Idioma idioma);
    static void DefinirVolumeEfeitos(int valor);
    static void DefinirVolumeNarracao(int valor);
    static void DefinirVolumeMusica(int valor);

    static void Reset();
};

}  // namespace kvr
