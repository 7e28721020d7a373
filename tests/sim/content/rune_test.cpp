/*
 * Checks rune pages from three sides: the short name shown for a page, the bonuses it gives a unit
 * when installed, and the random page drawn from a generator. A page has ten slots for each of
 * three colours, and a slot may be null.
 */
#include "sim/content/rune.h"

#include <gtest/gtest.h>

#include "sim/engine/det_random.h"
#include "sim/engine/unit.h"

namespace kvr {
namespace {

TEST(RunePage, NameSummarisesEachColour) {
    const Rune* percussor = &RuneCatalog::Percussor;
    const Rune* coletor = &RuneCatalog::Coletor;
    EXPECT_EQ(RunePage().Nome(), "vazio · vazio · vazio");
    EXPECT_EQ(RunePage({nullptr, percussor}, {nullptr}, {}).Nome(), "Percussor · vazio · vazio");
    // The most frequent rune is named with its count, and the ellipsis stands for the others. Null
    // slots are skipped, and in a tie of 2 to 2 the rune seen first wins.
    EXPECT_EQ(RunePage::Resumo({coletor, percussor, percussor}), "2× Percussor…");
    EXPECT_EQ(RunePage::Resumo({coletor, percussor, nullptr, percussor, coletor}), "2× Coletor…");
}

TEST(RunePage, InstallsEverySlotOnItsOwn) {
    Unit hero(0, UnitType::Hero, TeamSide::Team1, {}, 500, 10, 30, {}, {}, {});
    RunePage page(RuneCatalog::Perfurante, RuneCatalog::Lastro, RuneCatalog::Turbina);
    // Nine red slots stay filled, so an empty slot must neither stop the rest nor count itself.
    page.Vermelhas[3] = nullptr;
    page.Instalar(hero);
    EXPECT_EQ(hero.BonusDamage, 9);
    EXPECT_EQ(hero.IsolationPenFlat, 18);
    EXPECT_EQ(hero.Hp, 850);
    EXPECT_EQ(hero.MaxHp, 850);
    // With 32 fractional bits 9/100 is cut to 386547056, ten times which is this value; 90/100 in
    // one step would give 3865470566.
    EXPECT_EQ(hero.BonusSpeed.Raw, 3865470560);  // ten truncated ratios, not 90/100
}

TEST(RuneCatalog, DrawsRedThenGreenThenBlue) {
    DetRandom rng(-3);
    DetRandom twin(-3);
    const RunePage page = RuneCatalog::Sortear(rng);
    for (const RuneSlot colour : RuneCatalog::Colours) {
        // One draw decides a colour and fills all ten of its slots, so a page costs three draws in
        // the order of Colours.
        const Rune& drawn = *RuneCatalog::Da(colour)[twin.NextRaw() % 5];
        EXPECT_EQ(drawn.Slot, colour);
        EXPECT_EQ(page.Da(colour), RunePage::Slots(10, &drawn));
    }
    EXPECT_EQ(rng.State(), twin.State());
}

}  // namespace
}  // namespace kvr
