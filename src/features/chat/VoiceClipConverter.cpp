/*
 * Turns audio clips into compact voice data and back. Encoding has a fixed order: mix to one
 * channel, apply the gain while converting to 16 bits, level the near-silence, then mu-law, then
 * zlib. Decoding undoes zlib, then mu-law, and builds a new clip. The data holds no sample rate,
 * so the caller's mode has to supply it.
 */
#include "features/chat/VoiceClipConverter.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/Gzip.h"
#include "features/chat/VoiceCodecs.h"

namespace features {

namespace {
MuLawCodec& Codec() {
    static MuLawCodec codec;
    return codec;
}
constexpr int kZlibLevel = 6;
}  // namespace

std::vector<float> VoiceClipConverter::MixDown(const engine::AudioClip& clip) {
    const std::vector<float>& data = clip.data();
    const int channels = clip.channels() > 0 ? clip.channels() : 1;
    if (channels == 1) return data;
    // The division drops trailing samples that do not fill a whole frame.
    std::vector<float> mono(data.size() / static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += data[f * channels + c];
        mono[f] = sum / static_cast<float>(channels);
    }
    return mono;
}

void VoiceClipConverter::EvenOutSilence(std::vector<int16_t>& samples) {
    // Mu-law gives 0 and 1 the same byte, 0xFF, but 5 gives 0xFE and -1 gives 0x7F. Levelled, a
    // quiet stretch becomes one repeated byte, which zlib packs well.
    for (int16_t& s : samples)
        if (s >= -5 && s <= 5 && s != 0) s = 1;
}

std::vector<uint8_t> VoiceClipConverter::EncodeClip(const engine::AudioClip& clip, float gain) {
    const std::vector<float> mono = MixDown(clip);
    const int frames = static_cast<int>(mono.size());
    std::vector<int16_t> samples;
    // An empty clip skips the conversion and still yields a zlib stream, one that holds no bytes.
    if (frames > 0) {
        engine::AudioClip one(PcmConverter::kClipName, frames, 1,
                              clip.frequency() > 0 ? clip.frequency() : kSampleRate);
        one.SetData(mono, 0);
        samples = PcmConverter::ClipToPcm16(one, gain);
    }
    EvenOutSilence(samples);
    const std::vector<uint8_t> codes = Codec().Encode(samples);
    return Compress(codes);
}

std::shared_ptr<engine::AudioClip> VoiceClipConverter::DecodeClip(std::span<const uint8_t> data, int32_t mode,
                                                                  float gain) {
    if (data.empty()) return nullptr;
    const int32_t frequency = mode == 0 ? 8000 : mode == 1 ? 16000 : 4000;
    std::vector<uint8_t> raw;
    // A broken or oversized stream costs this one message; the exception does not reach the
    // caller.
    try {
        raw = Decompress(data);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("voice message dropped: ") + e.what());
        return nullptr;
    }
    const std::vector<int16_t> samples = Codec().Decode(raw);
    return PcmConverter::Pcm16ToClip(samples, 1, frequency, gain);
}

std::vector<uint8_t> VoiceClipConverter::Compress(std::span<const uint8_t> data) {
    return engine::Gzip::Compress(data, engine::CompressionFormat::Zlib, kZlibLevel);
}

std::vector<uint8_t> VoiceClipConverter::Decompress(std::span<const uint8_t> data, std::size_t limit) {
    return engine::Gzip::Decompress(data, engine::CompressionFormat::Zlib, limit);
}

}  // namespace features
