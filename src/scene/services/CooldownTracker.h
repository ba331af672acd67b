// The waiting times of the player's actions (item uses, features with a
// waiting time), counted down once a second: one record per text key (the
// decimal text of an item or action id). After every change the listeners
// hear the key, the percentage elapsed, the seconds left and the full
// length; item cells draw that as a fill and a countdown. One tracker per
// main scene (the windows that show waiting times find it through
// Current() and listen to it); it ticks on the once-a-second list only
// while records exist.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace scene {

class SceneRecordA {
public:
    std::string key;
    int32_t elapsed = 0;
    int32_t total = 0;
    int32_t percent = 0;
    int32_t spare = 0;
};

class CooldownListener {
public:
    virtual ~CooldownListener() = default;
    virtual void OnCooldown(const std::string& key, int32_t percent, int32_t remaining, int32_t total) = 0;
};

class SceneStartupListA {
public:
    static constexpr int32_t kDefaultSeconds = 15;

    SceneStartupListA() = default;
    ~SceneStartupListA();
    SceneStartupListA(const SceneStartupListA&) = delete;
    SceneStartupListA& operator=(const SceneStartupListA&) = delete;

    // Starts or restarts the key's waiting time: `remaining` of `total`
    // seconds (15 when total is below 1). A length below remaining stores
    // nothing.
    void Set(const std::string& key, int32_t remaining, int32_t ignored, int32_t total);
    void Remove(const std::string& key);
    void RemoveKeys(const std::vector<std::string>* keys);
    void AddListener(CooldownListener* listener) { listeners_.push_back(listener); }
    void RemoveListener(CooldownListener* listener);
    void Tick();
    void Notify(const std::string& key, int32_t percent, int32_t remaining, int32_t total);

    static int32_t DefaultSeconds() { return kDefaultSeconds; }
    // Hands back the key it is given.
    static const std::string& Identity(const std::string& key) { return key; }
    // The main scene's tracker; null while none runs.
    static SceneStartupListA* Current() { return current_; }
    void MakeCurrent() { current_ = this; }
    const SceneRecordA* Find(const std::string& key) const;
    bool Ticking() const { return ticking_; }
    std::size_t Count() const { return records_.size(); }

    int32_t step = 1;

private:
    void StartTicking();
    void StopTicking();

    static inline SceneStartupListA* current_ = nullptr;
    std::map<std::string, SceneRecordA> records_;
    std::vector<CooldownListener*> listeners_;
    bool ticking_ = false;
};

}  // namespace scene
