// Objects of static storage made before the channels and the second ticker
// are first used (as the entity table and a scene's kept panels are): at
// exit their destructors run after the statics made later, a countdown leaves
// the second ticker and a panel asks for its channel, and both must still be
// there. Run as its own program (a test checks that it ends normally; under
// the sanitizers a use of freed memory makes it fail).
#include <cstdio>
#include <memory>
#include <vector>

#include "framework/channels/EventChannel.h"
#include "framework/data/EntityCountdown.h"

namespace {

struct Label : framework::ICountdownLabel {
    bool Exists() const override { return true; }
    void SetText(const std::string&) override {}
    void Destroy() override {}
};

struct Holder {
    std::vector<std::unique_ptr<framework::EntityCountdown>> countdowns;
    ~Holder() {
        countdowns.clear();
        framework::EventChannels::Get("AtExitChannel");
        std::printf("channels_at_exit: %s\n", "the countdowns left the ticker at exit");
    }
};

}  // namespace

int main() {
    static Holder holder;  // its destructor is registered before the ticker's state exists
    for (int i = 0; i < 1000; ++i) {
        holder.countdowns.push_back(std::make_unique<framework::EntityCountdown>());
        holder.countdowns.back()->Start(60 + i, std::make_unique<Label>());
    }
    framework::EventChannels::Get("AtExitChannel");
    return 0;
}
