// The kit's smaller components: the real-time clock, the panel spring and
// the animators, the engine sprite element and its frame animation, the
// texture quad, the atlas sprite frame animation and the tooltip box.
#include <cmath>

#include "UikitTestSupport.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Sprite.h"
#include "uikit/UIEngineSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UIRealClock.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/panel/UITextureQuad.h"
#include "uikit/panel/UITooltipBox.h"

using namespace uikit::test;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using uikit::UIEngineSprite;
using uikit::UIRealClock;
using uikit::UITextureQuad;
using uikit::UITools;

namespace {
class Components : public KitTest {};
}  // namespace

TEST_F(Components, RealClockIgnoresTimeScaleAndClampsStalls) {
    // Restarts the engine with frames of 1/30 s. The driver is kept because it can also push real
    // time ahead without running frames.
    engine::FixedStepDriver& driver = engine::test::Reset(1.0 / 30);
    engine::test::Step(3);
    const float now = engine::Time::realtimeSinceStartup();
    EXPECT_EQ(UIRealClock::GetTime(), now) << "the first read makes the clock at the current real time";
    EXPECT_EQ(UIRealClock::GetTime(), now);
    engine::Time::SetTimeScale(0);
    engine::test::Step(1);
    // Scaled time is stopped here, so a delta taken from it would be 0.
    EXPECT_NEAR(UIRealClock::GetDelta(), 1.0f / 30, 1e-5f) << "real time runs while the game is paused";
    driver.AdvanceRealtime(3);
    engine::test::Step(1);
    // The stall was 3 s, but the delta stops at 1, so one long hitch cannot throw animations far
    // ahead.
    EXPECT_EQ(UIRealClock::GetDelta(), 1.0f);
    engine::Time::SetTimeScale(1);
    // Only the clock's object goes, not the engine's real time. The new clock therefore reads more
    // than 3 s, as the stall above is still part of it.
    engine::Object::DestroyImmediate(UIRealClock::Instance().gameObject());
    EXPECT_GT(UIRealClock::GetTime(), 3.0f) << "a destroyed clock is made again";
}

TEST_F(Components, PanelSpringArrivesExactlyAndShiftsTheClip) {
    auto root = MakeRoot();
    auto go = UITools::AddChild(root->gameObject());
    auto panel = go->AddComponent<uikit::UIRenderPanel>();
    // Clipping is on because the test also follows the clip window, which the spring has to move
    // against the panel.
    panel->SetClipping(uikit::PanelClipping::SoftEdge);
    int finished = 0;
    uikit::UIPanelSpring* seen = nullptr;
    uikit::UIPanelSpring* sp = uikit::UIPanelSpring::Begin(go.get(), Vector3(200, 0, 0), 10);
    sp->onFinished.Add([&] {
        ++finished;
        // current() is meaningful during the callback, so it is stored here for the checks after
        // the loop, where it must be null again.
        seen = uikit::UIPanelSpring::current();
    });
    int frames = 0;
    // The limit of 2000 frames turns a spring that does not settle into failed checks instead of a
    // test that hangs.
    while (sp->enabled() && frames < 2000) {
        engine::test::Step(1);
        ++frames;
    }
    // 200 * 0.005 = 1, and 1 squared is still 1. The threshold is worked out from the distance at
    // the start of the move, not set by the caller.
    EXPECT_FLOAT_EQ(sp->threshold, 1.0f) << "0.5 % of 200 units, squared";
    EXPECT_EQ(go->transform()->localPosition(), Vector3(200, 0, 0));
    EXPECT_EQ(go->transform()->localPosition().x, 200.0f) << "snapped exactly";
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(seen, sp);
    EXPECT_EQ(uikit::UIPanelSpring::current(), nullptr);
    // The panel moved by +200 and its offset by -200. The sum is 0, so the visible window keeps
    // its place while the content slides.
    EXPECT_NEAR(panel->GetClipOffset().x, -200.0f, 1e-3f) << "the clip window stayed put";

    // Begin again reuses the spring and forgets the old callback; a spring
    // started at its target finishes on its first step.
    EXPECT_EQ(uikit::UIPanelSpring::Begin(go.get(), Vector3(200, 0, 0), 10), sp);
    EXPECT_TRUE(sp->onFinished.empty());
    engine::test::Step(1);
    EXPECT_FALSE(sp->enabled());
}

