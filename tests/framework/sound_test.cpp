/*
 * Checks the sound facade, its channels and the sound settings against a sound table, scripted
 * downloads and engine time that the tests step themselves. A play request looks its name up in
 * the table and starts a download; once Deliver has finished it and ticked the loader, the clip
 * lands on a channel registered under a key, and the tests read that channel's volume, target and
 * mute state. Channels can also be started by hand to skip the loading. Facade, settings, loader
 * and tables are shared by the process, so the fixture resets them before and after each test.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrameworkTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/RegisterTypes.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundChannel.h"
#include "framework/sound/SoundFacade.h"
#include "framework/sound/SoundSettings.h"

using framework::ConfigTables;
using framework::Json;
using framework::ResourceLoader;
using framework::SoundChannel;
using framework::SoundFacade;
using framework::SoundRequest;
using framework::SoundSettings;
using framework::test::FakeDownloads;

namespace {

// Builds what a finished download would return: a bundle named sound/ plus the clip name, with the
// WAV bytes stored under the bare name.
std::vector<uint8_t> ClipBundle(const std::string& name, int samples = 8000) {
    auto clip = std::make_shared<engine::AudioClip>(name, samples, 1, 8000);  // one second
    engine::BundleWriter writer("sound/" + name);
    writer.Add(name, engine::AssetType::Audio, clip->ToWav());
    return writer.Write();
}

// Besides plain sounds the table holds the odd shapes a lookup must cope with: a kind of 0,
// numbers written as strings, a coordinate of 0, a row that is not an object and a bare 5 in a
// list of map sounds.
const char* kSoundTable = R"({
  "click":   {"clip": "ui_click", "kind": 3},
  "loud":    {"clip": "fx_loud", "kind": 4},
  "alarm":   {"clip": "fx_alarm", "kind": 6},
  "delayed": {"clip": "fx_late", "kind": 5, "pitch": "1.2", "delay": "2.5"},
  "edge":    {"clip": "fx_edge", "kind": 3, "x": 0, "y": 5},
  "spot":    {"clip": "fx_spot", "kind": 2, "x": 3, "y": 5, "distance": 500},
  "1001":    {"clip": "bgm_1001", "kind": 1},
  "1002":    {"clip": "bgm_1002", "kind": 1},
  "off":     {"clip": "fx_off", "kind": 0},
  "9001":    {"clip": "fx_9001", "kind": 3},
  "9002":    {"clip": "fx_9002", "kind": 3},
  "pickup":  {"clip": "fx_pickup", "kind": 3},
  "flat":    "not an object",
  "map_sounds": {"7": [{"name": "fx_spot", "kind": 2, "x": 10, "y": 20, "distance": 300}, 5]}
})";

// The layers above as the sound service sees them; an empty function gives
// the service's fallback answer.
struct SoundContext : framework::IGameSettings, framework::IScreenCover, framework::ISceneObjects {
    std::function<bool()> hasGameSettings, musicSwitch, effectsSwitch, coverShown;
    std::function<engine::GameObject*()> clipCameraObject;
    // With nothing set there are no game settings and no cover, while both switches count as on.
    bool HasGameSettings() const override { return hasGameSettings && hasGameSettings(); }
    bool MusicOn() const override { return !musicSwitch || musicSwitch(); }
    bool EffectsOn() const override { return !effectsSwitch || effectsSwitch(); }
    bool CoverShown() const override { return coverShown && coverShown(); }
    engine::GameObject* ClipCameraObject() override { return clipCameraObject ? clipCameraObject() : nullptr; }
};

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        framework::RegisterTypes();
        engine::test::Reset();
        ResourceLoader::Instance().Reset();
        ConfigTables::Instance().Reset();
        framework::EventChannels::ClearAll();
        SoundFacade::Reset();
        SoundSettings::Reset();
        // Assigned in place: the three service slots below keep pointing at this same object, so
        // it can be emptied but not replaced by another.
        context = SoundContext{};
        framework::SceneMath::Initialise();
        framework::DataManager::Instance().LocalPlayer = nullptr;
        ConfigTables::Instance().SetTableForTests("sound", Json::Deserialize(kSoundTable));
        camera_ = engine::GameObject::Create("camera");
        // GetChannel returns null while no camera carries this tag, so the tests that need a
        // channel depend on it.
        camera_->SetTag("MainCamera");
        camera_->AddComponent<engine::Camera>();
        listener_ = camera_->AddComponent<engine::AudioListener>();
    }
    void TearDown() override {
        SoundFacade::Reset();
        SoundSettings::Reset();
        context = SoundContext{};
        framework::EventChannels::ClearAll();
        ResourceLoader::Instance().Reset();
        ConfigTables::Instance().Reset();
        framework::DataManager::Instance().LocalPlayer = nullptr;
        engine::test::Reset();  // no engine object outlives the test
    }
    static std::string Path(const std::string& clip) { return framework::AssetPaths::SoundPath(clip); }
    // Delivers the clip of a started load.
    void Deliver(const std::string& clip) {
        ASSERT_TRUE(downloads.Started(Path(clip))) << clip;
        downloads[Path(clip)].Finish(ClipBundle(clip));
        // Finishing the download is not enough: the loader passes the clip on during its own
        // ticks, and four are run so that it gets there before the caller looks.
        for (int i = 0; i < 4; ++i) ResourceLoader::Instance().Tick();
    }
    // Looks through the registered keys first, because GetChannel makes a channel for a key it
    // does not know. Asking it directly would create what the caller wants to find missing.
    SoundChannel* Channel(const std::string& key) {
        for (const auto& k : SoundFacade::Keys())
            if (k == key) return SoundFacade::GetChannel(key);
        return nullptr;
    }
    // A channel made by hand, registered under key, playing a request of a kind.
    SoundChannel* Started(const std::string& key, int kind, bool music = false) {
        // Sets the request before Play, which takes pitch and delay from it. The clip lasts ten
        // seconds and loops, so the channel stays busy while a test steps time, unless the test
        // stops it.
        SoundChannel* c = SoundFacade::GetChannel(key);
        SoundRequest r;
        r.name = key;
        r.kind = kind;
        r.music = music;
        r.path = "path/" + key;
        c->request = r;
        c->SetClip(engine::AudioClip::Create(key, 80000, 1, 8000));  // ten seconds
        c->SetLoop(true);
        c->Play();
        return c;
    }
    void Seconds(double s) { engine::test::StepFor(s); }

    FakeDownloads downloads;
    engine::Handle<engine::GameObject> camera_;
    engine::Handle<engine::AudioListener> listener_;
    SoundContext context;
    engine::ScopedService<framework::IGameSettings> settingsSlot{&context};
    engine::ScopedService<framework::IScreenCover> coverSlot{&context};
    engine::ScopedService<framework::ISceneObjects> objectsSlot{&context};
};

// ---------------------------------------------------------------- channel

TEST_F(Sound, VolumesAreClamped) {
    SoundChannel* c = SoundFacade::GetChannel("c");
    EXPECT_FLOAT_EQ(c->GetVolume(), 0.5f);  // new channels start at half volume
    c->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(c->GetVolume(), 1.0f);
    c->SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(c->GetVolume(), 0.0f);
    EXPECT_FLOAT_EQ(c->volume, 0.0f);
}

TEST_F(Sound, FadesStepTowardsTheirTarget) {
    struct Case {
        const char* name;
        float volume, target, fadeTo, effects;
        std::vector<float> steps;  // volume after each 0.1 s
    };
    // FadeTo picks the direction from target, not from the current volume, and moves 0.05 every
    // 0.1 s. From 0.2 to 0.8 takes 12 steps and the 13th reading stays put. With target 0.1 and
    // volume 0.8 the fade to 0.5 runs upwards, finds itself past the goal and ends at 0.5 in the
    // first step. With an effects level of 0.5 the goal 0.6 becomes 0.3, four steps down from 0.5.
    const std::vector<Case> cases = {
        {"up to 0.8",
         0.2f,
         0.2f,
         0.8f,
         1.0f,
         {0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.8f}},
        {"up from the wrong side ends at once", 0.8f, 0.1f, 0.5f, 1.0f, {0.5f, 0.5f}},
        {"scaled by the effects level", 0.5f, 0.5f, 0.6f, 0.5f, {0.45f, 0.4f, 0.35f, 0.3f, 0.3f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoundSettings::EffectsLevel = c.effects;
        SoundChannel* ch = Started(std::string("fade ") + c.name, 3);
        ch->SetVolume(c.volume);
        ch->target = c.target;
        ch->FadeTo(c.fadeTo);
        Seconds(0.05);  // look between two steps
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            Seconds(0.1);
            EXPECT_NEAR(ch->GetVolume(), c.steps[i], 1e-5) << "step " << i;
        }
        EXPECT_FALSE(ch->IsInvoking("FadeUpStep") || ch->IsInvoking("FadeDownStep"));
    }
}

TEST_F(Sound, FadeToZeroAtZeroMutesAtOnce) {
    SoundChannel* c = Started("z", 3);
    c->SetVolume(0);
    // With nothing left to step through, the mute comes at once and no repeating call is started.
    c->FadeTo(0);
    EXPECT_TRUE(c->IsMuted());
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(Sound, DelayedStartWithPitch) {
    SoundChannel* c = SoundFacade::GetChannel("late");
    SoundRequest r;
    r.pitch = 1.2f;
    r.delay = 2.5f;
    c->request = r;
    c->SetClip(engine::AudioClip::Create("late", 80000, 1, 8000));
    c->Play();
    // The pitch is applied at the call, while the start waits for the 2.5 s delay: still silent at
    // 2.4 s and playing at 2.6 s.
    EXPECT_FLOAT_EQ(c->GetAudioSource().pitch(), 1.2f);
    EXPECT_FALSE(c->IsPlaying());
    Seconds(2.4);
    EXPECT_FALSE(c->IsPlaying());
    Seconds(0.2);
    EXPECT_TRUE(c->IsPlaying());
}

TEST_F(Sound, FadeOutAndMute) {
    SoundChannel* c = Started("out", 3);
    c->SetVolume(1.0f);
    c->target = 1.0f;
    c->FadeOutAndMute();
    // Fade and mute run side by side. At 0.05 every 0.1 s the way from 1 to 0 takes two seconds,
    // but the mute comes after about one, so at 1.05 s the channel is muted with volume left. At
    // 2.15 s the fade is done as well.
    Seconds(1.05);
    EXPECT_TRUE(c->IsMuted());
    EXPECT_GT(c->GetVolume(), 0.0f);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(c->GetVolume(), 0.0f);
    EXPECT_TRUE(c->IsMuted());
}

TEST_F(Sound, AReleasedChannelIgnoresFades) {
    SoundChannel* c = Started("gone", 3);
    c->SetVolume(0.3f);
    c->Release();
    EXPECT_TRUE(c->released);
    // Each of the three fades must return before it starts a repeating call or touches the volume,
    // which stays at 0.3.
    c->FadeTo(1.0f);
    c->FadeOutAndMute();
    c->FadeInFull();
    EXPECT_FALSE(c->IsInvoking());
    EXPECT_FLOAT_EQ(c->volume, 0.3f);
}

TEST_F(Sound, MusicFadesUpOnlyWithTheMusicSwitchOn) {
    bool musicOn = false;
    context.musicSwitch = [&] { return musicOn; };
    SoundChannel* c = Started(SoundFacade::kMusicKey, 1, true);
    c->SetVolume(0.2f);
    c->SetMute(true);
    // A fade of the music channel asks the switch first. With it off neither volume nor mute
    // changes; with it on the same call lifts the mute and raises the volume.
    c->FadeUp(1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(c->GetVolume(), 0.2f);
    EXPECT_TRUE(c->IsMuted());
    musicOn = true;
    c->FadeUp(1.0f);
    Seconds(0.25);
    EXPECT_FALSE(c->IsMuted());
    EXPECT_GT(c->GetVolume(), 0.2f);
}

// ----------------------------------------------------------------- facade

TEST_F(Sound, PlayingTwiceBeforeTheClipArrivesStartsOneChannelTwice) {
    // Both calls share one download and one channel, registered under the clip's path. Each still
    // takes its own reference on the loaded asset, so the count is 2.
    SoundFacade::Play("click", false);
    SoundFacade::Play("click", false);
    EXPECT_EQ(downloads.Count(Path("ui_click")), 1);
    Deliver("ui_click");
    EXPECT_EQ(SoundFacade::Keys(), (std::vector<std::string>{Path("ui_click")}));
    SoundChannel* c = Channel(Path("ui_click"));
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->IsPlaying());
    EXPECT_EQ(c->request->kind, 3);
    EXPECT_EQ(ResourceLoader::Instance().Loaded(Path("ui_click"))->referenceCount, 2);
}

TEST_F(Sound, WhatIsNotConfiguredIsNotPlayed) {
    // An unknown name, a kind of 0 and a row that is not an object all stop before a download
    // starts.
    for (const char* name : {"nothing", "off", "flat"}) SoundFacade::Play(name, false);
    EXPECT_TRUE(downloads.started.empty());
    bool effects = false;
    context.hasGameSettings = [] { return true; };
    context.effectsSwitch = [&] { return effects; };
    SoundFacade::Play("click", false);
    EXPECT_TRUE(downloads.started.empty());
    SoundSettings::Quiet();
    // With the switch on again, the suppression set by Quiet is the only thing left in the way,
    // and the same call loads once it is cleared.
    effects = true;
    SoundFacade::Play("click", false);
    EXPECT_TRUE(downloads.started.empty());
    SoundSettings::Suppressed = false;
    SoundFacade::Play("click", false);
    EXPECT_EQ(downloads.started.size(), 1u);
}

TEST_F(Sound, PositionalOnlyWithBothCoordinates) {
    // The edge row has an x of 0, which counts as no position: its channel is registered under the
    // clip's path. The spot row has 3 and 5, so its channel is keyed spot_3_5 from the table name
    // and both coordinates, sits at that place and loops.
    SoundFacade::Play("edge", false);
    Deliver("fx_edge");
    EXPECT_NE(Channel(Path("fx_edge")), nullptr);
    SoundFacade::Play("spot", false);
    Deliver("fx_spot");
    SoundChannel* spot = Channel("spot_3_5");
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->gameObject()->name(), "spot_3_5");
    EXPECT_EQ(spot->gameObject()->transform()->localPosition(), engine::Vector3(3, 5, 0));
    EXPECT_TRUE(spot->positional);
    EXPECT_TRUE(spot->GetLoop());
    EXPECT_FLOAT_EQ(spot->GetAudioSource().maxDistance(), 500.0f);
    EXPECT_FLOAT_EQ(spot->GetAudioSource().minDistance(), 800.0f);
    EXPECT_EQ(spot->GetAudioSource().rolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_EQ(SoundFacade::PositionalKeys(), (std::vector<std::string>{"spot_3_5"}));
    SoundFacade::ReleasePositional();
    EXPECT_EQ(Channel("spot_3_5"), nullptr);
    EXPECT_TRUE(SoundFacade::PositionalKeys().empty());
}

TEST_F(Sound, MusicWhileMutedStillReleasesTheEffects) {
    SoundFacade::Play("click", false);
    Deliver("ui_click");
    SoundFacade::Play("1001", true);
    Deliver("bgm_1001");
    SoundSettings::Muted = true;
    SoundFacade::Play("1002", true);
    // Muted music is not loaded, but the request still clears the effects, so the channel of
    // ui_click is gone and only the old music channel is left.
    EXPECT_FALSE(downloads.Started(Path("bgm_1002")));
    EXPECT_EQ(SoundFacade::Keys(), (std::vector<std::string>{SoundFacade::kMusicKey}));
}

TEST_F(Sound, TheStartupMusicHoldsTheDownloadsUntilItsClipIsIn) {
    // The update flow as the sound service sees it.
    struct Flow : framework::IUpdateFlow {
        bool StartupNotified() const override { return notified; }
        void ResetNotified() override { notified = false, ++resets; }
        void TryAdvance(bool force) override { advances.push_back(force); }
        bool StartupMusic() const override { return music; }
        void SetStartupMusic() override { music = true; }
        bool notified = false, music = false;
        int resets = 0;
        std::vector<bool> advances;
    } flow;
    engine::ScopedService<framework::IUpdateFlow> slot(&flow);
    const std::string startup = SoundFacade::kStartupMusic;
    // Plays a music and lets its clip arrive (downloaded, or from the cache).
    auto playMusic = [&](const std::string& name, const std::string& clip) {
        // A clip that is already cached starts no download. Comparing the counts tells whether
        // there is a new one to finish or only ticks are needed.
        const int before = downloads.Count(Path(clip));
        SoundFacade::Play(name, true);
        if (downloads.Count(Path(clip)) > before)
            Deliver(clip);
        else
            for (int i = 0; i < 4; ++i) ResourceLoader::Instance().Tick();
    };
    flow.notified = true;
    playMusic("1002", "bgm_1002");      // another music leaves the downloads alone
    SoundFacade::Play(startup, false);  // and so does the start-up music as an effect
    Deliver("bgm_1001");
    EXPECT_EQ(flow.resets, 0);
    EXPECT_TRUE(flow.advances.empty());

    flow.notified = false;  // not downloading: the start-up music is only music
    playMusic(startup, "bgm_1001");
    EXPECT_EQ(flow.resets, 0);
    EXPECT_TRUE(flow.advances.empty());

    flow.notified = true;  // downloading: paused until the clip is in
    // Play resets the notified flag once and marks the flow as start-up music, but advances
    // nothing yet. The advance comes only when the clip is in, and with force set.
    SoundFacade::Play(startup, true);
    EXPECT_EQ(flow.resets, 1);
    EXPECT_TRUE(flow.music);
    EXPECT_TRUE(flow.advances.empty());
    for (int i = 0; i < 4; ++i) ResourceLoader::Instance().Tick();
    if (flow.advances.empty()) Deliver("bgm_1001");
    EXPECT_EQ(flow.advances, std::vector<bool>{true});

    flow.music = false;  // the update sequence went on: a later start-up music advances nothing
    playMusic(startup, "bgm_1001");
    EXPECT_EQ(flow.advances, std::vector<bool>{true});
}

TEST_F(Sound, InitTwiceDoublesTheCounts) {
    SoundFacade::Init();
    // Each Init appends its six kind counts again, which gives 12, while the timer still has a
    // single entry.
    SoundFacade::Init();
    EXPECT_EQ(SoundSettings::KindCounts.size(), 12u);
    EXPECT_EQ(SoundFacade::KindCount(), 12);
    EXPECT_EQ(framework::EventChannels::GetTimer(SoundFacade::kSoundTimer)->EntryCount(), 1);
}

TEST_F(Sound, ATickReleasesTheFirstIdleChannelOnly) {
    SoundFacade::Init();
    Started("playing", 3);
    // Three stopped channels, registered in this order behind a playing one. One Tick removes only
    // idle1 and leaves the other two.
    for (const char* key : {"idle1", "idle2", "idle3"}) {
        SoundChannel* c = Started(key, 3);
        c->Stop();
    }
    SoundFacade::Tick();
    EXPECT_EQ(SoundFacade::Keys(), (std::vector<std::string>{"playing", "idle2", "idle3"}));
    EXPECT_EQ(SoundSettings::KindCounts[3], 1);
}

TEST_F(Sound, AnIdleChannelWithoutRequestBlocksTheTick) {
    SoundFacade::Init();
    // A channel with no request stops the walk over the channels. The idle one registered behind
    // it is not reached, not even by the second tick.
    SoundFacade::GetChannel("bare");
    Started("idle", 3)->Stop();
    SoundFacade::Tick();
    SoundFacade::Tick();
    EXPECT_EQ(SoundFacade::Keys(), (std::vector<std::string>{"bare", "idle"}));
}

TEST_F(Sound, ReleaseAllKeepsTheMusicPlaying) {
    SoundFacade::Play("1001", true);
    Deliver("bgm_1001");
    SoundFacade::Play("click", false);
    Deliver("ui_click");
    SoundFacade::ReleaseAll(false);
    EXPECT_EQ(SoundFacade::Keys(), (std::vector<std::string>{SoundFacade::kMusicKey}));
    EXPECT_TRUE(SoundFacade::IsPlaying(SoundFacade::kMusicKey));
    SoundFacade::ReleaseAll(true);
    EXPECT_TRUE(SoundFacade::Keys().empty());
    // The tick is on its timer again either way.
    EXPECT_EQ(framework::EventChannels::GetTimer(SoundFacade::kSoundTimer)->EntryCount(), 1);
}

TEST_F(Sound, NoMainCameraNoChannel) {
    engine::test::LogCapture capture;
    camera_->SetTag("Untagged");
    EXPECT_EQ(SoundFacade::GetChannel("x"), nullptr);
    EXPECT_TRUE(capture.Contains("no main camera"));
    camera_->SetTag("MainCamera");
    // The failed attempt left nothing behind under this key, so the next call makes a normal
    // channel.
    SoundChannel* c = SoundFacade::GetChannel("x");
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->GetVolume(), 0.5f);
    EXPECT_FALSE(SoundFacade::IsPlaying("unknown"));
    SoundFacade::Stop("unknown");
}

TEST_F(Sound, ClipPlaysWaitForTheMusicSwitchOnceTheCharacterExists) {
    auto clipCamera = engine::GameObject::Create("clipcam");
    clipCamera->AddComponent<engine::Camera>();
    context.clipCameraObject = [&] { return clipCamera.get(); };
    context.hasGameSettings = [] { return true; };
    context.musicSwitch = [] { return false; };
    // The music switch is off here, but it only counts once the local player exists, so this clip
    // loads. Its channel sits on the clip camera's object.
    SoundFacade::PlayClip("fx_clip", 4);
    EXPECT_TRUE(downloads.Started(Path("fx_clip")));  // before the own character: played
    Deliver("fx_clip");
    SoundChannel* c = Channel("fx_clip");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject(), clipCamera.get());
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    SoundFacade::PlayClip("fx_other", 4);
    EXPECT_FALSE(downloads.Started(Path("fx_other")));
}

TEST_F(Sound, KindSixMutesEverythingElse) {
    SoundChannel* music = Started(SoundFacade::kMusicKey, 1, true);
    SoundChannel* voice = SoundFacade::GetChannel(SoundFacade::kVoiceKey);
    SoundChannel* effect = Started("effect", 3);
    SoundFacade::Play("alarm", false);
    Deliver("fx_alarm");
    SoundChannel* alarm = Channel(Path("fx_alarm"));
    ASSERT_NE(alarm, nullptr);
    EXPECT_TRUE(music->IsMuted());
    EXPECT_TRUE(voice->IsMuted());
    EXPECT_TRUE(effect->IsMuted());
    // The alarm itself is exempt and starts at full volume instead of the 0.5 of a new channel.
    EXPECT_FALSE(alarm->IsMuted());
    EXPECT_FLOAT_EQ(alarm->GetVolume(), 1.0f);
    SoundFacade::UnmuteAll();
    EXPECT_FALSE(music->IsMuted());
}

TEST_F(Sound, KindsDuckTheKindsBelowThem) {
    SoundChannel* music = Started(SoundFacade::kMusicKey, 1, true);
    SoundChannel* ambient = Started("ambient", 2);
    SoundChannel* click = Started("clicky", 3);
    // The target is set along with the volume because a fade takes its direction from it. From 1
    // to 0.5 is ten steps of 0.05, one second, so the 1.5 s below are enough.
    for (auto* c : {music, ambient, click}) c->SetVolume(1.0f), c->target = 1.0f;
    SoundFacade::Play("loud", false);  // kind 4: kinds 1-3 to 0.5
    Deliver("fx_loud");
    Seconds(1.5);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(ambient->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(click->GetVolume(), 0.5f);
    // Under the screen cover a kind 3 sound starts at half the effects level.
    context.coverShown = [] { return true; };
    SoundFacade::Play("click", false);
    Deliver("ui_click");
    EXPECT_FLOAT_EQ(Channel(Path("ui_click"))->GetVolume(), 0.5f);
}

TEST_F(Sound, VoiceSilencesTheRestUntilItStops) {
    SoundChannel* effect = Started("effect", 3);
    auto clip = engine::AudioClip::Create("voice", 8000, 1, 8000);
    SoundFacade::PlayVoice(clip, 1);
    EXPECT_TRUE(SoundFacade::VoicePlaying());
    EXPECT_TRUE(effect->IsMuted());
    SoundChannel* voice = Channel(SoundFacade::kVoiceKey);
    ASSERT_NE(voice, nullptr);
    EXPECT_FALSE(voice->IsMuted());
    // One timer entry watches the voice while it plays. StopVoice removes it and lifts the mute of
    // the effect.
    EXPECT_EQ(framework::EventChannels::GetTimer(SoundFacade::kVoiceTimer)->EntryCount(), 1);
    SoundFacade::StopVoice();
    EXPECT_FALSE(SoundFacade::VoicePlaying());
    EXPECT_FALSE(effect->IsMuted());
    EXPECT_EQ(framework::EventChannels::GetTimer(SoundFacade::kVoiceTimer)->EntryCount(), 0);
    EXPECT_NE(Channel(SoundFacade::kVoiceKey), nullptr);  // stays registered
}

TEST_F(Sound, TheVoiceTimerStopsAVoiceOnlyAfterItsLength) {
    // The length is the chat record's seconds; the timer stops the voice
    // three firings after that, never while the clip still plays.
    for (int32_t seconds : {0, 2, 20}) {
        auto clip = engine::AudioClip::Create("voice", 8000 * std::max(seconds, 1), 1, 8000);
        SoundFacade::PlayVoice(clip, seconds);
        int firings = 0;
        // Counts firings until the voice stops. 40 is well above the longest case, 20 seconds plus
        // the margin of 3 and one more, so it only ends a loop that would not stop.
        for (; firings < 40 && SoundFacade::VoicePlaying(); ++firings) {
            engine::test::StepFor(1.05);
            framework::EventChannels::TickAll();
        }
        // (A new timer channel's first check only starts its clock.)
        EXPECT_GE(firings, seconds + SoundFacade::kVoiceStopMargin) << seconds << " s";
        // The upper bound allows the one pass in which a new timer only starts its clock: 2
        // seconds give 5 or 6 firings.
        EXPECT_LE(firings, seconds + SoundFacade::kVoiceStopMargin + 1) << seconds << " s";
    }
}

TEST_F(Sound, OnlyTheFixedEffectKeyAndTheFixedCastSound) {
    using framework::EntityKind;
    const int32_t own = EntityKind::Kind262;
    struct Case {
        const char* what;
        std::function<void()> play;
        const char* wantClip;  // nullptr: nothing is loaded
    };
    // Each row that loads nothing differs from a playing one in a single value, so each condition
    // is tested alone: for a cast the skill id, the effect name and the caster's kind must all
    // match.
    const std::vector<Case> cases = {
        {"the fixed effect key", [] { SoundFacade::PlayIfFixedName("9001"); }, "fx_9001"},
        {"another effect key", [] { SoundFacade::PlayIfFixedName("9002"); }, nullptr},
        {"the own guide cast", [&] { SoundFacade::PlayForEffect(410000001, "cast_pickup_1", own); }, "fx_pickup"},
        {"another skill", [&] { SoundFacade::PlayForEffect(410000002, "cast_pickup_1", own); }, nullptr},
        {"another effect", [&] { SoundFacade::PlayForEffect(410000001, "cast_fire", own); }, nullptr},
        {"another caster", [] { SoundFacade::PlayForEffect(410000001, "cast_pickup_1", EntityKind::Kind257); },
         nullptr},
    };
    for (const auto& c : cases) {
        // Nothing is delivered here, so the list of started downloads is the whole result and has
        // to begin empty for each case.
        downloads.started.clear();
        c.play();
        EXPECT_EQ(downloads.started,
                  c.wantClip ? std::vector<std::string>{Path(c.wantClip)} : std::vector<std::string>{})
            << c.what;
    }
}

TEST_F(Sound, MapSoundsPlayTheirListedObjects) {
    // The list for map 7 holds one object and a bare 5, which is skipped without an error. The
    // channel key is built from the name and coordinates: fx_spot_10_20.
    SoundFacade::PlayMapSounds("7");
    EXPECT_EQ(downloads.started, (std::vector<std::string>{Path("fx_spot")}));
    Deliver("fx_spot");
    EXPECT_NE(Channel("fx_spot_10_20"), nullptr);
    SoundFacade::PlayMapSounds("8");  // no list
}

TEST_F(Sound, DelayAndPitchComeFromTheTable) {
    SoundFacade::Play("delayed", false);
    Deliver("fx_late");
    SoundChannel* c = Channel(Path("fx_late"));
    ASSERT_NE(c, nullptr);
    // The table has both values as strings, "1.2" and "2.5", and they arrive as numbers. The delay
    // holds the sound back after its clip is in, and 2.6 s later it is on.
    EXPECT_FLOAT_EQ(c->request->pitch, 1.2f);
    EXPECT_FLOAT_EQ(c->request->delay, 2.5f);
    EXPECT_FALSE(c->IsPlaying());
    Seconds(2.6);
    EXPECT_TRUE(c->IsPlaying());
}

// --------------------------------------------------------------- settings

class Settings : public Sound {
protected:
    void SetUp() override {
        // The base comes first because it empties the context; set before it, the functions below
        // would be lost. They read the members on each call, so a test can flip a switch halfway.
        Sound::SetUp();
        context.hasGameSettings = [] { return true; };
        context.musicSwitch = [this] { return music; };
        context.effectsSwitch = [this] { return effects; };
        context.coverShown = [this] { return cover; };
        framework::SceneMath::MapIdText = "1001";
    }
    bool music = true, effects = true, cover = false;
};

TEST_F(Settings, FirstApplicationStartsTheMapMusic) {
    SoundSettings::Suppressed = true;
    SoundSettings::MusicLevel = 0.4f;
    // The first application ends the suppression and starts the map's music. FirstApply is then
    // off, so the second call below only adjusts channels and no second download is made.
    SoundSettings::Apply();
    EXPECT_FALSE(SoundSettings::FirstApply);
    EXPECT_FALSE(SoundSettings::Suppressed);
    EXPECT_TRUE(downloads.Started(Path("bgm_1001")));
    Deliver("bgm_1001");
    SoundChannel* musicChannel = Channel(SoundFacade::kMusicKey);
    ASSERT_NE(musicChannel, nullptr);
    EXPECT_FLOAT_EQ(musicChannel->target, 0.4f);  // kind 1 fades in to full, times the music level
    EXPECT_FLOAT_EQ(musicChannel->fadeStep, 0.01f);
    // A later application brings the effects back to full; the music stays.
    SoundChannel* effect = Started("effect", 3);
    effect->SetVolume(0.2f);
    SoundSettings::Apply();
    EXPECT_FLOAT_EQ(effect->target, 1.0f);
    EXPECT_EQ(downloads.Count(Path("bgm_1001")), 1);
}

TEST_F(Settings, MusicLevelsAndSwitches) {
    struct Case {
        const char* name;
        bool music;
        float level;
        float wantTarget;
        bool wantMutedAtOnce;
    };
    for (const Case& c : {Case{"on at level 0 fades to 0", true, 0.0f, 0.0f, false},
                          Case{"off at level 0 is silenced at once", false, 0.0f, 0.0f, true},
                          Case{"off at level 0.6 fades to 0", false, 0.6f, 0.0f, false}}) {
        SCOPED_TRACE(c.name);
        // The same music channel comes back in each round, so volume, mute and target are put back
        // by hand. Left alone, the mute of the second case would still be there in the third.
        SoundChannel* m = Started(SoundFacade::kMusicKey, 1, true);
        m->SetVolume(0.7f);
        m->SetMute(false);
        m->target = 0.7f;
        // Makes Apply adjust what is playing; as a first application it would load the map's
        // music.
        SoundSettings::FirstApply = false;
        music = c.music;
        SoundSettings::MusicLevel = c.level;
        SoundSettings::Apply();
        EXPECT_FALSE(downloads.Started(Path("bgm_1001")));
        EXPECT_EQ(m->IsMuted(), c.wantMutedAtOnce);
        // Only off with a level of 0 cuts the sound at once. Off at 0.6 and on at 0 both give the
        // fade a target of 0.
        if (c.wantMutedAtOnce)
            EXPECT_FLOAT_EQ(m->GetVolume(), 0.0f);
        else
            EXPECT_FLOAT_EQ(m->target, c.wantTarget);
    }
}

TEST_F(Settings, EffectsOffSinksEveryEffect) {
    SoundChannel* e = Started("effect", 4);
    e->SetVolume(1.0f);
    e->target = 1.0f;
    effects = false;
    SoundSettings::FirstApply = false;
    SoundSettings::Apply();
    // The switch is carried by the level: off makes EffectsLevel 0, and the effect's target goes
    // to 0 as well.
    EXPECT_FLOAT_EQ(SoundSettings::EffectsLevel, 0.0f);
    EXPECT_FLOAT_EQ(e->target, 0.0f);
}

TEST_F(Settings, BothOffMutesOnce) {
    SoundChannel* e = Started("effect", 4);
    e->SetVolume(1.0f);
    music = effects = false;
    // Muted is set at once, while the channel mutes through a delayed MuteNow. The second Apply
    // finds Muted already set and schedules nothing, so a channel unmuted in between stays
    // unmuted.
    SoundSettings::Apply();
    EXPECT_TRUE(SoundSettings::Muted);
    EXPECT_TRUE(e->IsInvoking("MuteNow"));
    Seconds(1.1);
    e->SetMute(false);  // as if something else unmuted it
    SoundSettings::Apply();
    EXPECT_FALSE(e->IsInvoking("MuteNow"));
    EXPECT_FALSE(e->IsMuted());
}

TEST_F(Settings, UnderTheCoverTheMusicSinksToTheDuckLevel) {
    SoundChannel* m = Started(SoundFacade::kMusicKey, 1, true);
    SoundSettings::FirstApply = false;
    SoundSettings::MusicLevel = 0.8f;
    // The duck level 0.5 is multiplied by the music level: 0.5 * 0.8 = 0.4.
    cover = true;
    SoundSettings::Apply();
    EXPECT_FLOAT_EQ(m->target, 0.5f * 0.8f);
}

TEST_F(Settings, UnmutingWithTheMapMusicPlayingFadesEverythingUp) {
    auto local = std::make_shared<framework::LocalPlayerData>();
    // SetMuted compares the playing music with the local player's map. At 1001 they match, so
    // nothing is loaded and the channels only fade up; at 1002 the other music is fetched, even
    // though Muted is already false by then.
    local->MapId = 1001;
    framework::DataManager::Instance().LocalPlayer = local;
    SoundFacade::Play("1001", true);
    Deliver("bgm_1001");
    SoundChannel* e = Started("effect", 3);
    SoundSettings::EffectsLevel = 0.5f;
    const auto before = downloads.started.size();
    SoundSettings::Muted = true;
    SoundSettings::SetMuted(false);
    EXPECT_FALSE(SoundSettings::Muted);
    EXPECT_EQ(downloads.started.size(), before);
    EXPECT_FLOAT_EQ(e->target, 1.0f);  // not scaled
    EXPECT_FLOAT_EQ(Channel(SoundFacade::kMusicKey)->target, 1.0f);
    // Another map's music is loaded instead.
    local->MapId = 1002;
    SoundSettings::SetMuted(false);
    EXPECT_TRUE(downloads.Started(Path("bgm_1002")));
}

TEST_F(Settings, CoverShownAndHiddenDuckAndRestore) {
    SoundChannel* e = Started("effect", 3);
    e->SetVolume(1.0f);
    e->target = 1.0f;
    SoundSettings::OnScreenCoverShown();
    // The effect's target halves under the cover and returns to full when it goes, each at the
    // call itself without stepping time.
    EXPECT_FLOAT_EQ(e->target, 0.5f);
    SoundSettings::OnScreenCoverHidden();
    EXPECT_FLOAT_EQ(e->target, 1.0f);
}

}  // namespace
