// bench_text: text on the phone's 1136 x 640, on the default CJK font.
//
//   text_frame/relayout      one engine frame after every one of 200 labels
//                            (40 characters each, Chinese and Latin mixed,
//                            with colour codes) got a new text: 200 times
//                            processing (wrapping), printing and the draw
//                            calls' rebuild; the rasteriser off;
//   text_frame/steady        the same frame with nothing changed;
//   glyphs/layout            the text layout's walk over the same 8,000
//                            characters (measuring every glyph and printing
//                            its quad, codes skipped), per character;
//   glyphs/freetype_advance  FreeType's own advance look-up (FT_Get_Advance
//                            with the load flags the font renders with) for
//                            the same characters at the same size.
// The frames are compared with the 33 ms budget of a 30 frames-a-second
// game, the glyph walk with FreeType's look-ups; the last lines are
// "ratio WHAT VALUE".
#include <cstdio>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <benchmark/benchmark.h>

#include "../common/Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "uikit/RegisterTypes.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextKit.h"
#include "uikit/text/UITextLayout.h"

using namespace engine;
using uikit::UILabel;
using uikit::UITextLayout;

namespace {

constexpr int kW = 1136, kH = 640;
constexpr double kBudgetNs = 1e9 / 30.0;
constexpr int kLabels = 200;
constexpr int kFontSize = 20;

// Chat lines of 40 characters: a coloured name, Chinese and Latin words.
std::string ChatLine(int i, int variant) {
    static const char* names[] = {"[ffcc00]李雷[-]", "[66ccff]Hanmeimei[-]", "[ff6666]王[-]"};
    static const char* words[] = {"今天", "一起", "打副本", "ok",     "吗",   "lv30", "组队", "go",
                                  "来了", "装备", "掉落",   "thanks", "世界", "boss", "刷新"};
    std::string s = names[(i + variant) % 3];
    s += ": ";
    uint32_t seed = uint32_t(i * 7919 + variant * 104729 + 17);
    while (Utf16Length(UITextLayout::StripSymbols(s)) < 40) {
        seed = seed * 1103515245u + 12345u;
        s += words[(seed >> 16) % 15];
        if ((seed >> 8) % 3 == 0) s += " ";
    }
    std::u16string u = Utf8ToUtf16(s);
    // Cut to 40 visible characters (the codes stay whole: they come first).
    std::u16string stripped = UITextLayout::StripSymbols(u);
    while (stripped.size() > 40) {
        u.pop_back();
        stripped.pop_back();
    }
    return Utf16ToUtf8(u);
}

struct ChatScreen {
    std::vector<Handle<UILabel>> labels;
    Handle<engine::Font> font;
    int variant = 0;
    int vertices = 0;

    bool Build() {
        Screen::SetResolution(kW, kH, true);
        Engine::UseDeterministic(1.0 / 30);
        Display::SetRasterEnabled(false);
        uikit::RegisterTypes();
        uikit::InstallTextServices();
        font = engine::Font::GetDefault();
        if (!font) return false;
        auto root = uikit::UITools::CreateUI(false);
        for (int i = 0; i < kLabels; ++i) {
            auto l = uikit::UITools::CreateWidget<UILabel>(root->gameObject());
            l->SetTrueTypeFont(font.get());
            l->SetFontSize(kFontSize);
            l->SetDimensions(260, 48);
            l->transform()->SetLocalPosition(Vector3(float(-420 + (i % 4) * 280), float(300 - (i / 4) * 12), 0));
            l->SetText(ChatLine(i, 0));
            labels.push_back(l);
        }
        // Every character of both texts in the font texture, so that the
        // frames measure layout, not first-time glyph rendering.
        for (int v = 0; v < 2; ++v)
            for (int i = 0; i < kLabels; ++i) font->RequestCharactersInTexture(ChatLine(i, v), kFontSize);
        Engine::Step(2);
        return true;
    }
    void Change() {
        variant ^= 1;
        for (int i = 0; i < kLabels; ++i) labels[size_t(i)]->SetText(ChatLine(i, variant));
    }
};

ChatScreen& Chat() {
    static ChatScreen c;
    return c;
}

void FrameRelayout(benchmark::State& state) {
    for (auto _ : state) {
        Chat().Change();
        Engine::Step();
    }
}

void FrameSteady(benchmark::State& state) {
    for (auto _ : state) Engine::Step();
}

// The 8,000 characters of the screen, one text each, without their codes
// for the FreeType side.
struct Glyphs {
    std::vector<std::u16string> texts;
    std::vector<char16_t> plain;
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    uikit::UIFastList<Vector3> verts;
    uikit::UIFastList<Vector2> uvs;
    uikit::UIFastList<Color32> cols;