TEST_F(Components, AnimatorsCopyTheirFieldAfterTheFrame) {
    auto root = MakeRoot();
    auto panelGo = UITools::AddChild(root->gameObject());
    auto panel = panelGo->AddComponent<uikit::UIRenderPanel>();
    auto fade = panelGo->AddComponent<uikit::UIAlphaAnimator>();
    fade->alpha = 0.25f;
    engine::test::Step(1);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 0.25f) << "a panel alone is faded";
    auto element = UITools::CreateWidget<uikit::UIElement>(root->gameObject());
    auto tint = element->gameObject()->AddComponent<uikit::UIColorAnimator>();
    tint->color = engine::Color(1, 0, 0, 1);
    engine::test::Step(1);
    EXPECT_EQ(element->color, engine::Color(1, 0, 0, 1));
    // These objects have neither a panel nor an element for the animators to write to. The test
    // passes by getting through the step that follows.
    auto nothing = GameObject::Create("bare")->AddComponent<uikit::UIAlphaAnimator>();
    auto noColour = GameObject::Create("bare2")->AddComponent<uikit::UIColorAnimator>();
    engine::test::Step(1);  // neither stops the frame
    SUCCEED();
}

TEST_F(Components, EngineSpriteGeometry) {
    auto tex = engine::Texture2D::Create(256, 128);
    auto odd = engine::Sprite::Create(tex, engine::Rect(0, 0, 33, 20));
    auto even = engine::Sprite::Create(tex, engine::Rect(64, 0, 64, 32));
    auto e = GameObject::Create("e")->AddComponent<UIEngineSprite>();
    e->SetSprite(odd.get());
    e->MakePixelPerfect();
    // An odd size is rounded up to the next even one, 33 to 34, while 20 stays as it is.
    EXPECT_EQ(e->width, 34);
    EXPECT_EQ(e->height, 20);
    Vector4 d = e->GetDrawingDimensions();
    EXPECT_FLOAT_EQ(d.x, -17);
    // The sprite is 33 pixels wide but drawn 34 wide, so one of its pixels measures 34 / 33. That
    // much is taken off the right edge, leaving about 15.97, while the left edge stays at -17.
    EXPECT_FLOAT_EQ(d.z, 17 - 34.0f / 33);
    EXPECT_FLOAT_EQ(d.w, 10) << "an even height keeps its edge";

    e->SetSprite(even.get());
    e->pivot = uikit::UIElementPivot::BottomLeft;
    e->SetDimensions(64, 32);
    EXPECT_EQ(e->GetDrawingDimensions(), Vector4(0, 0, 64, 32));
    // The region is given as left, bottom, right and top shares of the element, so 64 wide becomes
    // 32.
    e->SetDrawRegion(Vector4(0, 0, 0.5f, 1));
    EXPECT_EQ(e->GetDrawingDimensions(), Vector4(0, 0, 32, 32));
    engine::Rect uv = e->GetUVRect();
    // The sprite covers x 64 to 128 of a 256 wide texture, hence 0.25 to 0.5, and y 0 to 32 of
    // 128. The draw region narrows the quad, not the texture coordinates.
    EXPECT_FLOAT_EQ(uv.xMin(), 0.25f);
    EXPECT_FLOAT_EQ(uv.xMax(), 0.5f);
    EXPECT_FLOAT_EQ(uv.yMin(), 0);
    EXPECT_FLOAT_EQ(uv.yMax(), 0.25f);

    // The premultiplied shader of a material decides the colour.
    e->color = engine::Color(1, 1, 1, 1);
    e->finalAlpha = 0.5f;
    uikit::UIFastList<Vector3> v;
    uikit::UIFastList<Vector2> u;
    uikit::UIFastList<engine::Color32> c;
    e->OnFill(v, u, c);
    // Alpha is 1 * 0.5 * 255 = 127.5, cut to 127. The colour channels stay full, as this shader is
    // not premultiplied.
    EXPECT_EQ(c.buffer[0], engine::Color32(255, 255, 255, 127));
    auto pma = engine::Material::Create(engine::Shader::Find("UI/Premultiplied Colored"));
    e->SetMaterial(pma.get());
    // Just the colours are cleared, so that entry 0 belongs to the second fill. The vertices and
    // coordinates pile up, but nothing reads them.
    c.Clear();
    e->OnFill(v, u, c);
    // With a premultiplied shader the colour channels carry the alpha too, so all four come to
    // 127.
    EXPECT_EQ(c.buffer[0], engine::Color32(127, 127, 127, 127));
    // The flag is reset by hand so that it can show whether the next setter marks the element.
    e->changed = false;
    e->SetShader(engine::Shader::Find("UI/Colored").get());
    EXPECT_FALSE(e->changed) << "with a material the shader setter only stores";
    EXPECT_TRUE(e->IsPremultipliedAlpha());
}

