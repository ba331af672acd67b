// Voice data to and from audio clips. Voice data is a zlib stream (level 6)
// of G.711 mu-law bytes, one a sample, mono, 8000 samples a second, no
// header. A clip of several channels is mixed down to one before encoding;
// received data always decodes to one channel. Received data inflates to
// at most 20 seconds of samples plus a margin: anything larger, or a stream
// that does not inflate, is dropped with a line in the log.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class AudioClip;
}

namespace features {

class VoiceClipConverter {
public:
    static constexpr int32_t kSampleRate = 8000;
    static constexpr int32_t kMaxRecordSeconds = 20;
    static constexpr std::size_t kMaxVoiceBytes = std::size_t(kSampleRate) * kMaxRecordSeconds;
    // One second beyond the longest recording.
    static constexpr std::size_t kInflateLimit = kMaxVoiceBytes + kSampleRate;

    static std::vector<uint8_t> EncodeClip(const engine::AudioClip& clip, float gain);
    // Mode 0: 8000 samples a second, 1: 16000, other: 4000. None for no
    // data, no samples, or data that is refused.
    static std::shared_ptr<engine::AudioClip> DecodeClip(std::span<const uint8_t> data, int32_t mode, float gain);
    static std::vector<uint8_t> Compress(std::span<const uint8_t> data);
    // Throws engine::GzipError for a broken stream or one beyond the limit.
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> data, std::size_t limit = kInflateLimit);
    // The near-silence rule: samples -5..5 other than 0 become 1.
    static void EvenOutSilence(std::vector<int16_t>& samples);
    // One channel: the frames' channels averaged.
    static std::vector<float> MixDown(const engine::AudioClip& clip);
};

}  // namespace features
