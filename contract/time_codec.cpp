/*
 * Flattens a team into lines of text: an optional "@time" line for the team doctrine, then one
 * line for each operator. Separators nest, with '|' between fields, ',' within lists, and ';' and
 * ':' within phases.
 */
#include "contract/time_codec.h"

#include "base/text.h"

namespace kvr {
namespace {

std::string JoinWeights(const std::vector<int>& weights) {
    std::vector<std::string> numbers;
    numbers.reserve(weights.size());
    for (const int weight : weights) numbers.push_back(std::to_string(weight));
    return Join(numbers, ",");
}

}  // namespace

std::string TimeCodec::Gravar(const TimeDto& time) {
    std::string text;
    if (!IsBlank(time.DoutrinaDeEquipe)) text += "@time|" + Trim(time.DoutrinaDeEquipe) + '\n';
    for (const OperadorEscolhaDto& choice : time.Operadores) {
        // The position alone identifies a field, so an empty one still keeps its place between two
        // bars.
        const std::string fields[] = {
            choice.Rota,
            choice.Operador,
            Join(choice.Modulos, ","),
            Join(choice.OrdemDeCompra, ","),
            JoinWeights(choice.Personalidade),
            choice.Protocolo,
            choice.Doutrina,
            Join(choice.ModulosTaticos, ","),
            GravarFases(choice.Fases),
        };
        text += Join(fields, "|") + '\n';
    }
    return text;
}

std::string TimeCodec::GravarFases(const std::vector<FasePersonalidadeDto>& fases) {
    std::vector<std::string> pieces;
    pieces.reserve(fases.size());
    for (const FasePersonalidadeDto& phase : fases) {
        // Trigger "x" with value 3 and weights 1 and 2 becomes "x:3:1,2".
        pieces.push_back(phase.Gatilho + ':' + std::to_string(phase.Valor) + ':' +
                         JoinWeights(phase.Personalidade));
    }
    return Join(pieces, ";");
}

}  // namespace kvr