TEST_F(Components, EngineSpriteKeepsItsPanelForTheSameSprite) {
    auto tex = engine::Texture2D::Create(8, 8);
    auto sprite = engine::Sprite::Create(tex, engine::Rect(0, 0, 8, 8));
    auto root = MakeRoot();
    auto e = UITools::CreateWidget<UIEngineSprite>(root->gameObject());
    e->SetSprite(sprite.get());
    engine::test::Step(1);
    ASSERT_TRUE(e->panel);
    // Setting the sprite it already has must not take the element off its panel, which would cost
    // a rebuild of the draw call.
    e->SetSprite(sprite.get());
    EXPECT_TRUE(e->panel);
    EXPECT_EQ(root->drawCalls.size, 1);
}

TEST_F(Components, EngineSpriteAnimationLoopsBothWays) {
    engine::test::Reset(0.02);
    auto tex = engine::Texture2D::Create(8, 8);
    std::vector<Handle<engine::Sprite>> frames;
    // The sprites differ by one pixel of position, which is enough here: the test compares their
    // identity, not their look.
    for (int i = 0; i < 3; ++i) frames.push_back(engine::Sprite::Create(tex, engine::Rect(float(i), 0, 1, 1)));
    auto go = GameObject::Create("anim");
    auto e = go->AddComponent<UIEngineSprite>();
    auto anim = go->AddComponent<uikit::UIEngineSpriteAnimation>();
    anim->frames = frames;
    std::vector<int> seen, when;
    for (int f = 0; f < 40; ++f) {
        engine::test::Step(1);
        // Records changes only. The first entry is made when the index leaves 0, later ones when
        // it differs from the last entry.
        if (seen.empty() ? anim->frameIndex != 0 : anim->frameIndex != seen.back()) {
            seen.push_back(anim->frameIndex);
            when.push_back(f);
        }
    }
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 4), (std::vector<int>{1, 2, 0, 1}));
    // A frame lasts 1 / 20 = 0.05 s. Two engine frames give 0.04 s, which is too little, and the
    // third gives 0.06 s. The gap is measured between later changes, so the start-up does not
    // count.
    EXPECT_EQ(when[2] - when[1], 3) << "20 frames a second on 0.02 s frames: every third frame";
    EXPECT_EQ(e->GetSprite(), frames[size_t(anim->frameIndex)].get()) << "the element switched at its update";

    // This object has no sprite element; the index advances all the same.
    auto back = GameObject::Create("back")->AddComponent<uikit::UIEngineSpriteAnimation>();
    back->frames = frames;
    // A negative rate runs the list backwards, with its size setting the pace. Stepping back from
    // 0 has to wrap to index 2 and not go below zero.
    back->framerate = -10;
    int steps = 0;
    while (back->frameIndex == 0 && steps < 5) {
        engine::test::Step(1);
        ++steps;
    }
    EXPECT_EQ(back->frameIndex, 2) << "backwards from frame 0 to the last";

    auto scaled = GameObject::Create("scaled")->AddComponent<uikit::UIEngineSpriteAnimation>();
    scaled->frames = frames;
    // The first animation keeps the default, which ignores the time scale, so both kinds run side
    // by side once time is stopped.
    scaled->ignoreTimeScale = false;
    engine::Time::SetTimeScale(0);
    int changes = 0;
    for (int f = 0; f < 10; ++f) {
        const int before = anim->frameIndex;
        engine::test::Step(1);
        changes += anim->frameIndex != before;
    }
    EXPECT_EQ(scaled->frameIndex, 0) << "stopped with the game's time";
    // Ten engine frames hold three whole intervals of three frames each.
    EXPECT_EQ(changes, 3) << "real time keeps the other running";
    engine::Time::SetTimeScale(1);
}

