// Audio: clips of PCM samples, sources that play them, the listener, and
// the output sink.
//
// Playback is advanced once per frame by the frame's unscaled delta (audio
// runs on real time, not on the game's time scale): a source started in one
// frame has played one frame's time at the start of the next. Headless, the
// output is the null sink, which takes no samples; playback time, looping
// and the end of one-shots behave the same. A sink that wants samples (the
// sound device through SDL2, opened with the window, or a test's recorder)
// gets each frame's mix as interleaved floats.
//
// 3D: a source's volume is scaled by its distance to the first enabled
// AudioListener according to its roll-off (linear: full up to minDistance,
// silent from maxDistance); spatialBlend 0 (the default) is a 2D sound that
// ignores distance, 1 is fully 3D. With no listener nothing is heard.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// PCM samples, stored as interleaved floats in -1..1.
class AudioClip final : public Object {
public:
    // A silent clip owned by the asset store. Refused (null, error in the
    // log) for lengthSamples < 1, channels outside 1..8, frequency < 1.
    static Handle<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // A clip from a RIFF/WAVE file: PCM 8, 16, 24 or 32 bit, or 32-bit float.
    // Not added to any store: the caller decides who owns it (Assets::Add).
    static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> wav, std::string name,
                                              std::string* error = nullptr);
    // 16-bit PCM WAVE bytes of the clip.
    std::vector<uint8_t> ToWav() const;

    // Samples per channel.
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Seconds.
    float length() const { return frequency_ > 0 ? float(double(samples_) / frequency_) : 0.0f; }

    // Interleaved samples from `offsetSamples` (per channel) on; false when
    // the range leaves the clip.
    bool GetData(std::span<float> data, int offsetSamples) const;
    bool SetData(std::span<const float> data, int offsetSamples);
    const std::vector<float>& data() const { return data_; }

    AudioClip(std::string name, int samples, int channels, int frequency);

private:
    std::vector<float> data_;
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
};

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public MonoBehaviour {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // The source holds its clip strongly (like a reference set in an editor).
    Handle<AudioClip> clip() const;
    void SetClip(const Handle<AudioClip>& clip);

    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float p);  // clamped to -3..3
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    bool mute() const { return mute_; }
    void SetMute(bool on) { mute_ = on; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    int priority() const { return priority_; }
    void SetPriority(int p) { priority_ = p < 0 ? 0 : (p > 256 ? 256 : p); }

    // Playback position of the clip, in seconds and in samples.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    // Playing (or waiting out a start delay), or a one-shot still sounds.
    bool isPlaying() const;

    // Starts the clip from the beginning (restarts it when it plays);
    // `delay` in samples at 44.1 kHz, as the engine has it.
    void Play(uint64_t delay = 0);
    void PlayDelayed(float seconds);
    // Plays a clip once beside the main clip, scaled by volumeScale; does
    // not touch clip, time or loop. Stop ends it too.
    void PlayOneShot(const Handle<AudioClip>& clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    // 3D settings.
    AudioRolloffMode rolloffMode() const { return rolloff_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloff_ = mode; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float d);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d);
    float dopplerLevel() const { return doppler_; }
    void SetDopplerLevel(float v) { doppler_ = v < 0 ? 0 : (v > 5 ? 5 : v); }
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float v) { spatialBlend_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

    // What the listener hears of the main clip now (0 when muted or without
    // listener): volume x listener volume x distance attenuation.
    float EffectiveGain() const;
    // The distance attenuation alone (1 for a 2D source).
    float Attenuation() const;

    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Audio;
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;  // in clip samples
        double delay = 0;     // seconds before it starts
        float volumeScale = 1;
        bool playing = false;
        bool paused = false;
    };
    void Advance(double seconds, float* mix, int frames, int outChannels, int outRate);
    static bool AdvanceVoice(Voice& v, double seconds, bool loop, float pitch, float gain, float* mix, int frames,
                             int outChannels, int outRate);

    std::shared_ptr<AudioClip> clip_;
    Voice main_;
    std::vector<Voice> oneShots_;
    float volume_ = 1, pitch_ = 1;
    bool loop_ = false, mute_ = false, playOnAwake_ = true;
    int priority_ = 128;
    AudioRolloffMode rolloff_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1, maxDistance_ = 500, doppler_ = 1, spatialBlend_ = 0;
    bool registered_ = false;
};

class AudioListener : public MonoBehaviour {
public:
    AudioListener();
    ~AudioListener() override;
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

    // Master volume (0..1) and pause of all audio.
    static float volume();
    static void SetVolume(float v);
    static bool pause();
    static void SetPause(bool on);
    // The listener in use: the first one enabled, or null.
    static AudioListener* current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Where the mixed sound goes. The window's output plugs in here.
class AudioSink {
public:
    virtual ~AudioSink();
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // False for a sink that discards everything: then no mix is computed.
    virtual bool wantsSamples() const { return true; }
    // One frame's mix, interleaved, `frames` x channels() floats.
    virtual void Submit(std::span<const float> interleaved, int frames) = 0;
};

// The headless output: takes nothing.
class NullAudioSink final : public AudioSink {
public:
    int sampleRate() const override { return 44100; }
    int channels() const override { return 2; }
    bool wantsSamples() const override { return false; }
    void Submit(std::span<const float>, int) override {}
};

class Audio {
public:
    // Replaces the output (the null sink when given none).
    static void SetSink(std::unique_ptr<AudioSink> sink);
    static AudioSink& sink();
    // Advances every playing source by `seconds` and feeds the sink. The
    // frame runs it (as its input hook) with the frame's unscaled delta.
    static void Update(double seconds);
    // Sources registered for playback (enabled, on active game objects).
    static int sourceCount();

    // The sound device (SDL2) as the sink: what a shown window uses. False
    // with `error` set when no device can be opened; the sink is then left
    // as it was. CloseDevice goes back to the null sink.
    static bool OpenDevice(std::string* error = nullptr);
    static void CloseDevice();
    static bool deviceOpen();
};

}  // namespace engine