    bool Build() {
        for (int i = 0; i < kLabels; ++i) {
            texts.push_back(Utf8ToUtf16(ChatLine(i, 0)));
            for (char16_t c : UITextLayout::StripSymbols(texts.back())) plain.push_back(c);
        }
        Handle<engine::Font> font = engine::Font::GetDefault();
        if (!font || FT_Init_FreeType(&lib) != 0) return false;
        if (FT_New_Face(lib, font->filePath().c_str(), font->faceIndex(), &face) != 0) return false;
        FT_Set_Pixel_Sizes(face, 0, kFontSize);
        for (const auto& t : texts) font->RequestCharactersInTexture(t, kFontSize);
        return true;
    }
    void UseFont() {
        UITextLayout::bitmapFont = nullptr;
        UITextLayout::dynamicFont = engine::Font::GetDefault().get();
        UITextLayout::fontSize = kFontSize;
        UITextLayout::fontScale = 1;
        UITextLayout::pixelDensity = 1;
        UITextLayout::regionWidth = 1000000;
        UITextLayout::encoding = true;
        UITextLayout::alignment = uikit::UITextAlignment::Left;
        UITextLayout::Refresh();
    }
};

Glyphs& G() {
    static Glyphs g;
    return g;
}

void GlyphsLayout(benchmark::State& state) {
    Glyphs& g = G();
    g.UseFont();
    for (auto _ : state) {
        for (const std::u16string& t : g.texts) {
            g.verts.Clear();
            g.uvs.Clear();
            g.cols.Clear();
            benchmark::DoNotOptimize(UITextLayout::CalculatePrintedSize(t));
            UITextLayout::Print(t, g.verts, &g.uvs, &g.cols);
        }
        benchmark::DoNotOptimize(g.verts.buffer.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(g.plain.size()));
}

void GlyphsFreeType(benchmark::State& state) {
    Glyphs& g = G();
    for (auto _ : state) {
        FT_Fixed sum = 0;
        for (char16_t c : g.plain) {
            FT_Fixed adv = 0;
            FT_Get_Advance(g.face, FT_Get_Char_Index(g.face, c), FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP, &adv);
            sum += adv;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(g.plain.size()));
}

using benchsupport::Recorder;

}  // namespace

int main(int argc, char** argv) {
    benchsupport::FixLayout(argv);
    // Fifteen rounds: a core of a shared host can slow for seconds at a
    // time, and five rounds' median followed where those spells fell.
    const int rounds = benchsupport::TakeRounds(argc, argv, 15);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Debug::SetEcho(false);
    if (!Chat().Build() || !G().Build()) {
        std::fprintf(stderr, "bench_text: no default font (scripts/setup.sh installs fonts-wqy-microhei)\n");
        return 1;
    }
    benchmark::RegisterBenchmark("text_frame/relayout", FrameRelayout)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("text_frame/steady", FrameSteady)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("glyphs/layout", GlyphsLayout)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("glyphs/freetype_advance", GlyphsFreeType)->Unit(benchmark::kMicrosecond);
    Recorder recorder;
    benchsupport::RunRounds(recorder, rounds);
    auto time = [&](const std::string& name) { return recorder.Time(name); };
    const double chars = double(G().plain.size());
    std::printf("screen: %d labels, %.0f characters, font %s\n", kLabels, chars,
                Chat().font ? Chat().font->fontNames()[0].c_str() : "-");
    for (const char* what : {"text_frame/relayout", "text_frame/steady"})
        if (double ns = time(what); ns > 0) std::printf("%s: %.2f ms of the 33.3 ms frame budget\n", what, ns / 1e6);
    const double layout = time("glyphs/layout"), ft = time("glyphs/freetype_advance");
    if (layout > 0 && ft > 0)
        std::printf("glyphs: layout %.1f ns a character, FreeType advance %.1f ns\n", layout / chars, ft / chars);
    if (double ns = time("text_frame/relayout"); ns > 0)
        std::printf("ratio text_frame_relayout_vs_budget %.3f\n", ns / kBudgetNs);
    if (double ns = time("text_frame/steady"); ns > 0)
        std::printf("ratio text_frame_steady_vs_budget %.3f\n", ns / kBudgetNs);
    if (double r = recorder.Ratio("glyphs/layout", "glyphs/freetype_advance"); r > 0)
        std::printf("ratio glyph_layout_vs_freetype_advance %.3f\n", r);
    Engine::Reset();
    benchmark::Shutdown();
    return 0;
}
