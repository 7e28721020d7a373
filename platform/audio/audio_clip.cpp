/*
 * Reads a packaged WAV file and turns it into mono float samples at the file's own rate. Load asks
 * the cache, whose loader reads the bytes and hands them to Decode; a missing file or a failed
 * conversion gives null.
 */
#include "platform/audio/audio_clip.h"

#include <cstring>

#include <SDL.h>

#include "base/scope_exit.h"
#include "platform/io/resources.h"

namespace kvr {
namespace {

AudioClipRef Decode(ByteView file, std::string_view name) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* const stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // The 1 makes SDL close the stream, whether or not loading succeeds.
    if (!SDL_LoadWAV_RW(stream, 1, &format, &data, &size)) return nullptr;
    const ScopeExit release([&] { SDL_FreeWAV(data); });

    SDL_AudioCVT toMono{};
    if (SDL_BuildAudioCVT(&toMono, format.format, format.channels, format.freq, AUDIO_F32SYS, 1,
                          format.freq) < 0) {
        return nullptr;
    }
    // The conversion works in place, in a buffer large enough for its widest stage.
    std::vector<float> samples(std::size_t{size} * toMono.len_mult / sizeof(float) + 1);
    std::memcpy(samples.data(), data, size);
    toMono.buf = reinterpret_cast<Uint8*>(samples.data());
    toMono.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&toMono) < 0) return nullptr;
    // `len_cvt` counts bytes: 1000 bytes of mono 16-bit sound hold 500 samples, which become 2000
    // bytes, so 500 floats remain.
    samples.resize(toMono.len_cvt / sizeof(float));
    samples.shrink_to_fit();
    return std::make_shared<AudioClip>(
        AudioClip{std::string(name), std::move(samples), format.freq});
}

}  // namespace

const AudioClipRef& AudioClip::Load(std::string_view path) {
    static ResourceCache<const AudioClip> cache;
    return cache.Get(path, [&] {
        const auto file = Resources::Read(path, ".wav");
        // Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole path is the
        // name.
        return file ? Decode(*file, path.substr(path.rfind('/') + 1)) : nullptr;
    });
}

}  // namespace kvr
