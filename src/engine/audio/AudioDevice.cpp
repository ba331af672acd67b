// The sound device through SDL2: the sink of a shown window.
#include <algorithm>

#include <SDL2/SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Queues each frame's mix on an SDL audio device. The queue is kept short
// (a quarter second): when frames come faster than real time, the surplus
// is dropped instead of piling up as delay.
class DeviceSink final : public AudioSink {
public:
    DeviceSink(SDL_AudioDeviceID device, int rate, int channels) : device_(device), rate_(rate), channels_(channels) {}
    ~DeviceSink() override {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    int sampleRate() const override { return rate_; }
    int channels() const override { return channels_; }
    void Submit(std::span<const float> interleaved, int frames) override {
        if (frames <= 0) return;
        const Uint32 limit = Uint32(rate_ / 4 * channels_ * int(sizeof(float)));
        if (SDL_GetQueuedAudioSize(device_) > limit) return;
        SDL_QueueAudio(device_, interleaved.data(), Uint32(interleaved.size() * sizeof(float)));
    }
    SDL_AudioDeviceID device() const { return device_; }

private:
    SDL_AudioDeviceID device_;
    int rate_, channels_;
};

}  // namespace

bool Audio::OpenDevice(std::string* error) {
    if (deviceOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no sound: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to the device's format
    if (dev == 0) {
        if (error) *error = std::string("no sound device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(dev, 0);
    SetSink(std::make_unique<DeviceSink>(dev, want.freq, want.channels));
    return true;
}

void Audio::CloseDevice() {
    if (deviceOpen()) SetSink(nullptr);
}

// Another sink set in between closes the device as well.
bool Audio::deviceOpen() { return dynamic_cast<DeviceSink*>(&sink()) != nullptr; }

}  // namespace engine
