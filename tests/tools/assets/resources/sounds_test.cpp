// The generated sounds, read as the game reads them.

#include <cmath>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "contract/icon_key.h"
#include "platform/audio/audio_clip.h"
#include "sim/content/hero_roster.h"
#include "sim/engine/map_library.h"

namespace kvr {
namespace {

using Names = std::vector<std::string>;

// One loop for the industrial ambience and one for each map in the library, so a new map needs its
// own sound.
Names Loops() {
    Names clips{"ambiente-industrial"};
    for (const std::string& map : MapLibrary::Disponiveis()) {
        clips.push_back("Mapas/" + map + "/ambiente");
    }
    return clips;
}

Names OneShots() {
    Names clips{"ui-metal",
                "impacto-cinetico",
                "pulso-energia",
                "confirmacao-abate",
                "estrutura-cedendo",
                "objetivo-capturado",
                "resultado-vitoria",
                "resultado-derrota",
                "Mapas/fronteira-industrial-v2/fonte-entrada",
                "Mapas/fronteira-industrial-v2/fonte-pronta"};
    // Six clips for each operator, in a folder named by its portrait key and not by its id.
    for (const HeroDef& hero : HeroRoster::Todos()) {
        for (const char* clip : {"ataque", "hab-1", "hab-2", "hab-3", "voz-abate", "voz-queda"}) {
            clips.push_back("Operadores/" + hero.PortraitKey + '/' + clip);
        }
    }
    return clips;
}

Names NarrationKeys() {
    // Two keys for the result, then for each side 18 fixed ones and one per operator. These must
    // match the packaged file names letter for letter.
    Names keys{"vitoria", "derrota"};
    // The own side has two spellings, as in "inibidor-aliado-topo" and "torre-aliada-1-topo"; the
    // rival's is the same in both.
    for (const auto& [side, feminine] : {std::pair{"aliado", "aliada"}, {"rival", "rival"}}) {
        for (const char* what : {"abate", "objetivo", "objetivo-drone", "objetivo-container"}) {
            keys.push_back(fmt::format("{}-{}", what, side));
        }
        for (const char* what : {"estrutura", "nucleo"}) {
            keys.push_back(fmt::format("{}-{}", what, feminine));
        }
        for (const char* lane : {"meio", "topo", "baixo"}) {
            keys.push_back(fmt::format("inibidor-{}-{}", side, lane));
            for (const int tier : {1, 2, 3}) {
                keys.push_back(fmt::format("torre-{}-{}-{}", feminine, tier, lane));
            }
        }
        for (const HeroDef& hero : HeroRoster::Todos()) {
            // Only the part before a comma is spoken of. Without a comma, find gives npos and
            // substr keeps the whole name.
            const std::string name = hero.Name.substr(0, hero.Name.find(','));
            keys.push_back(fmt::format("morte-{}-{}", side, IconSlug(name)));
        }
    }
    return keys;
}

void ExpectCleanClip(const std::string& name, float shortest, float longest) {
    SCOPED_TRACE(name);
    const AudioClipRef clip = AudioClip::Load("Audio/" + name);
    // A failed assertion leaves this function only, so the caller goes on to the next clip.
    ASSERT_TRUE(clip);
    // Also protects front() and back() below: the shortest length is above zero, so the clip has
    // samples.
    ASSERT_GE(clip->Length(), shortest);
    EXPECT_LE(clip->Length(), longest);

    float peak = 0;
    for (const float sample : clip->samples) peak = std::max(peak, std::abs(sample));
    // The loudest sample must be clearly audible and still short of full scale, where a wave is
    // cut flat.
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.99f);
    // Starting or ending far from silence would be heard as a click.
    EXPECT_NEAR(clip->samples.front(), 0, 0.02f);
    EXPECT_NEAR(clip->samples.back(), 0, 0.02f);
}

TEST(PackagedSounds, EveryEffectAndVoiceOutlastsTheFadesWithoutClipping) {
    // The limits are in seconds, from a quarter to four.
    for (const std::string& name : OneShots()) ExpectCleanClip(name, 0.25f, 4);
}

TEST(PackagedSounds, EveryNarrationLineIsShortEnoughForTheQueue) {
    // The same checks as for the effects, with tighter limits: 0.7 to 2.5 seconds.
    for (const std::string& key : NarrationKeys()) ExpectCleanClip("narracao-" + key, 0.7f, 2.5f);
}

TEST(PackagedSounds, EveryMapHasALoopThatJoinsWithoutAClick) {
    for (const std::string& name : Loops()) {
        const AudioClipRef clip = AudioClip::Load("Audio/" + name);
        ASSERT_TRUE(clip) << name;
        const std::vector<float>& samples = clip->samples;
        // Sums the steps between neighbouring samples, to get the clip's average step.
        float travel = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            travel += std::abs(samples[i] - samples[i - 1]);
        }
        // When the loop restarts, the last sample is followed by the first. That jump must be less
        // than four average steps: with a mean of 0.01, under 0.04. A wholly silent clip fails
        // too, since 0 is not less than 0.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 4 * travel / samples.size()) << name;
    }
}

}  // namespace
}  // namespace kvr
