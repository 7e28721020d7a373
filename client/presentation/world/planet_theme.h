// The art direction of one battlefield: its models, their placement and its colours.
#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec3.h"

namespace kvr {

// The defaults are the "forja" theme.
struct PlanetTheme {
    static PlanetTheme Vantor();
    bool IsVantor() const { return Id == "vantor"; }

    std::string Id = "forja";
    std::string Nome = "Forja — mundo industrial";
    std::string Pasta = "Forja";  // under "Models/" and "Textures/"

    // The models of the structures. An empty name leaves the part out.
    std::string TorreBase = "torre-base";
    std::string TorreCorpo = "torre-corpo";
    std::string TorreSensor = "torre-sensor";
    std::string TorreCanhao = "torre-canhao";
    std::string NucleoMaquina = "nucleo-maquina";
    std::string NucleoCristal = "tanque-vidro";
    std::string Plataforma = "plataforma";
    std::string Fonte = "plataforma";
    std::string InibidorNucleo = "tanque-vidro-bojo";
    std::string InibidorPilar = "cano-conexao";
    std::string Alerta = "alerta";  // the tower's team-coloured band

    // Where the structures' parts sit, and the boxes that they are fitted into.
    float YTorreBase = 0.6f;
    float YTorreCorpo = 3.4f;
    float YTorreFaixa = 5.4f;
    float YTorreCoroa = 6.6f;  // 0: just above base and body
    Vec3 TorreBaseBox{3.2f, 1.2f, 3.2f};
    Vec3 TorreCorpoBox{2.2f, 3.2f, 2.2f};
    Vec3 TorreCanhaoBox{0.7f, 1.2f, 0.7f};
    Vec3 TorreCanhaoPos{0, 0.2f, 1.1f};
    bool TorreCanhaoGiraX = true;
    float YNexusPlataforma = 0.3f;
    float YNexusMaquina = 1.8f;
    float YNexusPilar = 2;
    float YNexusLuz = 3.6f;
    float YNexusCristal = 4.6f;
    float YNexusAnel = 4.4f;
    float YInibidorPilar = 2;
    float YInibidorNucleo = 2.6f;
    float YBuffPilar = 1.2f;
    float YBuffTanque = 2.2f;
    float YFauna = 0.9f;
    float YFaunaCristal = 1.9f;
    float YFaunaBraco = 1;

    // The models of the ground and the jungle.
    bool MuroCorChata = true;  // walls are painted flat in Muro
    std::string RotaSegmento = "esteira";
    std::string RotaJunta = "esteira-faixa";
    std::string RotaCurva = "esteira-curva";
    std::string MuroSegmento = "muro-rocha";
    std::string MuroTopo = "muro-metal";
    std::string Rochedo = "rocha-portal";
    std::string Fauna = "fauna";
    std::string MoitaPeca = "caixa-larga";
    std::string DepositoRecurso = "tanque-vidro";
    std::string DepositoBase = "plataforma";
    std::vector<std::string> Decor{
        "engrenagem", "caixa",  "silo",      "tanque",
        "chamine",    "predio", "braco-robo"};  // a variant picks one by its remainder
    std::string Ceu = "forja";                  // under "Ceu/"; empty keeps the sky
    std::string Colormap = "colormap-forja";

    // The colours of the procedural battlefield and of its light.
    Color Solo{0.3f, 0.26f, 0.22f};
    Color SoloBorda{0.1f, 0.09f, 0.08f};
    Color Rota{0.38f, 0.36f, 0.34f};
    Color RotaBorda{0.22f, 0.21f, 0.2f};
    Color Rio{0.3f, 0.24f, 0.18f};
    Color Muro{0.2f, 0.19f, 0.21f};
    Color MuroTopoCor{0.34f, 0.33f, 0.36f};
    Color Vegetacao{0.26f, 0.4f, 0.3f};
    Color Metal{0.45f, 0.45f, 0.48f};
    Color LuzAmbiente{0.7f, 0.66f, 0.6f};
    Color CorSol{1.18f, 1.08f, 0.88f};

    // The blended terrain: repeats for each world unit, and the names of its textures.
    float TerrainTile = 0.32f;
    std::string TerrainLichen = "lichen";
    std::string TerrainPath = "path";
    std::string TerrainArena = "arena";
    std::string TerrainRock = "rock";
};

}  // namespace kvr
