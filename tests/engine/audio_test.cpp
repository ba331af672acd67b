/*
 * Plays clips through the engine's frame loop and checks playback time, gain and the mixed
 * samples, then tests reading and writing WAVE data and opening a real device sink. Time moves
 * when a test calls Step, by 0.1 s a frame, so expected positions follow from counting steps. The
 * fixture's clips run at 1 kHz, which makes a sample index equal to a millisecond. The sink, the
 * listener's volume and pause, and the engine clock are shared by all tests, so the fixture sets
 * them before each one, and the device test, which does not use it, resets the engine itself.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/scene/Transform.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Handle;

// Keeps what the mixer hands over.
class RecordingSink : public engine::AudioSink {
public:
    // At 1000 Hz and one channel a frame of 0.1 s yields 100 values, and the clips need no
    // resampling at pitch 1. Index 150 in the record is thus the output at 0.15 s.
    int sampleRate() const override { return 1000; }
    int channels() const override { return 1; }
    void Submit(std::span<const float> interleaved, int count) override {
        // Copies the values, because a span is a view and does not own the mixer's buffer.
        samples.insert(samples.end(), interleaved.begin(), interleaved.end());
        frames += count;
    }
    std::vector<float> samples;
    int frames = 0;
};

struct AudioTest : ::testing::Test {
    void SetUp() override {
        engine::test::Reset(0.1);  // 10 frames a second
        engine::Audio::SetSink(nullptr);
        // Volume and pause are static settings of the listener class, not of the object made
        // below. A test that changes them would otherwise affect the next.
        engine::AudioListener::SetVolume(1);
        engine::AudioListener::SetPause(false);
        listenerObject = engine::GameObject::Create("listener");
        // Without a listener the effective gain is zero, so the mixing test would record silence.
        listenerObject->AddComponent<engine::AudioListener>();
    }
    void TearDown() override {
        engine::test::Reset();
        // Drops a sink installed by the test. Any raw pointer the test kept to it is dangling from
        // here on.
        engine::Audio::SetSink(nullptr);
        engine::Assets::UnloadUnused();
    }
    // A clip of `seconds` at 1 kHz, every sample `value`.
    Handle<AudioClip> Clip(float seconds, float value = 0.5f) {
        // Rounds instead of truncating, since a product such as 0.15f * 1000 may fall just below
        // the whole number and lose a sample. Here 0.15 s gives 150 samples.
        Handle<AudioClip> c = AudioClip::Create("c", int(std::lround(seconds * 1000)), 1, 1000);
        std::vector<float> data(size_t(c->samples()), value);
        c->SetData(data, 0);
        return c;
    }
    Handle<AudioSource> Source(const Handle<AudioClip>& clip, const char* name = "src") {
        auto go = engine::GameObject::Create(name);
        auto s = go->AddComponent<AudioSource>();
        // Play on awake is on by default. Turning it off leaves the start to the test's own call,
        // so steps can be counted from there.
        s->SetPlayOnAwake(false);
        s->SetClip(clip);
        return s;
    }
    // A member so that tests can move the listener or destroy it.
    Handle<engine::GameObject> listenerObject;
};

TEST_F(AudioTest, NullSinkStillAdvancesPlaybackTimeByTheFrameDelta) {
    auto s = Source(Clip(1.0f));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    // Time moves already in the frame that follows Play, so N steps give N times 0.1 s with no
    // frame lost at the start.
    engine::test::Step();  // the frame in which it started
    EXPECT_NEAR(s->time(), 0.1f, 1e-4);
    engine::test::Step(4);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    EXPECT_EQ(s->timeSamples(), 500);
    engine::test::Step(5);  // 1.0 s: the clip has ended
    EXPECT_FALSE(s->isPlaying());
    // A clip that ends by itself goes back to position 0 rather than staying at its length.
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, PlaybackFollowsRealTimeAndPitchNotTheTimeScale) {
    engine::Time::SetTimeScale(0);
    auto s = Source(Clip(10.0f));
    s->SetPitch(2.0f);
    s->Play();
    engine::test::Step(3);
    // Three frames of 0.1 s at pitch 2 make 0.6 s of clip, although the time scale of 0 has
    // stopped game time.
    EXPECT_NEAR(s->time(), 0.6f, 1e-4);
    engine::AudioListener::SetPause(true);
    engine::test::Step(3);
    EXPECT_NEAR(s->time(), 0.6f, 1e-4);
    engine::AudioListener::SetPause(false);
    // Done after the listener's pause is lifted, so the two kinds of pause are tested apart. A
    // paused source reports that it is not playing but keeps its position, and UnPause goes on
    // from 0.6 to 0.8.
    s->Pause();
    engine::test::Step(2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.6f, 1e-4);
    s->UnPause();
    engine::test::Step();
    EXPECT_NEAR(s->time(), 0.8f, 1e-4);
}

TEST_F(AudioTest, LoopWrapsAndNeverEnds) {
    auto s = Source(Clip(0.25f));
    s->SetLoop(true);
    s->Play();
    engine::test::Step(4);  // 0.4 s into a 0.25 s clip
    EXPECT_TRUE(s->isPlaying());
    // 0.4 s less one pass of 0.25 s leaves 0.15 s. Starting again from 0 at the wrap would lose
    // the remainder and let loops drift.
    EXPECT_NEAR(s->time(), 0.15f, 1e-4);
    engine::test::Step(100);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, OneShotPlaysBesideTheClipAndStopEndsIt) {
    auto main = Clip(5.0f);
    auto s = Source(main);
    auto shot = Clip(0.3f);
    // The position stays 0 throughout because time() describes the source's own clip, which was
    // never started. isPlaying() does count the one-shot.
    s->PlayOneShot(shot, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->clip(), main);  // untouched
    EXPECT_EQ(s->time(), 0.0f);
    engine::test::Step(2);
    EXPECT_TRUE(s->isPlaying());
    engine::test::Step();  // 0.3 s: over
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);

    s->Play();
    s->PlayOneShot(shot);
    // The same clip twice at once, beside the main clip. A single Stop has to end all three.
    s->PlayOneShot(shot);
    engine::test::Step();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    engine::test::LogCapture log;
    // A null clip is a warning and nothing more, so a missing sound does not stop the caller.
    s->PlayOneShot(Handle<AudioClip>());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "null AudioClip"), 1);
}

TEST_F(AudioTest, DelayedStartCountsAsPlaying) {
    auto s = Source(Clip(1.0f));
    s->PlayDelayed(0.25f);
    EXPECT_TRUE(s->isPlaying());
    engine::test::Step(2);
    // Two frames cover 0.2 s of the 0.25 s delay. In the third, the delay ends part way and the
    // remaining 0.05 s is played, so the start is not pushed to the next frame.
    EXPECT_EQ(s->time(), 0.0f);
    engine::test::Step();  // 0.3 s: 0.05 s of sound
    EXPECT_NEAR(s->time(), 0.05f, 1e-4);
    // 22050 / 44100 is 0.5 s, whatever the clip's own rate, which is 1000 Hz here. The call also
    // restarts a source that is already playing, so the position falls back from 0.05 to 0. Five
    // frames use up the delay and the sixth plays 0.1 s.
    s->Play(22050);  // the engine's delay in 44.1 kHz samples: half a second
    engine::test::Step(5);
    EXPECT_EQ(s->time(), 0.0f);
    engine::test::Step();
    EXPECT_NEAR(s->time(), 0.1f, 1e-4);
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakeStartsOnEnable) {
    auto clip = Clip(2.0f);
    auto go = engine::GameObject::Create("auto");
    // Inactive before the component is added, so that nothing is enabled until the clip is set and
    // the moment of activation can be tested.
    go->SetActive(false);
    auto s = go->AddComponent<AudioSource>();
    s->SetClip(clip);
    EXPECT_FALSE(s->isPlaying());
    {
        engine::test::LogCapture log;
        s->Play();
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(log.Count(engine::LogType::Warning, "disabled audio source"), 1);
    }
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());  // playOnAwake is on by default
    engine::test::Step(3);
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // A source on an inactive object leaves the mixer's list, so the list does not grow with
    // objects that are switched off.
    EXPECT_EQ(engine::Audio::sourceCount(), 0);
    s->SetEnabled(true);
    go->SetActive(true);
    // Switching the object on again starts from the beginning, not from the 0.3 s reached before.
    EXPECT_EQ(s->time(), 0.0f);
    // Destroyed while active this time, so the source has to take itself off the list; otherwise
    // the mixer would keep a reference to a dead object.
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(engine::Audio::sourceCount(), 0);
}

TEST_F(AudioTest, SettingsAreClamped) {
    auto s = Source(Clip(1));
    // Input and expected value. NaN has its own row because a clamp made of plain comparisons lets
    // it through, and one NaN in the gain would spoil every mixed sample.
    const std::vector<std::pair<float, float>> volumes = {{1.7f, 1}, {-0.2f, 0}, {0.3f, 0.3f}, {NAN, 0}};
    for (auto [in, out] : volumes) {
        s->SetVolume(in);
        EXPECT_EQ(s->volume(), out) << in;
    }
    s->SetPitch(9);
    EXPECT_EQ(s->pitch(), 3);
    s->SetSpatialBlend(2);
    EXPECT_EQ(s->spatialBlend(), 1);
}

TEST_F(AudioTest, LinearRolloffByDistanceToTheListener) {
    auto s = Source(Clip(1));
    s->SetRolloffMode(engine::AudioRolloffMode::Linear);
    s->SetMinDistance(1);
    s->SetMaxDistance(11);
    s->SetSpatialBlend(1);
    struct Case {
        float distance, gain;
    };
    // Between the two distances the gain is (max - d) / (max - min). At 6 that is (11 - 6) / 10 =
    // 0.5 and at 8.5 it is 0.25. Below 1 it stays at full and beyond 11 at zero.
    for (const Case& c : std::vector<Case>{{0, 1}, {1, 1}, {6, 0.5f}, {8.5f, 0.25f}, {11, 0}, {50, 0}}) {
        s->transform()->SetPosition(engine::Vector3(0, c.distance, 0));
        EXPECT_NEAR(s->Attenuation(), c.gain, 1e-5) << c.distance;
    }
    // The listener counts, not the origin.
    listenerObject->transform()->SetPosition(engine::Vector3(0, 45, 0));
    s->transform()->SetPosition(engine::Vector3(0, 50, 0));
    // The source is 5 away from the listener, so (11 - 5) / 10 = 0.6. Measured from the origin it
    // would be 50 and silent.
    EXPECT_NEAR(s->Attenuation(), 0.6f, 1e-5);
    // Half 3D: halfway between full and the distance gain.
    s->SetSpatialBlend(0.5f);
    // The blend mixes full gain with the distance gain of 0.6: 0.5 * 1 + 0.5 * 0.6 = 0.8.
    EXPECT_NEAR(s->Attenuation(), 0.8f, 1e-5);
    // 2D ignores distance.
    s->SetSpatialBlend(0);
    s->transform()->SetPosition(engine::Vector3(1000, 0, 0));
    EXPECT_EQ(s->Attenuation(), 1.0f);
    // A maximum below the minimum (as kind 2 sounds set it): full inside the
    // minimum, silent outside.
    s->SetSpatialBlend(1);
    s->SetMaxDistance(500);
    // Neither setter adjusts the other value, so the minimum may end up above the maximum. The
    // minimum must be tested first: 700 is past the maximum of 500 and is still played at full
    // gain.
    s->SetMinDistance(800);
    listenerObject->transform()->SetPosition(engine::Vector3(0, 0, 0));
    s->transform()->SetPosition(engine::Vector3(700, 0, 0));
    EXPECT_EQ(s->Attenuation(), 1.0f);
    s->transform()->SetPosition(engine::Vector3(900, 0, 0));
    EXPECT_EQ(s->Attenuation(), 0.0f);
}

TEST_F(AudioTest, MixHonoursVolumeMuteListenerAndClipEnd) {
    auto* sink = new RecordingSink();
    // Audio takes ownership, and the raw pointer is kept just to read the record. It is valid
    // while this sink stays installed, which is until TearDown.
    engine::Audio::SetSink(std::unique_ptr<engine::AudioSink>(sink));
    auto s = Source(Clip(0.15f, 0.5f));
    s->SetVolume(0.5f);
    engine::AudioListener::SetVolume(0.8f);
    s->Play();
    engine::test::Step();  // 100 frames of output
    ASSERT_EQ(sink->frames, 100);
    // Clip value 0.5 times source volume 0.5 times listener volume 0.8 gives 0.2.
    EXPECT_NEAR(sink->samples[0], 0.2f, 1e-4);
    EXPECT_NEAR(sink->samples[99], 0.2f, 1e-4);
    engine::test::Step();  // the clip ends after 50 more samples
    ASSERT_EQ(sink->frames, 200);
    EXPECT_NEAR(sink->samples[149], 0.2f, 1e-4);
    // The clip has 150 samples, so index 149 is its last and 150 the first silent one. The rest of
    // the frame is still filled, with zeros, to keep the output at 100 values a frame.
    EXPECT_EQ(sink->samples[150], 0.0f);
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    s->SetMute(true);
    engine::test::Step();
    // The second Play fills indexes 200 to 299. The clip would cover index 250 if it were not
    // muted.
    EXPECT_EQ(sink->samples[250], 0.0f);
    EXPECT_NEAR(s->time(), 0.1f, 1e-4);  // muted sound goes on silently
    s->SetMute(false);
    engine::Object::DestroyImmediate(listenerObject);
    EXPECT_EQ(s->EffectiveGain(), 0.0f);  // nobody listens
}

TEST(AudioClipTest, DecodesWaveEncodings) {
    auto wav = [](int format, int bits, int channels, std::vector<uint8_t> data) {
        std::vector<uint8_t> out;
        auto put = [&](uint32_t v, int n) { engine::test::PutLe(out, v, n); };
        out.insert(out.end(), {'R', 'I', 'F', 'F'});
        put(uint32_t(36 + data.size() + 8), 4);  // with a skipped chunk before the format
        out.insert(out.end(), {'W', 'A', 'V', 'E', 'L', 'I', 'S', 'T'});
        // States three bytes while four follow. RIFF chunks start at even offsets, so the reader
        // has to skip the extra byte to find the format chunk.
        put(3, 4);
        out.insert(out.end(), {'a', 'b', 'c', 0});  // odd size: padded
        out.insert(out.end(), {'f', 'm', 't', ' '});
        put(16, 4);
        put(uint32_t(format), 2);
        put(uint32_t(channels), 2);
        put(8000, 4);
        put(uint32_t(8000 * channels * bits / 8), 4);
        // Bytes in one frame over all channels, for example 2 * 16 / 8 = 4 for 16-bit stereo. The
        // reader checks this field against the others, so it has to be worked out for each case.
        put(uint32_t(channels * bits / 8), 2);
        put(uint32_t(bits), 2);
        out.insert(out.end(), {'d', 'a', 't', 'a'});
        put(uint32_t(data.size()), 4);
        out.insert(out.end(), data.begin(), data.end());
        return out;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int channels;
        std::vector<float> samples;
    };
    // 8-bit data is unsigned around 128, so 0 becomes -1 and 255 becomes 127 / 128. The wider
    // integers are signed and little-endian: 00 00 c0 is -4194304, and divided by 8388608 that is
    // -0.5. The positive end stays just under 1 for integer formats.
    const std::vector<Case> cases = {
        {"8-bit", wav(1, 8, 1, {0, 128, 255}), 1, {-1.0f, 0.0f, 127.0f / 128}},
        {"16-bit stereo", wav(1, 16, 2, {0x00, 0x80, 0xff, 0x7f}), 2, {-1.0f, 32767.0f / 32768}},
        {"24-bit", wav(1, 24, 1, {0x00, 0x00, 0xc0}), 1, {-0.5f}},
        {"32-bit", wav(1, 32, 1, {0, 0, 0, 0x40}), 1, {0.5f}},
        {"float", wav(3, 32, 1, {0, 0, 0x80, 0x3e, 0, 0, 0x80, 0x7f}), 1, {0.25f, 0.0f}},  // +inf is cut to 0
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = AudioClip::FromWav(c.bytes, "w", &error);
        ASSERT_TRUE(clip) << c.what << ": " << error;
        EXPECT_EQ(clip->channels(), c.channels) << c.what;
        EXPECT_EQ(clip->frequency(), 8000) << c.what;
        // data() counts values over all channels, so the stereo case has two for its single frame.
        // ASSERT is needed because the loop below indexes by the expected size.
        ASSERT_EQ(clip->data().size(), c.samples.size()) << c.what;
        for (size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_NEAR(clip->data()[i], c.samples[i], 1e-6) << c.what << " " << i;
    }
}

TEST(AudioClipTest, RefusesBrokenWaves) {
    std::vector<uint8_t> good = engine::test::Wav16(10, 8000, 1, 0.1f);
    // Changes one byte in a copy, so that the cases do not affect each other or the file cut short
    // further down.
    auto with = [&](size_t at, uint8_t v) {
        auto b = good;
        b[at] = v;
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // The offsets rely on a 44-byte header. 36 ends just before the data chunk, 12 is the first
    // letter of the format chunk's name, 20 the encoding, 32 the bytes per frame. 45 leaves one
    // byte of data, less than one 16-bit sample.
    const std::vector<Case> cases = {
        {"empty", {}, "RIFF/WAVE"},
        {"not riff", engine::test::Bytes("RIFX....WAVEfmt "), "RIFF/WAVE"},
        {"no data chunk", std::vector<uint8_t>(good.begin(), good.begin() + 36), "without data"},
        {"no format chunk", with(12, 'x'), "without format"},
        {"compressed", with(20, 2), "unsupported"},
        {"block size wrong", with(32, 7), "inconsistent"},
        {"no samples", std::vector<uint8_t>(good.begin(), good.begin() + 45), "no samples"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromWav(c.bytes, "w", &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    // A file cut inside its data keeps the whole frames it has.
    auto cut = AudioClip::FromWav(std::vector<uint8_t>(good.begin(), good.end() - 3), "w");
    ASSERT_TRUE(cut);
    // Of 20 data bytes 17 remain, which is eight whole samples and one odd byte that is dropped.
    EXPECT_EQ(cut->samples(), 8);
}

TEST(AudioClipTest, WaveRoundTripAndDataRanges) {
    Handle<AudioClip> c = AudioClip::Create("x", 4, 2, 22050);
    ASSERT_TRUE(c);
    std::vector<float> in = {0.5f, -0.5f, 0.25f, -0.25f, 1, -1, 0, 0};
    ASSERT_TRUE(c->SetData(in, 0));
    // The offset counts frames, not floats. Four frames written from frame 1 would end at 5 in a
    // clip of 4, and the call is refused as a whole.
    EXPECT_FALSE(c->SetData(in, 1));  // would run past the end
    std::vector<float> two(4);
    // Frame 2 of a stereo clip begins at float 4, so four floats give the last two frames.
    ASSERT_TRUE(c->GetData(two, 2));
    EXPECT_EQ(two, (std::vector<float>{1, -1, 0, 0}));
    auto back = AudioClip::FromWav(c->ToWav(), "back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->frequency(), 22050);
    EXPECT_EQ(back->channels(), 2);
    // Allows two steps of 16-bit storage. A full 1 cannot be held exactly there, as the largest
    // value is 32767 / 32768.
    for (size_t i = 0; i < in.size(); ++i) EXPECT_NEAR(back->data()[i], in[i], 1.0 / 16384) << i;
    engine::test::LogCapture log;
    EXPECT_FALSE(AudioClip::Create("bad", 0, 1, 44100));
    EXPECT_FALSE(AudioClip::Create("bad", 10, 9, 44100));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    // These tests have no fixture, so the clips made here are released by hand.
    engine::Assets::UnloadUnused();
}

}  // namespace

namespace {

TEST(AudioDeviceTest, DeviceSinkTakesTheMixAndClosesAgain) {
    // Has to be set before the device is opened, since SDL reads the variable when it starts its
    // audio part.
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // SDL's silent device: no sound hardware needed
    std::string error;
    // A machine where even this driver cannot be opened skips the test rather than failing it.
    if (!engine::Audio::OpenDevice(&error)) GTEST_SKIP() << error;
    EXPECT_TRUE(engine::Audio::deviceOpen());
    EXPECT_TRUE(engine::Audio::OpenDevice());  // already open
    EXPECT_TRUE(engine::Audio::sink().wantsSamples());
    EXPECT_EQ(engine::Audio::sink().channels(), 2);

    engine::test::Reset(0.1);
    auto listener = engine::GameObject::Create("l");
    listener->AddComponent<engine::AudioListener>();
    auto go = engine::GameObject::Create("s");
    auto s = go->AddComponent<engine::AudioSource>();
    s->SetClip(engine::AudioClip::Create("c", 22050, 1, 22050));
    s->Play();
    engine::test::Step(5);
    // The clip lasts 1 s, so it is still playing after five frames. Its rate differs from the
    // fixture's 1 kHz, and the position must still follow the frame time.
    EXPECT_NEAR(s->time(), 0.5f, 1e-3);

    engine::Audio::CloseDevice();
    EXPECT_FALSE(engine::Audio::deviceOpen());
    EXPECT_FALSE(engine::Audio::sink().wantsSamples());  // the null sink again
    ASSERT_TRUE(engine::Audio::OpenDevice(&error)) << error;
    // The device belongs to its sink, so deviceOpen() must turn false here as well, without a call
    // to CloseDevice.
    engine::Audio::SetSink(nullptr);  // replacing the sink closes the device too
    EXPECT_FALSE(engine::Audio::deviceOpen());
    engine::test::Reset();
}

}  // namespace