TEST_F(Components, TextureQuadGeometry) {
    auto tex = engine::Texture2D::Create(64, 64);
    auto q = GameObject::Create("q")->AddComponent<UITextureQuad>();
    q->SetMainTexture(tex.get());
    q->SetDimensions(64, 64);
    EXPECT_EQ(q->GetDrawingDimensions(), Vector4(-32, -32, 32, 32));
    auto odd = engine::Texture2D::Create(65, 33);
    q->SetMainTexture(odd.get());
    q->pivot = uikit::UIElementPivot::TopLeft;
    q->SetDimensions(65, 33);
    // One texture pixel is trimmed from the right and from the top when the size is odd: 65
    // becomes 64, and the top edge drops from 0 to -1. The left and bottom edges keep their place.
    EXPECT_EQ(q->GetDrawingDimensions(), Vector4(0, -33, 64, -1));
    q->MakePixelPerfect();
    EXPECT_EQ(q->width, 66);
    EXPECT_EQ(q->height, 34);
    q->SetDrawRegion(Vector4(0, 0, 0.5f, 1));
    Vector4 d = q->GetDrawingDimensions();
    EXPECT_FLOAT_EQ(d.x, 0);
    // At 66 wide a pixel of the 65 wide texture measures 66 / 65, about 1.015. The trimmed width
    // is 64.985, and the draw region keeps half of it, about 32.49.
    EXPECT_FLOAT_EQ(d.z, (66 - 66.0f / 65) * 0.5f) << "half the width, keeping the left edge";
    q->SetUVRect(engine::Rect(0.5f, 0, 0.5f, 1));
    uikit::UIFastList<Vector3> v;
    uikit::UIFastList<Vector2> u;
    uikit::UIFastList<engine::Color32> c;
    q->OnFill(v, u, c);
    ASSERT_EQ(u.size, 4);
    // Entry 0 is the lower left corner and entry 2 the opposite one. The rectangle starts at 0.5
    // and is 0.5 wide, so u runs from 0.5 to 1.
    EXPECT_EQ(u.buffer[0], Vector2(0.5f, 0));
    EXPECT_EQ(u.buffer[2], Vector2(1, 1));

    q->changed = false;
    q->SetMainTexture(odd.get());
    q->SetUVRect(engine::Rect(0.5f, 0, 0.5f, 1));
    EXPECT_FALSE(q->changed) << "equal values change nothing";
    auto m = engine::Material::Create();
    q->SetMaterial(m.get());
    q->changed = false;
    // While a material is set, the shader setter neither marks the quad as changed nor alters the
    // premultiplied answer.
    q->SetShader(engine::Shader::Find("UI/Premultiplied Colored").get());
    EXPECT_FALSE(q->changed);
    EXPECT_FALSE(q->GetPremultipliedAlpha()) << "the material's shader decides";
}

