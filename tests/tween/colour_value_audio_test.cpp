// Colour and fade tweens, the camera fade overlay, value tweens, and audio
// and one-shot sound tweens.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/GUIElements.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tween/Errors.h"

namespace {

using namespace tween::test;
using engine::Color;
using engine::LogType;

// Runs colour, fade, camera overlay, value, audio and one-shot tweens on real engine components
// and compares what those components hold at chosen frames. Frames last 0.25 s here, so progress
// moves in exact quarters and many results can be compared without tolerance. A typical test
// builds an object, launches a tween, checks the state right after the call, steps part of the way
// or to the end, and checks again. Callback tests read the log shared by all receivers, so loops
// with several cases clear it and stop leftover tweens between passes.
class ColourValueAudio : public TweenTest {
protected:
    // The base set-up has to come first: it resets the engine to frames of 1/30 s, and the second
    // reset replaces that with 0.25 s. In the other order the short frames would win and every
    // step count in these tests would be wrong.
    void SetUp() override {
        TweenTest::SetUp();
        engine::test::Reset(0.25, 1);
    }
    // Twelve frames are 3 s, well beyond the longest duration of 1 s used with it, so the tween
    // has ended and not merely come close.
    static void Finish() { engine::test::Step(12); }

    // Gives the object one material per colour, with the main colour and "_TintColor" set alike,
    // so a test can tell which of the two a tween wrote. The returned reference is to a component
    // of the object and must not be used after the object is destroyed.
    static engine::Renderer& WithMaterials(const engine::Handle<engine::GameObject>& go, std::vector<Color> mains) {
        auto r = go->AddComponent<engine::MeshRenderer>();
        std::vector<engine::Handle<engine::Material>> mats;
        for (const Color& c : mains) {
            auto m = engine::Material::Create();
            m->SetColor(c);
            m->SetColor("_TintColor", c);
            mats.push_back(m);
        }
        r->SetSharedMaterials(mats);
        return *r;
    }
};

// With the default tolerance of 0 the comparison is exact, since EXPECT_NEAR then accepts no
// difference at all.
void ExpectColour(const Color& expected, const Color& actual, float tolerance = 0) {
    EXPECT_NEAR(expected.r, actual.r, tolerance);
    EXPECT_NEAR(expected.g, actual.g, tolerance);
    EXPECT_NEAR(expected.b, actual.b, tolerance);
    EXPECT_NEAR(expected.a, actual.a, tolerance);
}

// --- colour ---------------------------------------------------------------------

TEST_F(ColourValueAudio, OnlyTheFirstColourHolderTakesPart) {
    auto go = Make("g");
    auto gui = go->AddComponent<engine::GUITexture>();
    gui->SetColor(Color(0, 0, 0, 1));
    // The white material is the control: the object has two things that could be coloured, and
    // only the GUI texture may turn red.
    engine::Renderer& r = WithMaterials(go, {Color(1, 1, 1, 1)});
    TweenEngine::StartColour(go, TweenEngine::BuildArgs({"colour", Color(1, 0, 0, 1), "duration", 0.5f}));
    Finish();
    ExpectColour(Color(1, 0, 0, 1), gui->color());
    ExpectColour(Color(1, 1, 1, 1), r.sharedMaterial()->color());
}

TEST_F(ColourValueAudio, EveryMaterialOfARendererGoesToTheEndColour) {
    auto go = Make("g");
    engine::Renderer& r = WithMaterials(go, {Color(1, 0, 0, 1), Color(0, 1, 0, 1)});
    TweenEngine::StartColour(
        go, TweenEngine::BuildArgs({"colour", Color(0, 0, 1, 0.5f), "duration", 1.0f, "colourproperty", "_tintcolor"}));
    // The first of the three frames applies progress 0, the next ones 0.25 and 0.5. Halfway from
    // (1, 0, 0, 1) to (0, 0, 1, 0.5) is (0.5, 0, 0.5, 0.75), and each material is eased from its
    // own start colour.
    Step(3);  // applied progress 0.5, linear by default
    auto mats = r.materials();
    ExpectColour(Color(0.5f, 0, 0.5f, 0.75f), mats[0]->GetColor("_TintColor"));
    ExpectColour(Color(0, 0.5f, 0.5f, 0.75f), mats[1]->GetColor("_TintColor"));
    Finish();
    for (const auto& m : r.materials()) {
        ExpectColour(Color(0, 0, 1, 0.5f), m->GetColor("_TintColor"));
        EXPECT_NE(0.5f, m->color().a) << "the main colour is another property";
    }
}

TEST_F(ColourValueAudio, ColourFromSetsTheFirstMaterialAndReturns) {
    auto go = Make("g");
    engine::Renderer& r = WithMaterials(go, {Color(1, 0, 0, 1), Color(0, 1, 0, 1)});
    TweenEngine::StartColourFrom(go, TweenEngine::BuildArgs({"colour", Color(1, 1, 1, 1), "duration", 0.5f}));
    // The call writes only to the first material before any frame has run, so the second is still
    // green here and changes once the tween steps.
    ExpectColour(Color(1, 1, 1, 1), r.materials()[0]->color());
    ExpectColour(Color(0, 1, 0, 1), r.materials()[1]->color());
    Finish();
    // Every row ends on the colour the first material had at the call.
    ExpectColour(Color(1, 0, 0, 1), r.materials()[0]->color());
    ExpectColour(Color(1, 0, 0, 1), r.materials()[1]->color());
}

TEST_F(ColourValueAudio, ColourAndAlphaOptions) {
    struct Case {
        const char* what;
        // The pointer's type picks the overload that takes a table, so every entry point in the
        // list can be called the same way.
        void (*entry)(const tween::GameObjectRef&, ArgTablePtr);
        std::vector<Value> args;
        Color atCall;
        Color end;
    };
    const Color start(0.2f, 0.4f, 0.6f, 0.8f);
    // In the plain forms the light keeps its start colour until a frame runs, while the "from"
    // forms change it during the call. With "amount" 0.1 and "alpha" 0.3, the alpha jumps to 0.1
    // and ends at 0.3, not at the original 0.8. Channels given alone leave the rest as they were:
    // red 1 and blue 0 keep green at 0.4 and alpha at 0.8.
    const Case cases[] = {
        {"a channel is ignored beside the colour",
         &TweenEngine::StartColour,
         {"colour", Color(1, 1, 1, 1), "alphachannel", 0.0f},
         start,
         Color(1, 1, 1, 1)},
        {"the amount is the end alpha",
         &TweenEngine::StartColour,
         {"colour", Color(1, 1, 1, 1), "amount", 0.25f},
         start,
         Color(1, 1, 1, 0.25f)},
        {"channels alone",
         &TweenEngine::StartColour,
         {"redchannel", 1.0f, "bluechannel", 0.0f},
         start,
         Color(1, 0.4f, 0, 0.8f)},
        {"fade", &TweenEngine::StartFade, {"alpha", 0.0f}, start, Color(0.2f, 0.4f, 0.6f, 0)},
        {"from with amount and alpha",
         &TweenEngine::StartColourFrom,
         {"amount", 0.1f, "alpha", 0.3f},
         Color(0.2f, 0.4f, 0.6f, 0.1f),
         Color(0.2f, 0.4f, 0.6f, 0.3f)},
        {"fade from", &TweenEngine::StartFadeFrom, {"alpha", 0.0f}, Color(0.2f, 0.4f, 0.6f, 0), start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TweenEngine::StopAll();
        auto go = Make("g");
        auto light = go->AddComponent<engine::Light>();
        light->SetColor(start);
        // The case is const, so its options are copied before the duration common to all cases is
        // appended.
        std::vector<Value> args = c.args;
        args.insert(args.end(), {"duration", 0.5f});
        c.entry(go, TweenEngine::BuildArgs(std::span<const Value>(args)));
        ExpectColour(c.atCall, light->color());
        Finish();
        ExpectColour(c.end, light->color());
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(ColourValueAudio, ChildrenGetTheirOwnSilentTweensUnlessLeftOut) {
    for (bool leaveOut : {false, true}) {
        SCOPED_TRACE(leaveOut ? "withchildren false" : "withchildren absent");
        TweenEngine::StopAll();
        Log().clear();
        auto parent = Make("parent"), child = Make("child");
        child->transform()->SetParent(parent->transform());
        parent->AddComponent<Receiver>();
        // The child needs a receiver of its own. Without one, an "Ended" sent by the child's tween
        // would go unheard and the count of 1 below would prove nothing.
        child->AddComponent<Receiver>();
        auto pg = parent->AddComponent<engine::GUITexture>();
        auto cg = child->AddComponent<engine::GUITexture>();
        auto args = TweenEngine::BuildArgs({"alpha", 0.0f, "duration", 0.5f, "onend", "Ended"});
        // The key is added only in the second pass, so the first one tests the default for an
        // absent option and not an explicit true.
        if (leaveOut) args->Add("withchildren", false);
        TweenEngine::StartFade(parent, args);
        EXPECT_EQ(leaveOut ? 1 : 2, TweenEngine::CountAll());
        Finish();
        EXPECT_EQ(0.0f, pg->color().a);
        // The value 0.5 is the alpha a new GUI texture starts with, which shows that the child was
        // not touched.
        EXPECT_EQ(leaveOut ? 0.5f : 0.0f, cg->color().a);
        EXPECT_EQ(1, CountOf("Ended")) << "only the parent's tween reports";
        engine::Object::DestroyImmediate(parent);
    }
}

TEST_F(ColourValueAudio, AnObjectWithoutColourStillRunsItsTween) {
    auto go = Make("g");
    go->AddComponent<Receiver>();
    // There is nothing to colour, yet the tween must still run its time and send its end message,
    // so code waiting for that message is not left hanging.
    TweenEngine::StartColour(go,
                             TweenEngine::BuildArgs({"colour", Color(1, 0, 0, 1), "duration", 0.5f, "onend", "Ended"}));
    Finish();
    EXPECT_EQ(1, CountOf("Ended"));
}

TEST_F(ColourValueAudio, StepColourAndStepFade) {
    auto go = Make("g");
    auto gui = go->AddComponent<engine::GUITexture>();
    gui->SetColor(Color(0, 0, 0, 1));
    Step(1);
    // No frame runs between this call and the checks, so the change happens inside the call. One
    // call covers more than half of the way from 0 to 1 but does not arrive.
    TweenEngine::StepColour(go, Color(1, 1, 1, 1), 1.0f);
    EXPECT_GT(gui->color().r, 0.5f);
    EXPECT_LT(gui->color().r, 1.0f);
    TweenEngine::StepFade(go, 0.0f, 1.0f);
    EXPECT_LT(gui->color().a, 0.5f);
    // The alpha is required for a fade step, and a table without it throws instead of falling back
    // to a default.
    EXPECT_THROW(TweenEngine::StepFade(go, TweenEngine::BuildArgs({"duration", 1.0f})), tween::NullReferenceError);
}

// --- camera fade overlay -----------------------------------------------------------

TEST_F(ColourValueAudio, TheCameraFadeNeedsItsOverlay) {
    engine::test::LogCapture log;
    // Without an overlay both forms log an error and register nothing, which the count of 0
    // confirms.
    TweenEngine::StartCameraFade(1.0f, 0.5f);
    TweenEngine::StartCameraFadeFrom(TweenEngine::BuildArgs({"amount", 1.0f}));
    EXPECT_EQ(2, log.Count(LogType::Error, "fade overlay"));
    EXPECT_EQ(0, TweenEngine::CountAll());

    // An overlay made without a texture of its own gets a black one as large as the screen, so
    // this resolution is what the 64 and 48 below come from. The overlay starts with alpha 0 and
    // so is invisible until a fade raises it.
    engine::Screen::SetResolution(64, 48, false);
    auto overlay = TweenEngine::CreateFadeOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ("CameraFadeOverlay", overlay->name());
    ExpectExact(Vector3(0.5f, 0.5f, 999999.0f), overlay->transform()->position());
    auto gui = overlay->GetComponent<engine::GUITexture>();
    ExpectColour(Color(0.5f, 0.5f, 0.5f, 0), gui->color());
    auto texture = gui->texture().As<engine::Texture2D>();
    ASSERT_TRUE(texture);
    EXPECT_EQ(64, texture->width());
    EXPECT_EQ(48, texture->height());
    ExpectColour(Color(0, 0, 0, 1), texture->GetPixel(10, 10));

    EXPECT_FALSE(TweenEngine::CreateFadeOverlay(engine::Texture2D::Create(4, 4), 5)) << "one overlay at a time";
    // The depth is the z coordinate of the overlay's position. Only that changes, and x and y stay
    // at 0.5.
    TweenEngine::SetFadeOverlayDepth(10);
    ExpectExact(Vector3(0.5f, 0.5f, 10.0f), overlay->transform()->position());

    TweenEngine::StartCameraFade(1.0f, 0.5f);
    Finish();
    ExpectColour(Color(0.5f, 0.5f, 0.5f, 1), gui->color());
    // The alpha is 1 from the fade before, so this drops it to 0.25 during the call and eases it
    // back to 1.
    TweenEngine::StartCameraFadeFrom(0.25f, 0.5f);
    EXPECT_EQ(0.25f, gui->color().a);
    Finish();
    EXPECT_EQ(1.0f, gui->color().a);

    TweenEngine::DestroyFadeOverlay();
    // The frame lets the destruction take effect. After it the static handle tests false, and a
    // new overlay is accepted where a second one was refused before.
    Step(1);
    EXPECT_FALSE(TweenEngine::fadeOverlay);
    EXPECT_TRUE(TweenEngine::CreateFadeOverlay(engine::Texture2D::Create(4, 4)));
    TweenEngine::DestroyFadeOverlay();
    Step(1);
}

// --- value tweens ---------------------------------------------------------------------

TEST_F(ColourValueAudio, AFloatValueIsReportedOnEveryStepAndEndsExactly) {
    auto go = Make("g");
    go->AddComponent<Receiver>();
    // The ends are given as ints but arrive as floats, since the launch normalises numbers, and so
    // the log can be read with As<float>. Over 1 s, each 0.25 s frame adds 2.5.
    TweenEngine::StartValue(go, TweenEngine::BuildArgs({"from", 0, "to", 10, "duration", 1.0f, "onstep", "Stepped"}));
    Finish();
    std::vector<float> reported;
    for (const Heard& h : Log()) reported.push_back(h.param.As<float>());
    // The steps report the start and the quarters; the finish reports the
    // exact end.
    EXPECT_EQ((std::vector<float>{0, 2.5f, 5, 7.5f, 10}), reported);
}

TEST_F(ColourValueAudio, ValueTypesAndSpeeds) {
    struct Case {
        const char* what;
        Value from, to;
        float duration;
    };
    // The duration is distance divided by speed where the type has a distance: (3, 4) has length
    // 5, so 5 / 5 = 1 s, and 10 / 5 = 2 s. Rect and Color keep the default of 1 s. Equal ends give
    // 0 / 5 = 0 s, and even that tween must still report its end value.
    const Case cases[] = {
        {"Vector2 at speed 5", engine::Vector2(0, 0), engine::Vector2(3, 4), 1.0f},
        {"Vector3 at speed 5", Vector3(0, 0, 0), Vector3(0, 0, 10), 2.0f},
        {"Rect ignores the speed", engine::Rect(0, 0, 1, 1), engine::Rect(1, 1, 2, 2), 1.0f},
        {"Color ignores the speed", Color(0, 0, 0, 0), Color(1, 1, 1, 1), 1.0f},
        {"equal ends take no time", 3.0f, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TweenEngine::StopAll();
        Log().clear();
        auto go = Make("g");
        go->AddComponent<Receiver>();
        TweenEngine::StartValue(
            go, TweenEngine::BuildArgs({"from", c.from, "to", c.to, "speed", 5.0f, "onstep", "Stepped"}));
        // One frame runs before the duration is read. The component is still there afterwards,
        // even in the case of 0 s, as the size check requires.
        Step(1);
        auto tweens = Tweens(go);
        ASSERT_EQ(1u, tweens.size());
        EXPECT_EQ(c.duration, tweens[0]->durationSeconds);
        // Twelve more frames are 3 s, enough for the longest case of 2 s, so the last entry in the
        // log is the one from the finish.
        engine::test::Step(12);
        EXPECT_TRUE(tween::OptionValuesEqual(c.to, Log().back().param));
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(ColourValueAudio, ValueTweensNeedTheirOptionsAndAKnownType) {
    engine::test::LogCapture log;
    auto go = Make("g");
    // The first launch lacks "onstep", and the second has ends of type int64_t, which is not
    // converted to float and is no type a value tween knows. Each logs one error and registers
    // nothing.
    TweenEngine::StartValue(go, TweenEngine::BuildArgs({"from", 0.0f, "to", 1.0f}));
    TweenEngine::StartValue(go, TweenEngine::BuildArgs({"from", int64_t(0), "to", int64_t(1), "onstep", "Stepped"}));
    EXPECT_EQ(2, log.Count(LogType::Error));
    EXPECT_EQ(0, TweenEngine::CountAll());
}

// --- audio ---------------------------------------------------------------------------

TEST_F(ColourValueAudio, AudioTweensEaseVolumeAndPitch) {
    auto go = Make("g");
    auto source = go->AddComponent<engine::AudioSource>();
    source->SetVolume(1.0f);
    TweenEngine::StartAudio(go, 0.2f, 2.0f, 1.0f);
    // Three frames give progress 0.5: the volume goes from 1 to 0.2 and stands at 0.6, the pitch
    // goes from 1 to 2 and stands at 1.5. Halfway values get a small tolerance because 0.2 has no
    // exact float, but the end values must match exactly.
    Step(3);
    EXPECT_NEAR(0.6f, source->volume(), 1e-6f) << "linear unless told otherwise";
    EXPECT_NEAR(1.5f, source->pitch(), 1e-6f);
    Finish();
    EXPECT_EQ(0.2f, source->volume());
    EXPECT_EQ(2.0f, source->pitch());

    // Only the volume is given, so it jumps to 1 and returns to 0.2, while the pitch must stay at
    // the 2 that the earlier tween left.
    TweenEngine::StartAudioFrom(go, TweenEngine::BuildArgs({"volume", 1.0f, "duration", 0.5f}));
    EXPECT_EQ(1.0f, source->volume());
    Finish();
    EXPECT_EQ(0.2f, source->volume());
    EXPECT_EQ(2.0f, source->pitch());

    Step(1);
    TweenEngine::StepAudio(go, 1.0f, 1.0f, 1.0f);
    EXPECT_GT(source->volume(), 0.2f);
    EXPECT_LT(source->pitch(), 2.0f);
}

TEST_F(ColourValueAudio, AudioWithoutASource) {
    engine::test::LogCapture log;
    auto go = Make("g");
    // The three calls meet the missing source at different moments. The "from" form gives up at
    // the launch, and StepAudio has no tween to register. StartAudio does register one, which is
    // gone again within two frames. Each logs one error, which makes three.
    TweenEngine::StartAudioFrom(go, 0.5f, 1.0f, 1.0f);
    EXPECT_EQ(0, TweenEngine::CountAll());
    TweenEngine::StepAudio(go, 0.5f, 1.0f, 1.0f);
    TweenEngine::StartAudio(go, 0.5f, 1.0f, 1.0f);
    EXPECT_EQ(1, TweenEngine::CountAll());
    Step(2);
    EXPECT_EQ(0, TweenEngine::CountAll());
    EXPECT_EQ(3, log.Count(LogType::Error, "no audio source"));
}

TEST_F(ColourValueAudio, AOneShotLastsAsLongAsItsClipSounds) {
    auto clip = engine::AudioClip::Create("beep", 3000, 1, 1000);  // 3 seconds
    auto go = Make("g");
    // The clip has 3000 samples at 1000 per second, so it lasts 3 s, and pitch 2 plays it in 3 / 2
    // = 1.5 s. That is the duration expected once the sound has started.
    TweenEngine::StartSoundShot(go, TweenEngine::BuildArgs({"clip", clip, "delay", 1.0f, "pitch", 2.0f}));
    Step(4);  // the delay began at 0.25 s and ends at 1.25 s
    EXPECT_FALSE(go->GetComponent<engine::AudioSource>()) << "nothing before the delay";
    // The fifth frame is at 5 × 0.25 = 1.25 s, exactly when the delay ends, so the source must
    // appear in this very frame.
    Step(1);
    auto source = go->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source) << "a source is added";
    EXPECT_FALSE(source->playOnAwake());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(1.5f, Tweens(go)[0]->durationSeconds);
    EXPECT_EQ(clip, source->clip());

    // Another shot reuses the source and leaves its own clip on it.
    auto other = engine::AudioClip::Create("boop", 1000, 1, 1000);
    TweenEngine::StartSoundShot(go, other, 0.0f);
    Step(1);
    // The first shot's source is found and used again, not joined by a second one. Its pitch of 2
    // also stays, so settings made by one shot carry over to the next on the same object.
    EXPECT_EQ(1u, go->GetComponents<engine::AudioSource>().size());
    EXPECT_EQ(other, source->clip());
    EXPECT_EQ(2.0f, source->pitch());
}

}  // namespace
