/*
 * Converts 16-bit samples to and from mu-law, A-law and IMA ADPCM bytes, audio clips to and from
 * 16-bit and 8-bit PCM, and a small record to and from bytes. The two G.711 codecs work sample by
 * sample through lookup tables filled from their formula functions. ADPCM instead codes the change
 * from a running prediction, so its samples must be handled in order, from a Reset. The mu-law
 * encode table is shared by the whole process and can be altered at run time; the A-law tables
 * belong to their codec object.
 */
#include "features/chat/VoiceCodecs.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/Audio.h"

namespace features {

// ---------------------------------------------------------------- mu-law

namespace {

// Indexed by the sample's bit pattern: 0..32767 come first, then -32768 at 32768 up to -1 at
// 65535. The table is not const because SetZeroTrap rewrites part of it, which then affects every
// table-based Encode.
std::array<uint8_t, 65536>& MuLawTable() {
    static std::array<uint8_t, 65536> table = [] {
        std::array<uint8_t, 65536> t{};
        for (int32_t s = -32768; s <= 32767; ++s)
            t[static_cast<uint16_t>(s)] = MuLawEncoder::LinearToMuLaw(static_cast<int16_t>(s));
        return t;
    }();
    return table;
}

const std::array<int16_t, 256>& MuLawDecodeTable() {
    static const std::array<int16_t, 256> table = [] {
        std::array<int16_t, 256> t{};
        for (int c = 0; c < 256; ++c) t[c] = MuLawDecoder::MuLawToLinear(static_cast<uint8_t>(c));
        return t;
    }();
    return table;
}

// The table entries of the samples -32768..-31612, whose code is 0.
constexpr std::size_t kZeroTrapFirst = 32768, kZeroTrapLast = 33924, kZeroTrapProbe = 33000;

// Position of the top set bit, 0 for 1. The argument must not be negative, or the shift never
// reaches 0 and the loop does not end.
int HighestBit(int32_t m) {
    int bit = 0;
    while ((m >> (bit + 1)) != 0) ++bit;
    return bit;
}

}  // namespace

// Codes a sample as sign, 3-bit exponent and 4-bit mantissa. Example: 1000 plus the bias is 1132,
// whose top bit is 10, so the exponent is 3 and the mantissa (1132 >> 6) & 15 = 1; the complement
// of 0x31 is 0xCE, which decodes to 988.
uint8_t MuLawEncoder::LinearToMuLaw(int16_t sample) {
    const int32_t sign = (sample & 0x8000) ? 0x80 : 0;
    int32_t m = std::abs(static_cast<int32_t>(sample));
    // The bias keeps the top bit at 7 or higher, so the exponent below cannot go negative. The cap
    // also catches -32768, whose magnitude needs a 16th bit.
    m = m < 32636 ? m + 132 : 32767;
    int32_t exponent, mantissa;
    if (m & 0x4000) {
        exponent = 7;
        mantissa = (m >> 10) & 15;
    } else {
        exponent = HighestBit(m) - 7;
        mantissa = (m >> (exponent + 3)) & 15;
    }
    return static_cast<uint8_t>(~(sign | exponent << 4 | mantissa));
}

uint8_t MuLawEncoder::Encode(int16_t sample) { return MuLawTable()[static_cast<uint16_t>(sample)]; }
// Wraps rather than clamps: 40000 is coded as the sample -25536.
uint8_t MuLawEncoder::Encode(int32_t sample) { return MuLawTable()[static_cast<uint32_t>(sample) & 0xFFFF]; }

std::vector<uint8_t> MuLawEncoder::Encode(std::span<const int16_t> samples) {
    const auto& table = MuLawTable();
    std::vector<uint8_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = table[static_cast<uint16_t>(samples[i])];
    return out;
}

std::vector<uint8_t> MuLawEncoder::Encode(std::span<const int32_t> samples) {
    const auto& table = MuLawTable();
    std::vector<uint8_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = table[static_cast<uint32_t>(samples[i]) & 0xFFFF];
    return out;
}

// The setting has no flag of its own; one entry from the affected range tells it.
bool MuLawEncoder::ZeroTrap() { return MuLawTable()[kZeroTrapProbe] != 0; }

void MuLawEncoder::SetZeroTrap(bool on) {
    auto& table = MuLawTable();
    // Code 2 decodes to -30076, where code 0 would give -32124. Switching off puts back the
    // computed 0. LinearToMuLaw itself does not change.
    for (std::size_t i = kZeroTrapFirst; i <= kZeroTrapLast; ++i) table[i] = on ? 2 : 0;
}

int16_t MuLawDecoder::MuLawToLinear(uint8_t code) {
    const int32_t u = code ^ 0xFF;
    // In the 132, 128 restores the mantissa's leading bit and 4 is half a step, so the result lies
    // mid-interval. The bias comes off again after the shift.
    const int32_t t = ((u & 15) * 8 + 132) << ((u >> 4) & 7);
    return static_cast<int16_t>((code & 0x80) ? t - 132 : 132 - t);
}

std::vector<int16_t> MuLawDecoder::Decode(std::span<const uint8_t> data) {
    const auto& table = MuLawDecodeTable();
    std::vector<int16_t> out(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) out[i] = table[data[i]];
    return out;
}

// ---------------------------------------------------------------- A-law

ALawCodec::ALawCodec() : encodeTable_(65536), decodeTable_(256) {
    for (int32_t s = -32768; s <= 32767; ++s)
        encodeTable_[static_cast<uint16_t>(s)] = LinearToALaw(static_cast<int16_t>(s));
    for (int c = 0; c < 256; ++c) decodeTable_[c] = ALawToLinear(static_cast<uint8_t>(c));
}

// Finds the segment from the top set bit, then keeps the four bits below it. Example: 1000 has top
// bit 9, so e is 2 and the mantissa (1000 >> 5) & 15 = 15; 0x2F ^ 0xD5 is 0xFA, which decodes to
// 1008.
uint8_t ALawCodec::LinearToALaw(int16_t sample) {
    const int32_t sign = (sample & 0x8000) ? 0x80 : 0;
    int32_t m = std::abs(static_cast<int32_t>(sample));
    // Uncapped, the 32768 from sample -32768 would match none of the bits tested below and come
    // out as the quietest code.
    if (m > 32767) m = 32767;
    if (m & 0x4000) return static_cast<uint8_t>((sign | 0x70 | ((m >> 10) & 15)) ^ 0xD5);
    int32_t e = 0;
    for (int32_t k = 6; k >= 1; --k)
        if (m & (1 << (k + 7))) {
            e = k;
            break;
        }
    // Magnitudes below 256 have no leading bit to imply, so they are coded linearly in steps of
    // 16.
    if (e == 0) return static_cast<uint8_t>((sign | ((m >> 4) & 15)) ^ 0xD5);
    return static_cast<uint8_t>((sign | e << 4 | ((m >> (e + 3)) & 15)) ^ 0xD5);
}

int16_t ALawCodec::ALawToLinear(uint8_t code) {
    const int32_t e = ((code ^ 0xD5) >> 4) & 7;
    // The 8 is half a step and 0x100 the implied leading bit. No code decodes to 0: silence comes
    // back as 8.
    int32_t t = (((code & 15) ^ 5) << 4) | (e > 0 ? 0x108 : 8);
    if (e >= 2) t <<= (e - 1);
    return static_cast<int16_t>((code & 0x80) ? t : -t);
}

std::vector<uint8_t> ALawCodec::Encode(std::span<const int16_t> samples) {
    std::vector<uint8_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = EncodeSample(samples[i]);
    return out;
}

std::vector<int16_t> ALawCodec::Decode(std::span<const uint8_t> data) {
    std::vector<int16_t> out(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) out[i] = DecodeSample(data[i]);
    return out;
}

// ---------------------------------------------------------------- IMA ADPCM

namespace {

// Index change by 4-bit code; the second half repeats the first because the sign bit has no say.
// Small differences shrink the step slowly, large ones raise it fast.
constexpr std::array<int32_t, 16> kIndexTable{-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
constexpr std::array<int32_t, 89> kStepTable{
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// The change a code stands for, sign bit ignored. Encoder and decoder must both use this same
// rounding, or their predictions drift apart.
int32_t Difference(int32_t step, int32_t code) {
    int32_t q = step >> 3;
    if (code & 4) q += step;
    if (code & 2) q += step >> 1;
    if (code & 1) q += step >> 2;
    return q;
}

}  // namespace

void AdpcmCodec::Reset() {
    predictor = 0;
    // Has to equal the step table's entry at index 0.
    step = 7;
    index = 0;
    code = 0;
}

// Picks the three magnitude bits by trying step, half and quarter in turn. Example after Reset:
// sample 20 gives code 7, a change of 7 + 3 + 1 = 11, so the predictor is 11, the index 8 and the
// next step 16.
uint8_t AdpcmCodec::EncodeSample(int16_t sample) {
    int32_t d = sample - predictor;
    int32_t c = 0;
    if (d < 0) {
        c = 8;
        d = -d;
    }
    int32_t t = step;
    for (int32_t value : {4, 2, 1}) {
        if (d >= t) {
            c += value;
            d -= t;
        }
        t >>= 1;
    }
    const int32_t q = Difference(step, c);
    // Follows the value the decoder will rebuild, not the true sample, so rounding errors do not
    // pile up.
    predictor = Clamp(c > 7 ? predictor - q : predictor + q, -32768, 32767);
    index = Clamp(index + kIndexTable[static_cast<std::size_t>(c)], 0, 88);
    step = kStepTable[static_cast<std::size_t>(index)];
    code = c;
    return static_cast<uint8_t>(c);
}

int16_t AdpcmCodec::DecodeNibble(uint8_t c) {
    // Keeps the table lookup below within its 16 entries.
    c &= 15;
    const int32_t q = Difference(step, c);
    predictor = Clamp((c & 8) ? predictor - q : predictor + q, -32768, 32767);
    index = Clamp(index + kIndexTable[c], 0, 88);
    step = kStepTable[static_cast<std::size_t>(index)];
    return static_cast<int16_t>(predictor);
}

std::vector<uint8_t> AdpcmCodec::Encode(std::span<const int16_t> samples) {
    Reset();
    std::vector<uint8_t> out((samples.size() + 1) / 2);
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        uint8_t low = EncodeSample(samples[i]);
        // An odd count leaves the last high nibble 0, which Decode still turns into a sample: 3
        // samples come back as 4.
        uint8_t high = i + 1 < samples.size() ? EncodeSample(samples[i + 1]) : 0;
        out[i / 2] = static_cast<uint8_t>(low | high << 4);
    }
    return out;
}

std::vector<int16_t> AdpcmCodec::Decode(std::span<const uint8_t> data) {
    Reset();
    std::vector<int16_t> out(data.size() * 2);
    for (std::size_t k = 0; k < data.size(); ++k) {
        // Low nibble first, as encoded; the second depends on the state the first leaves.
        out[2 * k] = DecodeNibble(data[k] & 15);
        out[2 * k + 1] = DecodeNibble(static_cast<uint8_t>(data[k] >> 4));
    }
    return out;
}

// ---------------------------------------------------------------- PCM

std::vector<int16_t> PcmConverter::ClipToPcm16(const engine::AudioClip& clip, float gain) {
    const std::vector<float>& data = clip.data();
    std::vector<int16_t> out(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        float v = data[i] * gain;
        // Limits the value before the cast, as a float outside the int16 range has no defined
        // conversion. -32768 is never produced.
        if (std::fabs(v) > 1.0f) v = v > 0 ? 1.0f : -1.0f;
        out[i] = static_cast<int16_t>(std::trunc(v * 32767.0f));
    }
    return out;
}

namespace {
std::shared_ptr<engine::AudioClip> MakeClip(const std::vector<float>& floats, int32_t channels, int32_t frequency) {
    if (floats.empty() || channels < 1 || frequency < 1) return nullptr;
    // Counts whole frames only: 5 values in 2 channels make 2 frames, and the fifth is left out.
    const int frames = static_cast<int>(floats.size() / static_cast<std::size_t>(channels));
    if (frames < 1) return nullptr;
    auto clip = std::make_shared<engine::AudioClip>(PcmConverter::kClipName, frames, channels, frequency);
    clip->SetData(std::span<const float>(floats.data(), static_cast<std::size_t>(frames) * channels), 0);
    return clip;
}
}  // namespace

std::shared_ptr<engine::AudioClip> PcmConverter::Pcm16ToClip(std::span<const int16_t> samples, int32_t channels,
                                                             int32_t frequency, float gain) {
    std::vector<float> floats(samples.size());
    // The gain is not clamped here, so values can pass -1..1.
    for (std::size_t i = 0; i < samples.size(); ++i) floats[i] = samples[i] / 32767.0f * gain;
    return MakeClip(floats, channels, frequency);
}

std::vector<uint8_t> PcmConverter::ClipToPcm8(const engine::AudioClip& clip) {
    const std::vector<float>& data = clip.data();
    std::vector<uint8_t> out(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Silence sits at 127: 1.0 gives 255, while -1.0 gives -1 and is clamped to 0.
        const double v = std::nearbyint(static_cast<double>(data[i]) * 128.0) + 127.0;
        out[i] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    }
    return out;
}

std::shared_ptr<engine::AudioClip> PcmConverter::Pcm8ToClip(std::span<const uint8_t> data, int32_t channels,
                                                            int32_t frequency, float gain) {
    std::vector<float> floats(data.size());
    // 0.0078125 is 1/128, undoing the scale of ClipToPcm8: 255 gives 1.0, 0 gives about -0.992.
    for (std::size_t i = 0; i < data.size(); ++i) floats[i] = (data[i] - 127) * 0.0078125f * gain;
    return MakeClip(floats, channels, frequency);
}

// ---------------------------------------------------------------- frame

VoiceFrame VoiceFrame::FromBytes(std::span<const uint8_t> data) {
    // Must come first: with fewer than 6 bytes the subtraction in the length check would wrap
    // round to a huge size.
    if (data.size() < 6) throw std::out_of_range("voice frame shorter than its header");
    const uint32_t length =
        uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
    if (length > data.size() - 6) throw std::out_of_range("voice frame shorter than its length field");
    VoiceFrame f;
    f.value = static_cast<int16_t>(uint16_t(data[4]) | uint16_t(data[5]) << 8);
    // Bytes after the stated length are ignored.
    f.payload.assign(data.begin() + 6, data.begin() + 6 + length);
    return f;
}

std::vector<uint8_t> VoiceFrame::ToBytes() const {
    std::vector<uint8_t> out(payload.size() + 6);
    const auto length = static_cast<uint32_t>(payload.size());
    // Written by shifts, lowest byte first, so the layout does not depend on the machine: a 3-byte
    // payload starts 3, 0, 0, 0.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(length >> (8 * i));
    out[4] = static_cast<uint8_t>(static_cast<uint16_t>(value) & 0xFF);
    out[5] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
    std::copy(payload.begin(), payload.end(), out.begin() + 6);
    return out;
}

}  // namespace features
