// Plays every sound of the game: ambience, clicks, the battlefield, stings and the narrator.
#pragma once

#include <memory>
#include <string_view>

#include "contract/replay.h"
#include "platform/math/vec3.h"
#include "platform/scene/component.h"

namespace kvr {

// One instance, on the root object. Without it the operations do nothing, except that volumes wait
// for it. Battlefield sounds are heard from the ground that the main camera looks at.
class AudioDirector final : public Component {
public:
    AudioDirector();
    ~AudioDirector() override;

    // Each from 0 to 1.
    static void DefinirVolumes(float efeitos, float narracao, float musica);
    static void DefinirPartida(bool valor);
    // An empty id fades the map's ambience out.
    static void DefinirMapa(std::string_view mapaId);

    // At the start of every GUI pass: clicks when the mouse is released over a pressed control.
    static void ObservarIMGUI();

    static void TocarFonte(Vec3 mundo, bool pronta);
    static void TocarLancamento(Vec3 mundo, bool ehHabilidade, bool aliado);
    // Slot 0 is the basic attack; 1 to 3 are the abilities of the operator's kit.
    static void TocarLancamento(Vec3 mundo, std::string_view chaveOperador, int slot, bool aliado);
    static void TocarVoz(Vec3 mundo, std::string_view chaveOperador, bool queda);

    // Without a key the milestone's fixed line is spoken.
    static void TocarMarco(ReplayEventoTipo tipo, bool aliado, std::string_view chaveNarracao = {});
    static void TocarResultado(bool venceu);
    static void TocarNarracao(std::string_view chave);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Desk;

    static Desk* Current();

    std::unique_ptr<Desk> desk;
};

}  // namespace kvr
