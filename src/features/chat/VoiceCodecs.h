// The sample-level pieces of voice messages: codecs that turn 16-bit PCM
// (one channel, time order, no header) into bytes and back behind one
// interface, and the conversions between audio clips and PCM arrays. The
// voice messages use G.711 mu-law; A-law and IMA ADPCM are alternatives of
// the same shape.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class AudioClip;
}

namespace features {

class IVoiceCodec {
public:
    virtual ~IVoiceCodec() = default;
    virtual std::vector<uint8_t> Encode(std::span<const int16_t> samples) = 0;
    virtual std::vector<int16_t> Decode(std::span<const uint8_t> data) = 0;
};

// G.711 mu-law (bias 132, clip 32635), by tables built on first use.
class MuLawEncoder {
public:
    static uint8_t LinearToMuLaw(int16_t sample);
    static uint8_t Encode(int16_t sample);
    static uint8_t Encode(int32_t sample);  // its low 16 bits
    static std::vector<uint8_t> Encode(std::span<const int16_t> samples);
    static std::vector<uint8_t> Encode(std::span<const int32_t> samples);
    // On: the samples whose code is 0 (-32768..-31612) encode to 2.
    static bool ZeroTrap();
    static void SetZeroTrap(bool on);
};

class MuLawDecoder {
public:
    static int16_t MuLawToLinear(uint8_t code);
    static std::vector<int16_t> Decode(std::span<const uint8_t> data);
};

class MuLawCodec : public IVoiceCodec {
public:
    std::vector<uint8_t> Encode(std::span<const int16_t> samples) override { return MuLawEncoder::Encode(samples); }
    std::vector<int16_t> Decode(std::span<const uint8_t> data) override { return MuLawDecoder::Decode(data); }
};

// G.711 A-law; the tables are filled per codec object.
class ALawCodec : public IVoiceCodec {
public:
    ALawCodec();
    static uint8_t LinearToALaw(int16_t sample);
    static int16_t ALawToLinear(uint8_t code);
    uint8_t EncodeSample(int16_t sample) const { return encodeTable_[static_cast<uint16_t>(sample)]; }
    uint8_t EncodeSample(int32_t sample) const { return encodeTable_[static_cast<uint32_t>(sample) & 0xFFFF]; }
    int16_t DecodeSample(uint8_t code) const { return decodeTable_[code]; }
    std::vector<uint8_t> Encode(std::span<const int16_t> samples) override;
    std::vector<int16_t> Decode(std::span<const uint8_t> data) override;

private:
    std::vector<uint8_t> encodeTable_;
    std::vector<int16_t> decodeTable_;
};

// IMA ADPCM: one 4-bit code a sample, two a byte, the first in the low
// nibble. Keeps its state: one object must not encode and decode at once.
class AdpcmCodec : public IVoiceCodec {
public:
    void Reset();
    uint8_t EncodeSample(int16_t sample);
    int16_t DecodeNibble(uint8_t code);
    std::vector<uint8_t> Encode(std::span<const int16_t> samples) override;
    std::vector<int16_t> Decode(std::span<const uint8_t> data) override;

    int32_t predictor = 0;
    int32_t step = 7;
    int32_t index = 0;
    int32_t code = 0;
};

class PcmConverter {
public:
    static constexpr const char* kClipName = "voice";
    // Interleaved samples times gain, clamped to -1..1, times 32767, toward zero.
    static std::vector<int16_t> ClipToPcm16(const engine::AudioClip& clip, float gain);
    // None for no samples.
    static std::shared_ptr<engine::AudioClip> Pcm16ToClip(std::span<const int16_t> samples, int32_t channels,
                                                          int32_t frequency, float gain);
    static std::vector<uint8_t> ClipToPcm8(const engine::AudioClip& clip);
    static std::shared_ptr<engine::AudioClip> Pcm8ToClip(std::span<const uint8_t> data, int32_t channels,
                                                         int32_t frequency, float gain);
};

// A small framed record: int32 payload length, int16 value, the payload
// (little-endian).
struct VoiceFrame {
    int16_t value = 0;
    std::vector<uint8_t> payload;
    VoiceFrame() = default;
    VoiceFrame(int16_t v, std::vector<uint8_t> p) : value(v), payload(std::move(p)) {}
    // Throws std::out_of_range when the data is shorter than it says.
    static VoiceFrame FromBytes(std::span<const uint8_t> data);
    std::vector<uint8_t> ToBytes() const;
};

}  // namespace features
