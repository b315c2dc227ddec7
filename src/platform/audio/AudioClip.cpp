/*
 * Turns WAV and OGG Vorbis bytes into interleaved 16-bit samples at the file's own rate and
 * channel count. AudioClip::Load goes through Assets, which is given LoadClip as the loader for
 * this type; LoadClip reads the file and passes its bytes to Decode. Decode picks a decoder by the
 * path's ending and names the clip after the file. The decoders report failure as a null clip,
 * Decode adds the reason, and Load logs it.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "platform/engine/Log.h"
#include "platform/assets/Assets.h"

namespace wt {
namespace {

bool EndsWith(const std::string& text, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// The result of stb_vorbis is a count of frames, negative on failure, not of single samples. 1000
// stereo frames are therefore 2000 values to copy.
std::shared_ptr<AudioClip> DecodeVorbis(const std::string& bytes) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    const int frames =
        stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    if (frames < 0 || !decoded) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->channels = channels;
    clip->sampleRate = rate;
    clip->samples.assign(decoded, decoded + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    // stb_vorbis allocates this buffer with malloc and leaves it to the caller, so it is released
    // with free once the samples are copied.
    std::free(decoded);
    return clip;
}

std::shared_ptr<AudioClip> DecodeWav(const std::string& bytes) {
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the memory stream itself, on failure as well, so there is nothing to
    // release on this return.
    if (!SDL_LoadWAV_RW(memory, 1, &wav, &buffer, &length)) return nullptr;
    std::shared_ptr<AudioClip> clip;
    // Convert whatever PCM layout the file has into 16-bit samples at its own rate.
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, wav.channels, wav.freq) >= 0) {
        // SDL converts in place, so the buffer needs room for the largest intermediate size: 1000
        // bytes of 8-bit sound need 2000 bytes as 16-bit.
        std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, convert.len_mult)));
        std::memcpy(work.data(), buffer, length);
        convert.buf = work.data();
        convert.len = static_cast<int>(length);
        // When the file is already in 16-bit system order no conversion runs and len_cvt is not
        // set, so the size must then come from `length`.
        if (convert.needed == 0 || SDL_ConvertAudio(&convert) == 0) {
            const std::size_t bytesOut = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length;
            clip = std::make_shared<AudioClip>();
            clip->channels = wav.channels;
            clip->sampleRate = wav.freq;
            // Two bytes make one sample; the division drops an odd last byte, and the copy below
            // uses the rounded size.
            clip->samples.resize(bytesOut / 2);
            std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * 2);
        }
    }
    SDL_FreeWAV(buffer);
    return clip;
}

}  // namespace

// Only a path ending in lower-case ".ogg" goes to the Vorbis decoder; everything else is tried as
// WAV. The path is used for this choice, the name and the error text, and no file is opened here.
std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& path, const std::string& bytes, std::string& error) {
    std::shared_ptr<AudioClip> clip = EndsWith(path, ".ogg") ? DecodeVorbis(bytes) : DecodeWav(bytes);
    if (!clip) {
        error = path + ": not a readable WAV or OGG Vorbis file";
        return nullptr;
    }
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    // Takes the file name without folder or last extension: "sounds/hit.big.wav" gives "hit.big".
    // A dot before `start` belongs to a folder, so "v1.2/hit" gives "hit".
    clip->name = path.substr(start, dot == std::string::npos || dot < start ? std::string::npos : dot - start);
    return clip;
}

namespace {
std::shared_ptr<void> LoadClip(const std::string& path, std::string& error) {
    std::string bytes;
    if (!Assets::ReadFile(path, bytes, error)) return nullptr;
    return AudioClip::Decode(path, bytes, error);
}
[[maybe_unused]] const bool registered = (Assets::RegisterLoader(typeid(AudioClip), LoadClip), true);
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::string error;
    auto clip = Assets::Load<AudioClip>(path, error);
    if (!clip) Log::Error("Cannot load audio clip: " + error);
    return clip;
}

}  // namespace wt
