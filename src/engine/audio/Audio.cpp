/*
 * Plays sound by moving voices through clip samples once per frame and summing them into a buffer
 * for an output sink. Sources and listeners enter one shared state while enabled, and constructing
 * a source hooks Audio::Update into the engine's frame. Update clears the mix and calls Advance on
 * each source, which computes one gain from volume, listener and distance and hands its main voice
 * and one-shots to AdvanceVoice. The finished mix then goes to the sink; a sink that wants no
 * samples gets none, and voices only move their positions. Clips come from WAVE bytes or start
 * silent, and a source must be enabled before it accepts a play call.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/CloneContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The two lists own nothing: sources and listeners take themselves out when disabled and again in
// their destructors, so no entry outlives its object. The sink starts as the null sink and is
// never left null, which lets the rest of the code dereference it unchecked.
struct AudioState {
    std::unique_ptr<AudioSink> sink = std::make_unique<NullAudioSink>();
    std::vector<AudioSource*> sources;  // enabled and active, in registration order
    std::vector<AudioListener*> listeners;
    float listenerVolume = 1;
    bool paused = false;
    bool hooked = false;
    // Fraction of an output frame left over from the last Update, from 0 up to but not including
    // 1.
    double frameCarry = 0;
    // Scratch buffer for one update's mix, kept here so that its memory is reused from frame to
    // frame.
    std::vector<float> mix;
};

// Never destroyed: sources that the engine destroys while the program ends
// still unregister here.
AudioState& S() {
    static AudioState* s = new AudioState;
    return *s;
}

// Runs from every source constructor, so the flag is what keeps Update from being hooked, and time
// from advancing, more than once per frame.
void HookFrame() {
    AudioState& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Engine::AddHook(FrameHook::Input, [] { Audio::Update(Time::unscaledDeltaTime()); });
}

// Keeps the order of the remaining items, which matters for listeners because the first one is the
// one in use. An item that is not in the list is no error, so repeated removal is harmless.
template <class T>
void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Assembles little-endian bytes by value, so neither host byte order nor alignment matters. The
// casts come before the shifts because a top byte of 128 or more would not fit a signed int after
// shifting by 24.
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

// --- AudioClip ---------------------------------------------------------------

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : Object(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency) {
    // Widened before multiplying, since samples times channels can exceed the range of int.
    data_.assign(size_t(samples) * size_t(channels), 0.0f);
}

Handle<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 1 || channels < 1 || channels > 8 || frequency < 1) {
        Debug::LogError("AudioClip.Create: length, channels and frequency must be positive (channels at most 8)");
        return {};
    }
    return Assets::Add(std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> wav, std::string name, std::string* error) {
    const uint8_t* p = wav.data();
    size_t n = wav.size();
    // The length test has to stay first: it keeps the two comparisons from reading past a short
    // buffer.
    if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
        Fail(error, "not a RIFF/WAVE file");
        return nullptr;
    }
    int format = 0, channels = 0, rate = 0, bits = 0, blockAlign = 0;
    bool haveFmt = false;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // Walks the chunks until the data chunk, skipping unknown ones. The format chunk must come
    // before the data, because the walk ends there. The loop condition guarantees a full 8-byte
    // chunk header, so avail cannot wrap below zero.
    while (pos + 8 <= n) {
        const uint8_t* chunk = p + pos;
        size_t size = U32(chunk + 4);
        size_t body = pos + 8;
        size_t avail = n - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || avail < 16) {
                Fail(error, "WAVE format chunk is too short");
                return nullptr;
            }
            format = U16(p + body);
            channels = U16(p + body + 2);
            rate = int(U32(p + body + 4));
            blockAlign = U16(p + body + 12);
            bits = U16(p + body + 14);
            if (format == 0xFFFE && size >= 40 && avail >= 40) format = U16(p + body + 24);  // extensible: sub-format
            haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = p + body;
            dataSize = std::min(size, avail);  // a short last chunk keeps what is there
            break;
        }
        // The chunk claims more bytes than remain, so there is no next chunk to find.
        if (size > avail) break;
        // Chunks are padded to even length and the pad byte is not part of the size: a size of 5
        // moves on by 6.
        pos = body + size + (size & 1);
    }
    if (!haveFmt) {
        Fail(error, "WAVE file without format chunk");
        return nullptr;
    }
    if (data == nullptr) {
        Fail(error, "WAVE file without data chunk");
        return nullptr;
    }
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool flt = format == 3 && bits == 32;
    if (!pcm && !flt) {
        Fail(error,
             "unsupported WAVE encoding (format " + std::to_string(format) + ", " + std::to_string(bits) + " bits)");
        return nullptr;
    }
    // A rate above the int range turns negative in the conversion and is caught by the lower
    // bound. Matching blockAlign to channels and bits also makes it at least 1, so the division
    // below cannot be by zero, and each sample read stays inside its frame.
    if (channels < 1 || channels > 8 || rate < 1 || rate > 384000 || blockAlign != channels * bits / 8) {
        Fail(error, "inconsistent WAVE format chunk");
        return nullptr;
    }
    // Rounds down, dropping an incomplete last frame: 10 bytes of 16-bit stereo (4 bytes per
    // frame) give 2 frames.
    size_t frames = dataSize / size_t(blockAlign);
    if (frames == 0 || frames > size_t(INT32_MAX)) {
        Fail(error, frames == 0 ? "WAVE file holds no samples" : "WAVE file too long");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), int(frames), channels, rate);
    size_t count = frames * size_t(channels);
    int bytes = bits / 8;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = data + i * size_t(bytes);
        float v = 0;
        if (flt) {
            uint32_t u = U32(s);
            std::memcpy(&v, &u, 4);
            // Must precede the clamp, which would let NaN through. Infinities become silence too,
            // not full scale.
            if (!std::isfinite(v)) v = 0;
            v = std::clamp(v, -1.0f, 1.0f);
        } else if (bits == 8) {
            // 8-bit WAVE samples are unsigned with silence at 128: 0 gives -1 and 255 gives
            // 127/128.
            v = (float(s[0]) - 128.0f) / 128.0f;
        } else if (bits == 16) {
            v = float(int16_t(U16(s))) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go into the top of the word so that the shift back down extends the
            // sign: bytes 00 00 80 become 0x80000000, then -8388608, which scales to -1.
            int32_t x = int32_t(uint32_t(s[0]) << 8 | uint32_t(s[1]) << 16 | uint32_t(s[2]) << 24) >> 8;
            v = float(x) / 8388608.0f;
        } else {
            v = float(double(int32_t(U32(s))) / 2147483648.0);
        }
        clip->data_[i] = v;
    }
    return clip;
}

std::vector<uint8_t> AudioClip::ToWav() const {
    std::vector<uint8_t> out;
    uint32_t dataBytes = uint32_t(data_.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 44 header bytes in total minus 8, plus the
    // samples.
    PutU32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, uint16_t(channels_));
    PutU32(out, uint32_t(frequency_));
    PutU32(out, uint32_t(frequency_ * channels_ * 2));
    PutU16(out, uint16_t(channels_ * 2));
    PutU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, dataBytes);
    for (float v : data_) {
        float c = std::clamp(v, -1.0f, 1.0f);
        // Scaling by 32767 keeps +1 inside int16_t. FromWav divides by 32768, so a full-scale 1.0
        // reads back as about 0.99997.
        PutU16(out, uint16_t(int16_t(std::lrint(c * 32767.0f))));
    }
    return out;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    // The offset counts samples per channel while the span counts floats: offset 10 in a stereo
    // clip starts at float 20. An empty span is accepted up to the very end of the clip, and a
    // refused call copies nothing.
    if (offsetSamples < 0 || size_t(offsetSamples) * size_t(channels_) + data.size() > data_.size()) return false;
    std::copy_n(data_.begin() + ptrdiff_t(size_t(offsetSamples) * size_t(channels_)), data.size(), data.begin());
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (offsetSamples < 0 || size_t(offsetSamples) * size_t(channels_) + data.size() > data_.size()) return false;
    std::copy(data.begin(), data.end(), data_.begin() + ptrdiff_t(size_t(offsetSamples) * size_t(channels_)));
    return true;
}

// --- AudioSource -------------------------------------------------------------

AudioSource::AudioSource() { HookFrame(); }

// Copies settings and the clip but no playback state: main_, oneShots_ and registered_ keep their
// defaults. A copy therefore starts silent and unregistered, and must go through OnEnable itself;
// copying registered_ would make it believe it is in the list.
AudioSource::AudioSource(const AudioSource& o)
    : MonoBehaviour(o),
      clip_(o.clip_),
      volume_(o.volume_),
      pitch_(o.pitch_),
      loop_(o.loop_),
      mute_(o.mute_),
      playOnAwake_(o.playOnAwake_),
      priority_(o.priority_),
      rolloff_(o.rolloff_),
      minDistance_(o.minDistance_),
      maxDistance_(o.maxDistance_),
      doppler_(o.doppler_),
      spatialBlend_(o.spatialBlend_) {
    HookFrame();
}

AudioSource::~AudioSource() {
    if (registered_) Remove(S().sources, this);
}

std::shared_ptr<Component> AudioSource::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

Handle<AudioClip> AudioSource::clip() const { return Handle<AudioClip>(clip_.get()); }

void AudioSource::SetClip(const Handle<AudioClip>& clip) {
    std::shared_ptr<AudioClip> next = Assets::Keep(clip);
    // Setting the same clip again leaves playback running. One-shots hold their own clips and go
    // on after a change.
    if (next == clip_) return;
    // A new clip ends what the old one was playing.
    main_ = Voice{};
    clip_ = std::move(next);
}

// NaN is tested separately because clamp would return it unchanged and it would spread into the
// mix.
void AudioSource::SetVolume(float v) { volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
void AudioSource::SetPitch(float p) { pitch_ = std::isnan(p) ? 1.0f : std::clamp(p, -3.0f, 3.0f); }
// With 0 as the first argument, std::max also turns NaN into 0; swapping the arguments would lose
// that.
void AudioSource::SetMinDistance(float d) { minDistance_ = std::max(0.0f, d); }
void AudioSource::SetMaxDistance(float d) { maxDistance_ = std::max(0.0f, d); }

float AudioSource::time() const {
    if (!main_.clip || main_.clip->frequency() <= 0) return 0;
    return float(std::floor(main_.position) / main_.clip->frequency());
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* c = main_.clip ? main_.clip.get() : clip_.get();
    if (c == nullptr) return;
    SetTimeSamples(int(std::floor(double(seconds) * c->frequency())));
}

int AudioSource::timeSamples() const { return main_.clip ? int(std::floor(main_.position)) : 0; }

// On an idle source this loads the clip into the main voice without starting it, so the position
// can be read back. The last sample is the highest position allowed: 5000 in a clip of 1000
// samples becomes 999.
void AudioSource::SetTimeSamples(int samples) {
    if (!main_.clip) {
        if (!clip_) return;
        main_.clip = clip_;
    }
    int len = main_.clip->samples();
    main_.position = double(std::clamp(samples, 0, len > 0 ? len - 1 : 0));
}

bool AudioSource::isPlaying() const {
    if (main_.playing && !main_.paused) return true;
    for (const Voice& v : oneShots_)
        if (v.playing) return true;
    return false;
}

void AudioSource::Play(uint64_t delay) {
    if (!clip_) return;
    if (!registered_) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    // Replaces the whole voice, so position, pause and delay of an earlier run are dropped.
    // One-shots are untouched.
    main_ = Voice{};
    main_.clip = clip_;
    main_.playing = true;
    // Always counted at 44.1 kHz, whatever the clip's frequency: 22050 waits 0.5 seconds.
    main_.delay = double(delay) / 44100.0;
}

void AudioSource::PlayDelayed(float seconds) {
    Play(0);
    // When Play refused, nothing is playing and no delay is set.
    if (main_.playing) main_.delay = std::max(0.0, double(seconds));
}

void AudioSource::PlayOneShot(const Handle<AudioClip>& clip, float volumeScale) {
    std::shared_ptr<AudioClip> c = Assets::Keep(clip);
    if (!c) {
        Debug::LogWarning("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!registered_) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    Voice v;
    v.clip = std::move(c);
    v.playing = true;
    v.volumeScale = std::max(0.0f, volumeScale);
    oneShots_.push_back(std::move(v));
}

// Keeps the clip in the main voice, so the position reads 0 afterwards and can still be set.
void AudioSource::Stop() {
    main_.playing = false;
    main_.paused = false;
    main_.position = 0;
    main_.delay = 0;
    oneShots_.clear();
}

// Holds only the main voice, including any start delay it is waiting out; one-shots play on.
void AudioSource::Pause() {
    if (main_.playing) main_.paused = true;
}
void AudioSource::UnPause() { main_.paused = false; }

float AudioSource::Attenuation() const {
    if (spatialBlend_ <= 0) return 1;
    AudioListener* listener = AudioListener::current();
    if (listener == nullptr) return 0;
    float d = Vector3::Distance(listener->transform()->position(), transform()->position());
    float att;
    if (d <= minDistance_) {
        att = 1;
    } else if (rolloff_ == AudioRolloffMode::Logarithmic) {
        // Falls as minDistance / d and stops falling at maxDistance: with 1 and 500, distance 4
        // gives 0.25 and anything beyond 500 stays at 0.002. The inner max keeps the result at or
        // below 1 when maxDistance is less than minDistance.
        att = minDistance_ / std::min(d, std::max(maxDistance_, minDistance_));
    } else if (d >= maxDistance_) {
        att = 0;
    } else {
        // Only reached with minDistance < d < maxDistance, so the divisor is positive.
        att = (maxDistance_ - d) / (maxDistance_ - minDistance_);
    }
    // Blends between no attenuation and the full one: att 0.25 at a blend of 0.5 gives 0.625.
    return 1 + (att - 1) * spatialBlend_;
}

float AudioSource::EffectiveGain() const {
    if (mute_ || AudioListener::current() == nullptr) return 0;
    return volume_ * S().listenerVolume * Attenuation();
}

void AudioSource::Awake() {}

void AudioSource::OnEnable() {
    // Registration comes before Play, which refuses an unregistered source. The flag prevents a
    // second list entry, which would advance the source twice per frame.
    if (!registered_) {
        S().sources.push_back(this);
        registered_ = true;
    }
    if (playOnAwake_ && clip_) Play();
}

// Disabling discards playback, so enabling again does not resume it. OnDestroy calls this too, and
// the flag makes a second run harmless.
void AudioSource::OnDisable() {
    Stop();
    if (registered_) {
        Remove(S().sources, this);
        registered_ = false;
    }
}

void AudioSource::OnDestroy() { OnDisable(); }

// Moves one voice by `seconds` and, given a buffer, adds its sound to it. Returns whether the
// voice is still alive; a paused or waiting voice counts as alive. A voice that ends stays in
// place with playing false, and Advance removes finished one-shots.
bool AudioSource::AdvanceVoice(Voice& v, double seconds, bool loop, float pitch, float gain, float* mix, int frames,
                               int outChannels, int outRate) {
    if (!v.playing || v.paused) return v.playing;
    // The shared pointer keeps the memory, but the clip may have been destroyed as an engine
    // object; the voice then lets go of it.
    if (!v.clip || v.clip->IsDestroyed()) {
        v = Voice{};
        return false;
    }
    const AudioClip& c = *v.clip;
    const double len = double(c.samples());
    int first = 0;  // first output frame this voice sounds in
    if (v.delay > 0) {
        if (v.delay >= seconds) {
            v.delay -= seconds;
            return true;
        }
        seconds -= v.delay;
        // The delay ends inside this update, so the voice enters partway through the buffer. With
        // 960 frames at 48000 Hz (0.02 s) and 0.005 s of delay left, 0.015 s or 720 frames remain
        // and the voice starts at frame 240.
        if (mix != nullptr) first = std::clamp(frames - int(std::lround(seconds * outRate)), 0, frames);
        v.delay = 0;
    }
    // Brings the position back into the clip when looping, otherwise ends the voice. For a length
    // of 100, 103 becomes 3; -5, reached with negative pitch, stays -5 after fmod and becomes 95.
    auto wrap = [&]() -> bool {
        if (v.position >= len || v.position < 0) {
            if (!loop || len <= 0) {
                v.playing = false;
                v.position = 0;
                return false;
            }
            v.position = std::fmod(v.position, len);
            if (v.position < 0) v.position += len;
        }
        return true;
    };
    // Silent or unmixed voices still move on, so a muted source keeps its place and ends on time.
    // Half a second of a 44100 Hz clip at pitch 2 advances 44100 samples.
    if (mix == nullptr || gain <= 0) {
        v.position += seconds * c.frequency() * double(pitch);
        wrap();
        return v.playing;
    }
    // Clip samples per output frame, which covers both pitch and rate conversion: a 22050 Hz clip
    // at pitch 1 into 44100 Hz output moves by 0.5, and the interpolation below fills the halves.
    const double step = double(pitch) * c.frequency() / outRate;
    const int ch = c.channels();
    const float* d = c.data().data();
    for (int f = first; f < frames; ++f) {
        // Checked before every read, since the last step may have left the clip. After a break the
        // rest of the buffer gets nothing from this voice.
        if (!wrap()) break;
        size_t i0 = size_t(v.position);
        // The neighbour of the last sample is the first one when looping, which keeps the seam
        // smooth; otherwise the last sample is repeated to avoid reading past the end.
        size_t i1 = i0 + 1 < size_t(len) ? i0 + 1 : (loop ? 0 : i0);
        float frac = float(v.position - double(i0));
        for (int oc = 0; oc < outChannels; ++oc) {
            float s;
            // Clips with several channels are spread by repeating them in turn (stereo into 4
            // outputs gives 0, 1, 0, 1), and surplus clip channels are not heard. A mono clip goes
            // to every output.
            if (ch == outChannels || ch > 1) {
                int sc = oc % ch;
                s = d[i0 * ch + sc] + (d[i1 * ch + sc] - d[i0 * ch + sc]) * frac;
            } else {
                s = d[i0] + (d[i1] - d[i0]) * frac;
            }
            // Adds, because all voices share the buffer that Update cleared.
            mix[size_t(f) * outChannels + oc] += s * gain;
        }
        v.position += step;
    }
    // Lets a clip that reached its end on the last frame finish in this update instead of the
    // next.
    if (v.playing) wrap();
    return v.playing;
}

// One gain is taken for the whole update, so volume and distance are constant within a buffer.
// One-shots share the source's pitch and gain but never loop, and finished ones are erased only
// after the loop over them.
void AudioSource::Advance(double seconds, float* mix, int frames, int outChannels, int outRate) {
    float gain = EffectiveGain();
    AdvanceVoice(main_, seconds, loop_, pitch_, gain, mix, frames, outChannels, outRate);
    for (Voice& v : oneShots_)
        AdvanceVoice(v, seconds, false, pitch_, gain * v.volumeScale, mix, frames, outChannels, outRate);
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return !v.playing; }),
                    oneShots_.end());
}

// --- AudioListener -------------------------------------------------------------

AudioListener::AudioListener() = default;
AudioListener::~AudioListener() { Remove(S().listeners, this); }
std::shared_ptr<Component> AudioListener::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

void AudioListener::OnEnable() {
    // The search prevents double entries. When the first listener is disabled, the next in line
    // takes over.
    auto& l = S().listeners;
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}
void AudioListener::OnDisable() { Remove(S().listeners, this); }

float AudioListener::volume() { return S().listenerVolume; }
void AudioListener::SetVolume(float v) { S().listenerVolume = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
bool AudioListener::pause() { return S().paused; }
void AudioListener::SetPause(bool on) { S().paused = on; }
AudioListener* AudioListener::current() {
    auto& l = S().listeners;
    return l.empty() ? nullptr : l.front();
}

// --- sink and update -------------------------------------------------------------

AudioSink::~AudioSink() = default;

void Audio::SetSink(std::unique_ptr<AudioSink> sink) {
    S().sink = sink ? std::move(sink) : std::make_unique<NullAudioSink>();
    // The leftover fraction was counted at the old sink's rate.
    S().frameCarry = 0;
}

AudioSink& Audio::sink() { return *S().sink; }

void Audio::Update(double seconds) {
    AudioState& s = S();
    // Written as a negation so that NaN is rejected along with zero and negative times. While
    // paused, no voice moves and the sink receives nothing.
    if (!(seconds > 0) || s.paused) return;
    AudioSink& out = *s.sink;
    float* mix = nullptr;
    // At least 1 each, since the rate is a divisor in AdvanceVoice.
    int frames = 0, channels = std::max(1, out.channels()), rate = std::max(1, out.sampleRate());
    if (out.wantsSamples()) {
        // Mixed voices move by whole output frames, so the fraction is carried over to keep
        // playback from falling behind real time. At 44100 Hz, 0.125 s is 5512.5 frames: the first
        // update makes 5512 and the second 5513.
        double exact = seconds * rate + s.frameCarry;
        frames = int(std::floor(exact));
        s.frameCarry = exact - frames;
        s.mix.assign(size_t(frames) * size_t(channels), 0.0f);
        mix = s.mix.data();
    }
    // A source may go away while others play (a clip ending does not call
    // back into game code, so the list stays as it is).
    std::vector<AudioSource*> sources = s.sources;
    for (AudioSource* src : sources) src->Advance(seconds, mix, frames, channels, rate);
    if (mix != nullptr) out.Submit(std::span<const float>(s.mix.data(), s.mix.size()), frames);
}

int Audio::sourceCount() { return int(S().sources.size()); }

}  // namespace engine
