#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wt {

// Decoded sound: 16-bit samples, interleaved when there is more than one channel.
struct AudioClip {
    std::string name;
    int channels = 1;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    float length() const {
        const auto frames = samples.size() / static_cast<std::size_t>(channels);
        return static_cast<float>(frames) / static_cast<float>(sampleRate);
    }

    // A WAV (PCM) or OGG Vorbis file of the assets, cached; null, with an
    // error line, when it cannot be read or decoded.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Decodes file contents; null, with a reason in `error`, when they are not audio.
    static std::shared_ptr<AudioClip> Decode(const std::string& path, const std::string& bytes, std::string& error);
};

}  // namespace wt
