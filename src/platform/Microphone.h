// The phone's microphone. Headless there is no sound input: a WAV file set
// as the source stands in for it, and a recording hears that file from its
// start (mixed down to mono and resampled to the asked rate; silence once
// the file has run out). Without a source there is no recording device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace platform {

class Microphone {
public:
    // The longest recording, in seconds.
    static constexpr int32_t kMaxSeconds = 20;

    Microphone();

    // Reads a WAV file for a source; null with `error` when it cannot be read
    // (only a regular file of at most kMaxWavBytes is read).
    static constexpr std::size_t kMaxWavBytes = std::size_t(32) << 20;
    static std::shared_ptr<engine::AudioClip> ReadWavFile(const std::string& path, std::string* error);

    // The sound the microphone hears; null: no device.
    void SetSource(std::shared_ptr<engine::AudioClip> source);
    bool HasDevice() const { return source_ != nullptr; }
    bool Authorised() const { return true; }
    bool IsRecording() const { return recording_; }

    // Starts recording mono samples at `frequency` Hz for at most `seconds`
    // (clamped to 1..kMaxSeconds); does nothing without a device.
    void Start(int32_t seconds, int32_t frequency);
    // Stops, returning what was recorded since Start (at most the limit);
    // null when nothing was being recorded.
    std::shared_ptr<engine::AudioClip> End();
    // Seconds since the last Start on the microphone's clock.
    float Now() const { return float(clock_() - startedAt_); }

    // The clock recordings are timed with (default: the real time).
    void SetClock(std::function<double()> clock);

private:
    std::shared_ptr<engine::AudioClip> source_;
    std::function<double()> clock_;
    double startedAt_ = 0;
    int32_t seconds_ = 0;
    int32_t frequency_ = 0;
    bool recording_ = false;
};

// The device's one microphone.
Microphone& TheMicrophone();

}  // namespace platform
