/*
 * Provides the sample values shared by the contract tests, and the small notation in which those
 * tests write binary files by hand. Each sample is built afresh on every call, so a test may
 * change its own. The values are matched by hex in the codec tests, so changing one here means
 * changing the bytes there. Several are chosen for an edge of the format, such as text with
 * non-ASCII letters, an id above 255 or a repeated JSON key.
 */
#include "tests/contract/samples.h"

namespace kvr::test {

// Two digits make a byte, and a quoted text is written with its length in front. Numbers are
// spelled in file order, so 2C010000 is 300. Spaces may separate bytes but not the two digits of
// one.
Bytes Hex(std::string_view digits) {
    ByteWriter out;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (digits[at] == '\'') {
            // A quote must be closed, and a text cannot itself contain one.
            const std::size_t close = digits.find('\'', at + 1);
            out.WriteText(digits.substr(at + 1, close - at - 1));
            at = close;
        } else if (digits[at] != ' ') {
            // `at++` passes the first digit and the loop passes the second.
            const std::string pair(digits.substr(at++, 2));
            out.WriteByte(static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16)));
        }
    }
    return out.Take();
}

// Nearly every field has its own value, so two fields swapped by the codec make the comparison
// fail. The file order is not the order here: an item's active text, for one, is written before
// its parts.
Catalogo SampleCatalogue() {
    return {
        .Revisao = 7,
        .Idioma = "en",
        .Itens = {{"Aço", "key", "cat", 2, 300, {"part"}, {"stat"}, {"passive"}, "active"}},
        .Operadores = {{.Id = "id",
                        .Nome = "name",
                        .Subtipo = "sub",
                        .Funcao = "role",
                        .Lore = "lore",
                        .Historia = "story",
                        .Rota = "Top",
                        .Corporacao = "corp",
                        .ChaveRetrato = "face",
                        .Vida = 1,
                        .Dano = 2,
                        .Blindagem = 3,
                        .Isolamento = 4,
                        .Carga = 5,
                        .Critico = 6,
                        .DanoCritico = 7,
                        .PerfuracaoCinetica = 8,
                        .PerfuracaoDeEnergia = 9,
                        .Distancia = true,
                        .Kit = {{"q", "icon", true, "does", "tale", 10, 11}}}},
        .Modulos = {{"rune", "key", "Azul", "effect", "text"}},
        .Protocolos = {{"spell", "key", "effect", "lore", "text", 12}},
        .Doutrinas = {{"d", "Mid", "name", "text", true}},
        .ModulosTaticos = {{"m", "name", "text"}},
        .DoutrinasDeEquipe = {{"t", "name", "text", false}},
        .GatilhosDeFase = {{"g", "name", "text", 30}},
    };
}

Replay SampleReplay() {
    const ReplayEstado hero{.Id = 4, .X = 320, .Y = 640, .Hp = 500, .MaxHp = 600, .Nivel = 1};
    ReplayEstado stunned = hero;
    // From 320 this is a step of 127.
    stunned.X = 447;  // the longest step that a delta can hold
    stunned.Escudo = 30;
    stunned.Carga = 80;
    stunned.Xp = 15;
    stunned.Estados = ReplayCondicao::Stunned | ReplayCondicao::RedBuff;
    ReplayEstado recalled = hero;
    // Far beyond a one-byte step from 447, so the position has to be written in full, while Y
    // moves by only 1.
    recalled.X = -32768;
    recalled.Y = 641;
    recalled.Bandeiras = ReplayBandeira::Recalling;
    // An id that does not fit in one byte, and a unit with nothing else set.
    const ReplayEstado blank{.Id = 300};

    // The frames make units come and go: 300 appears once, the frame at 6 is empty, and unit 4
    // returns at 9 with all its values, which must not be taken as steps from its earlier state.
    // The event type 200 has no name here and must survive unchanged. The empty first module keeps
    // "rune" in the second position.
    return {
        .Semente = -5,
        .DuracaoTiques = 15,
        .Desfecho = "Team2Wins",
        .Elenco = {{4, 1, "Hero", "Brecha", "Top", "corp", "face", 600}},
        .Quadros = {{0, {hero}}, {3, {stunned, blank}}, {6, {}}, {9, {stunned}}, {12, {recalled}}},
        .Eventos = {{3, ReplayEventoTipo::Estrutura, ReplayEvento::WholeTeam2, 9, "nexus"},
                    {15, static_cast<ReplayEventoTipo>(200), 0, ReplayEvento::Nobody, ""}},
        .ResumoDaEquipe = {{4, 1, 2, 3, 18, 9000, {"Aço"}, "runes", "spell", 1, 2, 3, 4, 5, 6}},
        .ResumoDaPartida = {{.UnidadeId = 4,
                             .Time = 1,
                             .OperadorId = "brecha",
                             .Creditos = 9000,
                             .Itens = {"Aço"},
                             .ModulosPosicionais = {"", "rune"},
                             .Personalidade = {1, 2, 3, 4, 5, 6},
                             .Fases = {{"minuto", 15, {}}}}},
    };
}

PerfilDto SampleProfile() {
    PerfilDto perfil;
    perfil.DoutrinaDeEquipe = "td";
    // The build is allocated on each call, so no two samples share it.
    perfil.Builds.push_back(std::make_shared<BuildSalvaDto>(BuildSalvaDto{
        .Id = "b1",
        .Operador = "op",
        .Nome = "Aço",
        .Favorita = true,
        .Ordem = 3,
        .CriadaEmUnixMs = 4,
        .AtualizadaEmUnixMs = 5,
        .CatalogVersion = 6,
        .Modulos = {"rune"},
        .OrdemDeCompra = {"item"},
        .Personalidade = {9},
        .Protocolo = "spell",
        .Doutrina = "d",
        .ModulosTaticos = {"m"},
        .Fases = {{"minuto", 15, {8}}},
    }));
    // The lane names the build by id and by name, and both must agree with the build above.
    perfil.Equipe = {{.Rota = "Top", .Operador = "op", .BuildId = "b1", .Build = "Aço"}};
    return perfil;
}

std::string SampleMap() {
    return R"({"formato": 2, "id": "p\u00E1tio\n", "navegacaoVersao": 3, "tamanho": 1, "celula": 2,
        "tamanho": 0100, "folgaX100": 60, "recuoBase": 12, "rioMeiaLarguraX10": "wide",
        "unknown": [true, false, {}], "fonteBase": {"x": 7, "y": 49}, "objetivoA": null,
        "objetivoB": {"x": -1, "y": 2},
        "meiosMuros": [{"x1": 1, "y1": 2, "x2": 3, "y2": 4, "meiaLarguraX10": 5, "alturaX10": 6}],
        "meiasMoitas": [{"x": 1, "y": 1}], "meiosCamps": [{"x": 2, "y": 2}],
        "meiosBuffsAzuis": [{"x": 3, "y": 3}], "meiosBuffsVermelhos": [{"x": 4, "y": 4}],
        "rotas": [[{"x": 5, "y": 6}], []],
        "decores": [{"nomeLogico": "crane", "xX10": 7, "yX10": 8, "yawGrausX10": 900}]} )";
}

}  // namespace kvr::test