TEST_F(Components, SpriteFrameAnimation) {
    engine::FixedStepDriver& driver = engine::test::Reset(0.025);
    // btn_2 stands before btn_1 on purpose: the list of names taken by prefix must come out
    // sorted, whatever the order in the atlas.
    auto atlas = MakeAtlas(16, 16,
                           {{"btn_2", 0, 0, 4, 4},
                            {"btn_1", 4, 0, 4, 4},
                            {"icon", 8, 0, 4, 4},
                            {"run_a", 0, 4, 4, 4},
                            {"run_b", 4, 4, 4, 4},
                            {"run_c", 8, 4, 4, 4}});
    auto root = MakeRoot();
    auto s = UITools::AddSprite(root->gameObject(), atlas.get(), "btn_2");
    auto anim = s->gameObject()->AddComponent<uikit::UISpriteFrameAnimation>();
    anim->namePrefix = "btn_";
    engine::test::Step(1);
    EXPECT_EQ(anim->spriteNames, (std::vector<std::string>{"btn_1", "btn_2"}));
    // At 30 frames a second on 0.025 s frames: once more than 1/30 s piled up.
    int first = -1;
    for (int f = 0; f < 5 && first < 0; ++f) {
        engine::test::Step(1);
        if (anim->frameIndex != 0) first = f;
    }
    // f counts from 0, so at least two steps are needed: 0.025 s is less than 1 / 30 s, 0.05 s is
    // more.
    EXPECT_GE(first, 1) << "0.025 s is not yet a frame";

    // A stall advances one frame only and keeps the rest of the time.
    anim->framesPerSecond = 10;
    anim->SetNamePrefix("run_");
    anim->Restart();
    // Very short frames keep the ordinary steps from adding much to the stall measured below.
    driver.SetDelta(0.001);
    engine::test::Step(1);  // the clock's delta is the last frame's
    // Cleared after the step that used up the last long delta, so that the sum below starts from a
    // known 0.
    anim->elapsed = 0;
    driver.AdvanceRealtime(0.55);
    engine::test::Step(2);  // the stall reaches the animation one frame later
    EXPECT_EQ(anim->frameIndex, 1);
    // The stall and two frames give 0.55 + 0.001 + 0.001 = 0.552 s, and one frame at 10 a second
    // takes 0.1 of it. The 0.452 s left over is spent one frame per step in the steps that follow.
    EXPECT_NEAR(anim->elapsed, 0.452f, 1e-3f);
    EXPECT_EQ(s->GetSpriteName(), "run_b");
    anim->SetLoop(false);
    engine::test::Step(10);
    // One frame per engine frame while more than 0.1 s is left: run_c, then
    // the end of a non-looping run, keeping its last frame.
    EXPECT_FALSE(anim->IsPlaying());
    // Running past the last frame wraps the index to 0 before the animation stops, but the sprite
    // is not switched, so index and picture differ from here on.
    EXPECT_EQ(anim->frameIndex, 0);
    EXPECT_EQ(s->GetSpriteName(), "run_c");

    auto single = UITools::AddSprite(root->gameObject(), atlas.get(), "icon");
    auto one = single->gameObject()->AddComponent<uikit::UISpriteFrameAnimation>();
    // One name matches this prefix. There is nothing to advance to, so even frames of 0.2 s leave
    // the index at 0.
    one->namePrefix = "icon";
    driver.SetDelta(0.2);
    engine::test::Step(5);
    EXPECT_EQ(single->GetSpriteName(), "icon");
    EXPECT_EQ(one->frameIndex, 0);
}

TEST_F(Components, LegacySlicedSpriteInitialisesSliced) {
    auto s = GameObject::Create("s")->AddComponent<uikit::UILegacySlicedSprite>();
    // The old flag must be translated when the sprite initialises: an unfilled centre becomes the
    // Hidden mode. OnInit is called directly, so no frame is needed.
    s->legacyFillCenter = false;
    s->OnInit();
    EXPECT_EQ(s->GetSpriteType(), uikit::UISpriteType::Sliced);
    EXPECT_EQ(s->centerType, uikit::UISegmentMode::Hidden);
}

