// What a whole match costs the server to record and encode, and the client to decode.
#include <benchmark/benchmark.h>

#include "base/encoding.h"
#include "contract/replay_codec.h"
#include "server/match_recording.h"

namespace kvr {
namespace {

// The size limit handed to Gunzip: 1,048,576 bytes for one segment.
constexpr std::size_t MaxSegmentBytes = 1 << 20;

// The fixed seed makes the benchmarks below ask for the same match.
std::vector<Replay> Record() {
    return server::RecordMatch({.Seed = 1}, TeamSide::Team1);
}

// Each segment is compressed by itself, so one body can be decoded without its neighbours.
std::vector<Bytes> Encode(const std::vector<Replay>& segments) {
    std::vector<Bytes> bodies;
    for (const Replay& segment : segments) bodies.push_back(Gzip(ReplayCodec::Serializar(segment)));
    return bodies;
}

void RecordWholeMatch(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Record());
}
BENCHMARK(RecordWholeMatch)->Unit(benchmark::kMillisecond);

void EncodeWholeMatch(benchmark::State& state) {
    // Recorded before the loop, which leaves serialising and compression as the timed work.
    const std::vector<Replay> segments = Record();
    for (auto _ : state) benchmark::DoNotOptimize(Encode(segments));
    state.counters["segments"] = static_cast<double>(segments.size());
}
BENCHMARK(EncodeWholeMatch)->Unit(benchmark::kMillisecond);

void DecodeOneSegment(benchmark::State& state) {
    const std::vector<Bytes> bodies = Encode(Record());
    // Takes the middle segment, index 4 of 9 for example. It is a reference, so `bodies` has to
    // outlive the loop.
    const Bytes& body = bodies[bodies.size() / 2];
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReplayCodec::Desserializar(Gunzip(body, MaxSegmentBytes)));
    }
    // The compressed size, not that of the decoded segment.
    state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(DecodeOneSegment)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvr
