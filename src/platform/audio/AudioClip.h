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

    // A WAV (PCM) or OGG Vorbis file read through the asset layer; null, with
    // an error line, when it cannot be read or decoded.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
};

}  // namespace wt