TEST_F(Components, TooltipFadesScalesAndSizesItsBackground) {
    engine::test::Reset(0.05);
    auto atlas = MakeAtlas(16, 16, {{"bg", 0, 0, 12, 12, 4, 4, 4, 4}});
    auto root = MakeRoot();
    auto boxGo = UITools::AddChild(root->gameObject());
    auto label = UITools::CreateWidget<uikit::UIElement>(boxGo.get());
    // The label's offset from the box's corner doubles as the margin of the background on each
    // side.
    label->transform()->SetLocalPosition(Vector3(5, -5, 0));
    auto bg = UITools::AddSprite(boxGo.get(), atlas.get(), "bg");
    auto box = boxGo->AddComponent<uikit::UITooltipBox>();
    box->text = label;
    box->background = bg;
    std::string shown;
    uikit::test::FakeText text;
    text.setLabelText = [&](uikit::UIElement&, const std::string& t) { shown = t; };
    text.labelPrintedSize = [](uikit::UIElement&) { return Vector2(100, 20); };
    // Puts the fake in place of the text service. It is declared after text, so it is destroyed
    // first and the slot does not outlive the object it points to.
    engine::ScopedService<uikit::IUIText> textSlot(&text);
    engine::test::Step(2);
    EXPECT_EQ(uikit::UITooltipBox::current(), box.get());

    engine::InputEvent move;
    move.position = Vector2(1130, 300);
    engine::InputEvents::Push(move);
    uikit::UITooltipBox::ShowText("hello");
    EXPECT_TRUE(uikit::UITooltipBox::IsVisible());
    EXPECT_EQ(shown, "hello");
    // Text size plus the margin on both sides: 100 + 2 * 5 = 110, and 20 + 2 * 5 = 30.
    EXPECT_EQ(bg->width, 110);
    EXPECT_EQ(bg->height, 30);
    // At the right edge the box moves left so that it stays on the screen.
    const Vector3 rest = box->position;
    // The right edge of the screen lies at 568 in the box's coordinates, so a box 110 wide has to
    // start at 458.
    EXPECT_EQ(rest.x, 568 - 110) << rest.ToString();

    std::vector<float> alphas;
    for (int i = 0; i < 4; ++i) {
        engine::test::Step(1);
        // Steps in which the fade has not begun are left out, so the values below do not depend on
        // the frame it starts in.
        if (box->currentAlpha > 0) alphas.push_back(box->currentAlpha);
    }
    ASSERT_GE(alphas.size(), 2u);
    // Each step covers half of what is left to 1: from 0 to 0.5, then to 0.75.
    EXPECT_NEAR(alphas[0], 0.5f, 1e-4f);
    EXPECT_NEAR(alphas[1], 0.75f, 1e-4f);
    EXPECT_NEAR(bg->color.a, alphas.back() * alphas.back(), 1e-4f) << "the elements get the square";
    // The scale falls from 1.5 to 1 as the alpha rises: at 0.75 it is 1.5 - 0.375 = 1.125.
    EXPECT_NEAR(box->transform()->localScale().x, 1.5f - 0.5f * alphas.back(), 1e-4f);

    uikit::UITooltipBox::ShowText("");
    EXPECT_FALSE(uikit::UITooltipBox::IsVisible()) << "hidden at once, fading out";
    // Both values are set by hand to skip most of the fade. A remainder this small must snap to
    // exactly 0 within one step.
    box->currentAlpha = 0.001f;
    box->targetAlpha = 0;
    engine::test::Step(1);
    EXPECT_EQ(box->currentAlpha, 0.0f);
    EXPECT_NEAR(box->transform()->localScale().x, 1.5f, 1e-6f);
    // At scale 1.5 the box is 55 wider and 15 taller. It shifts by half of each, 27.5 to the left
    // and 7.5 up, so that it grows around its centre although its origin is the upper left corner.
    EXPECT_NEAR(box->transform()->localPosition().x, rest.x - 110 * 0.25f, 1e-3f);
    EXPECT_NEAR(box->transform()->localPosition().y, rest.y + 30 * 0.25f, 1e-3f);
}
