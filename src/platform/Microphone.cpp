/*
 * Simulates recording from a preset clip. Start only notes the clock time and the request, and no
 * samples are gathered while recording. End measures the elapsed time and computes the whole
 * recording at once from the source, so the clock given to SetClock decides how long the result
 * is.
 */
#include "Microphone.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/io/Files.h"

namespace platform {

std::shared_ptr<engine::AudioClip> Microphone::ReadWavFile(const std::string& path, std::string* error) {
    std::string why;
    std::optional<std::string> bytes = engine::ReadRegularFile(path, kMaxWavBytes, &why);
    if (!bytes) {
        if (error) *error = "cannot read '" + path + "': " + why;
        return nullptr;
    }
    auto clip = engine::AudioClip::FromWav(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), "Microphone", &why);
    if (!clip && error) *error = "'" + path + "': " + why;
    return clip;
}

// An empty function selects the steady clock, so clock_ can be called before anyone sets one.
Microphone::Microphone() { SetClock({}); }

void Microphone::SetSource(std::shared_ptr<engine::AudioClip> source) {
    source_ = std::move(source);
    // A recording under way is abandoned, since End reads its samples from source_ and would
    // dereference null after a change to no device.
    recording_ = false;
}

void Microphone::SetClock(std::function<double()> clock) {
    if (!clock)
        clock = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    clock_ = std::move(clock);
}

void Microphone::Start(int32_t seconds, int32_t frequency) {
    // Set before the checks, so Now() restarts even when no recording begins.
    startedAt_ = clock_();
    if (!source_ || frequency < 1) return;
    seconds_ = std::clamp(seconds, int32_t(1), kMaxSeconds);
    frequency_ = frequency;
    recording_ = true;
}

std::shared_ptr<engine::AudioClip> Microphone::End() {
    if (!recording_) return nullptr;
    recording_ = false;
    // A clock that went backwards counts as zero, and a late End gets no more than the limit: with
    // 5 seconds at 16000 Hz, ending after 7.2 seconds gives 80000 samples.
    const double heard = std::clamp(clock_() - startedAt_, 0.0, double(seconds_));
    const int count = int(heard * frequency_);
    if (count < 1) return nullptr;

    // The source mixed down to mono, then read at the asked rate between
    // its neighbouring samples.
    const int channels = source_->channels();
    const int frames = source_->samples();
    const std::vector<float>& in = source_->data();
    auto mono = [&](int frame) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += in[std::size_t(frame) * std::size_t(channels) + std::size_t(c)];
        return sum / float(channels);
    };
    std::vector<float> out(std::size_t(count), 0.0f);
    // Source frames per output sample: 44100 Hz read at 16000 Hz gives 2.75625, so output sample 2
    // lies at 5.5125, between frames 5 and 6.
    const double step = double(source_->frequency()) / frequency_;
    for (int i = 0; i < count; ++i) {
        const double at = i * step;
        const int first = int(at);
        if (first >= frames) break;
        const float a = mono(first);
        // The last frame has no neighbour and is paired with itself, which holds its value.
        const float b = first + 1 < frames ? mono(first + 1) : a;
        out[std::size_t(i)] = a + (b - a) * float(at - first);
    }
    auto clip = std::make_shared<engine::AudioClip>("Microphone", count, 1, frequency_);
    clip->SetData(out, 0);
    return clip;
}

Microphone& TheMicrophone() {
    static Microphone microphone;
    return microphone;
}

}  // namespace platform
