/*
 * Checks a recorder that takes its sound from a WAV file and its time from a replaceable clock.
 * The fixture writes a computed stereo wave to a temporary folder, and the tests move the clock by
 * hand, so a recording of 25 seconds takes no real time. A test sets the source, calls Start,
 * moves the clock and calls End; the elapsed time decides the clip's length, and the file gives
 * its samples.
 */
#include "platform/Microphone.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio/Audio.h"

namespace {

namespace fs = std::filesystem;

// Left and right of frame i of the test's stereo source.
float Left(int i) { return float(i % 200) / 256.0f - 0.4f; }
// The two channels differ in period and direction, so a mix that dropped one or took one twice
// would give other values. Both stay well inside -1 to 1.
float Right(int i) { return float(i % 70) / -128.0f + 0.2f; }

struct MicrophoneTest : ::testing::Test {
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("microphone_test_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        mic.SetClock([this] { return now; });
    }
    void TearDown() override { fs::remove_all(dir); }

    // A stereo 16000 Hz WAV file of `frames` frames.
    fs::path WriteStereoWav(int frames) {
        engine::AudioClip clip("source", frames, 2, 16000);
        std::vector<float> data;
        for (int i = 0; i < frames; ++i) data.insert(data.end(), {Left(i), Right(i)});
        clip.SetData(data, 0);
        const std::vector<uint8_t> bytes = clip.ToWav();
        fs::path path = dir / "voice.wav";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }

    fs::path dir;
    // Starts away from zero, so Now() has to subtract the start of the recording: 100.5 - 100
    // gives 0.5.
    double now = 100;
    platform::Microphone mic;
};

TEST_F(MicrophoneTest, RecordsTheFileAsMono8000HzUntilEndAndStopsAtTheLimit) {
    EXPECT_FALSE(mic.HasDevice());
    mic.Start(20, 8000);
    EXPECT_EQ(mic.End(), nullptr) << "no device, no recording";

    std::string error;
    mic.SetSource(platform::Microphone::ReadWavFile(WriteStereoWav(16000).string(), &error));
    ASSERT_TRUE(mic.HasDevice()) << error;
    mic.Start(20, 8000);
    now += 0.5;
    EXPECT_FLOAT_EQ(mic.Now(), 0.5f);
    auto clip = mic.End();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 8000);
    // Half a second at 8000 Hz.
    ASSERT_EQ(clip->samples(), 4000);
    // The file runs at twice the recording's rate, so sample i is the mean of both channels at
    // frame 2i; sample 3999 comes from frame 7998.
    for (int i : {0, 1, 99, 100, 3999})
        EXPECT_NEAR(clip->data()[std::size_t(i)], (Left(2 * i) + Right(2 * i)) / 2, 1e-4) << "sample " << i;
    EXPECT_EQ(mic.End(), nullptr) << "already stopped";

    // Held past the limit: 20 s, silent after the one second of the file.
    mic.Start(60, 8000);
    // Start was given 60 and only 25 seconds pass, so the 20 seconds found below are the
    // recorder's own limit.
    now += 25;
    clip = mic.End();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 20 * 8000);
    // The file's 16000 frames make 8000 samples, so 7999 is the last one with sound and 8000 the
    // first silent one.
    EXPECT_NEAR(clip->data()[7999], (Left(15998) + Right(15998)) / 2, 1e-4);
    EXPECT_EQ(clip->data()[8000], 0.0f);
    EXPECT_EQ(clip->data().back(), 0.0f);
}

TEST_F(MicrophoneTest, AMissingOrNonWaveFileIsRefusedWithWhy) {
    std::ofstream(dir / "text.wav") << "not a sound";
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {(dir / "none.wav").string(), "No such file or directory"},
        {(dir / "text.wav").string(), "RIFF"},
        // Read only as a regular file of bounded size: no endless read, no
        // read error thrown from a folder.
        {dir.string(), "it is a folder"},
        {"/dev/zero", "it is not a regular file"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(platform::Microphone::ReadWavFile(c.path, &error), nullptr) << c.path;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

}  // namespace
