/*
 * Builds the list of jobs that write the game's audio clips. One job speaks all the narration and
 * operator lines through a simulated radio; each of the others plays one score from a table and
 * finishes it as a dry effect, a room effect or a loop. The tables of scores are read while the
 * list is built, the speech tables only when their job runs.
 */
#include "tools/assets/sounds/sounds.h"

#include <memory>

#include "base/error.h"
#include "base/text.h"
#include "tools/assets/sounds/speech.h"
#include "tools/assets/sounds/synthesiser.h"

namespace kvr::assets {
namespace {

// The game plays effects and loops at a fraction of the narrator's volume, so they are cut hotter.
constexpr float EffectLoudness = 0.4f;
constexpr float LoopLoudness = 0.36f;
constexpr float SpeechLoudness = 0.2f;

constexpr Radio Helmet{.lowest = 380, .highest = 3100, .drive = 0.75f, .hiss = 0.025f};
constexpr Radio ControlRoom{.lowest = 220, .highest = 4200, .drive = 0.45f, .hiss = 0.008f};

void WriteClip(const Workshop& out, const std::string& clip, const Signal& signal) {
    out.Write("Audio/" + clip + ".wav", EncodeWav(signal));
}

// The game fades every effect in and out. Silence at both ends keeps the fades off the blow itself.
Signal Effect(const Signal& signal) {
    constexpr std::size_t LeadIn = Samples(0.035f), RunOut = Samples(0.1f),
                          Shortest = Samples(0.36f);
    Signal clip;
    // Levelling comes first because Trimmed cuts at a fixed amplitude. Starting the mix at LeadIn
    // leaves silence before the sound.
    MixInto(clip, Trimmed(Levelled(signal, EffectLoudness)), LeadIn, 1);
    // A sound of 0.1 seconds comes to 0.035 + 0.1 + 0.1 = 0.235, and is padded to 0.36.
    clip.resize(std::max(clip.size() + RunOut, Shortest));
    return clip;
}

// Whatever rings past the end is laid over the start, so the loop has no seam.
Signal Loop(const Signal& signal) {
    Signal loop(Samples(16));
    const Signal distant = Reverberated(signal, 2.2f, 1.4f);

    // The long echo piles up lows that use the headroom and that no phone can play.
    Filter lows(80, 0.7f);
    // The filter must see the samples in order, across the wrap too. What sounds at 16.5 seconds
    // is added at 0.5.
    for (std::size_t i = 0; i < distant.size(); ++i) loop[i % loop.size()] += lows(distant[i]).high;
    // Levelled only after the overlay, which changes the peaks. Trimming would shorten the loop
    // and break the join.
    return Levelled(std::move(loop), LoopLoudness);
}

Signal Finished(const Signal& signal, const std::string& kind) {
    if (kind == "dry") return Effect(signal);
    if (kind == "room") return Effect(Reverberated(signal, 0.6f, 0.7f));
    if (kind == "loop") return Loop(signal);
    throw DataError("no kind of sound \"" + kind + '"');
}

void WriteSpeech(const Workshop& out) {
    // The columns are the id, the name, the voice variant, the pitch and two spoken lines.
    const std::vector<Workshop::Row> operators = out.ReadTable("audio/voices.txt", 6);
    Speaker speaker;
    const auto record = [&](const std::string& clip, const std::string& line, const Voice& voice,
                            const Radio& radio) {
        const Signal heard = radio.Transmit(speaker.Say(line, voice));
        WriteClip(out, clip, Trimmed(Levelled(heard, SpeechLoudness)));
    };

    const Voice narrator{.variant = "f2", .pitch = 38, .wordsPerMinute = 185};
    for (const Workshop::Row& row : out.ReadTable("audio/narration.txt", 2)) {
        const std::string clip = "narracao-" + row[0];
        // A clip name with the placeholder yields one recording for each operator. Without it the
        // line is spoken once and exactly as written, even if it contains {name}.
        if (!Contains(clip, "{id}")) {
            record(clip, row[1], narrator, ControlRoom);
            continue;
        }
        for (const Workshop::Row& who : operators) {
            record(ReplaceAll(clip, "{id}", who[0]), ReplaceAll(row[1], "{name}", who[1]), narrator,
                   ControlRoom);
        }
    }

    for (const Workshop::Row& who : operators) {
        const Voice steady{.variant = who[2], .pitch = int(Number(who[3]))};
        // The same voice, raised by 12 and given its own pace, so the second line sounds unlike
        // the first.
        const Voice strained{.variant = who[2], .pitch = steady.pitch + 12, .wordsPerMinute = 185};
        record("Operadores/" + who[0] + "/voz-abate", who[4], steady, Helmet);
        record("Operadores/" + who[0] + "/voz-queda", who[5], strained, Helmet);
    }
}

}  // namespace

Jobs SoundJobs(const Workshop& workshop) {
    Jobs jobs{{"speech", WriteSpeech}};
    // Shared by all the jobs, which keep it alive after this function has returned.
    const auto synthesiser = std::make_shared<const Synthesiser>(workshop);
    const auto add = [&](std::string clip, std::string kind, std::string score, float pitch) {
        // Captures by value, because the parameters are gone by the time the job runs.
        jobs.push_back({clip, [=](const Workshop& out) {
                            WriteClip(out, clip, Finished(synthesiser->Play(score, pitch), kind));
                        }});
    };

    for (const Workshop::Row& row : workshop.ReadTable("audio/effects.txt", 3)) {
        add(row[0], row[1], row[2], 1);
    }
    for (const Workshop::Row& row : workshop.ReadTable("audio/operators.txt", 6)) {
        // Column 0 is the operator and column 1 the pitch for all four clips; columns 2 to 5 hold
        // their scores in the order of the names below.
        std::size_t column = 2;
        for (const char* clip : {"ataque", "hab-1", "hab-2", "hab-3"}) {
            add("Operadores/" + row[0] + '/' + clip, "room", row[column++], Number(row[1]));
        }
    }
    return jobs;
}

}  // namespace kvr::assets
