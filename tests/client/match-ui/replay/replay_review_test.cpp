/*
 * Checks which events become moments of a side's review and how the review steps through them.
 * ReviewOf wraps an event list in a replay of 1000 ticks seen from side 0, and Configured
 * serialises a configuration event, so a test varies the events and reads back moments, start
 * ticks and operators.
 */
#include "client/match-ui/replay/replay_review.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "contract/replay_configuracao.h"

namespace kvr {
namespace {

using namespace testing;
using enum ReplayEventoTipo;

constexpr int Own = 1;
constexpr int Rival = 2;

ReplayReview ReviewOf(std::vector<ReplayEvento> events) {
    return {{.DuracaoTiques = 1000,
             .Elenco = {{.Id = Own, .Time = 0, .Tipo = "Hero"},
                        {.Id = Rival, .Time = 1, .Tipo = "Hero"}},
             .Eventos = std::move(events)},
            0};
}

ReplayEvento Configured(int tick, const std::string& doctrine, int phase) {
    ReplayConfiguracao config{.Doutrina = doctrine, .DoutrinaDeEquipe = "e", .FaseIndice = phase};
    // A negative index means that no phase is active, and then the trigger and its limit keep
    // their defaults.
    if (phase >= 0) std::tie(config.Gatilho, config.Limiar) = std::pair("minuto", 1);
    return {tick, Configuracao, Own, -1, ReplayConfiguracaoCodec::Serializar(config)};
}

TEST(ReplayReview, StepsThroughTheOwnTeamsMomentsAndEverybodysStructures) {
    // The list is out of order on purpose. The rival's kill and death, the purchase and the ticks
    // -1 and 1001, outside 0 to 1000, must all drop out.
    ReplayReview review = ReviewOf({{400, Morte, 0, Own},
                                    {400, Estrutura, ReplayEvento::WholeTeam2},
                                    {50, Abate, Own},
                                    {60, Abate, Rival},
                                    {60, Morte, 0, Rival},
                                    {70, Compra, Own},
                                    {-1, Abate, Own},
                                    {1001, Objetivo, ReplayEvento::WholeTeam1}});
    EXPECT_FALSE(review.Anterior());
    std::vector<std::tuple<ReplayEventoTipo, int, int>> seen;
    do {
        seen.emplace_back(review.Momento()->Tipo, review.TiqueInicial(), review.OperadorId());
    } while (review.Proximo());
    // A moment starts 90 ticks early but not before 0: 400 gives 310 and 50 gives 0. A structure
    // belongs to no operator, hence -1.
    EXPECT_THAT(seen, ElementsAre(FieldsAre(Abate, 0, Own), FieldsAre(Morte, 310, Own),
                                  FieldsAre(Estrutura, 310, -1)));
    EXPECT_EQ(review.Indice(), 2);
}

TEST(ReplayReview, AConfigurationCountsWhenAPhaseIsEnteredChangedOrLeft) {
    const ReplayReview review = ReviewOf({Configured(0, "a", 0),
                                          Configured(1, "a", -1),
                                          Configured(2, "a", 0),
                                          Configured(3, "a", 0),
                                          {4, Configuracao, Own, -1, "unreadable"},
                                          Configured(5, "a", 1),
                                          Configured(6, "a", -1),
                                          Configured(7, "b", -1)});
    const auto at = [](int tick) { return Field(&ReplayEvento::Tique, tick); };
    // Phase 0 is entered at 2, changes to 1 at 5 and is left at 6. Tick 3 repeats tick 2, tick 4
    // cannot be read and is skipped, and tick 7 changes the doctrine alone.
    EXPECT_THAT(std::vector(review.Momentos().begin(), review.Momentos().end()),
                ElementsAre(at(2), at(5), at(6)));
}

TEST(ReplayReview, MayBeEmptyButNeedsAPlayingSide) {
    ReplayReview review = ReviewOf({});
    EXPECT_EQ(review.Momento(), nullptr);
    EXPECT_EQ(review.TiqueInicial(), 0);
    EXPECT_EQ(review.OperadorId(), -1);
    EXPECT_FALSE(review.PodeProximo() || review.Proximo() || review.Anterior());
    // Only 0 and 1 are playing sides.
    EXPECT_THROW(ReplayReview({}, 2), ArgumentError);
}

}  // namespace
}  // namespace kvr
