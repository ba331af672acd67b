// Labels: setters and processing (the four overflow methods, shrinking,
// natural and pixel-perfect sizes), the text engine's settings, geometry
// with pivots and effects, hit testing on characters, words and links, and
// the dynamic-font bookkeeping with the rebuilt-texture callback.
#include "UikitTestSupport.h"
#include "engine/input/InputEvents.h"
#include "engine/scene/Physics.h"

using namespace uikit::test;
using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using uikit::UILabel;
using uikit::UITextLayout;
using uikit::UITools;
using Overflow = uikit::UILabel::Overflow;

namespace {

class Labels : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        panel = uikit::test::MakeRoot();
        font = MakeBitmapFont();
    }
    // The text comes last because its setter processes at once and needs the font and sizes in
    // place. Pivot 0 is the top left corner: text then runs right from x = 0 and down into
    // negative y.
    Handle<UILabel> Label(const std::string& text, int w = 200, int h = 40, int pivot = 0) {
        Handle<UILabel> l = UITools::CreateWidget<UILabel>(panel->gameObject());
        l->SetRawPivot(pivot);
        l->SetDimensions(w, h);
        l->SetBitmapFont(font.get());
        l->SetFontSize(16);
        l->SetText(text);
        return l;
    }
    // Calls the fill directly, without a frame. The lists are emptied first so that the counts
    // belong to this one fill; a drawn character adds four entries to each.
    void Fill(UILabel& l) {
        verts.Clear();
        uvs.Clear();
        cols.Clear();
        l.OnFill(verts, uvs, cols);
    }
    Handle<uikit::UIRenderPanel> panel;
    Handle<uikit::UIFont> font;
    uikit::UIFastList<Vector3> verts;
    uikit::UIFastList<Vector2> uvs;
    uikit::UIFastList<Color32> cols;
};

}  // namespace

TEST_F(Labels, SettersCompareFirstAndClampTheirValues) {
    auto l = Label("abc");
    EXPECT_FALSE(l->GetShouldBeProcessed()) << "the text setter processes at once";
    EXPECT_EQ(U8(l->GetProcessedText()), "abc");
    l->SetFontSize(300);
    EXPECT_EQ(l->GetFontSize(), 256);
    l->SetFontSize(-5);
    EXPECT_EQ(l->GetFontSize(), 0);
    l->SetMaxLineCount(-3);
    EXPECT_EQ(l->GetMaxLineCount(), 0);
    l->SetMaxLineCount(3);
    // A line count of 1 means single line and 0 means no limit. Switching multi-line on therefore
    // leaves 3 alone, while 1 goes to 0.
    l->SetMultiLine(true);
    EXPECT_EQ(l->GetMaxLineCount(), 3) << "already multi-line: nothing changes";
    l->SetMultiLine(false);
    EXPECT_EQ(l->GetMaxLineCount(), 1);
    l->SetMultiLine(true);
    EXPECT_EQ(l->GetMaxLineCount(), 0);
    // Reading the printed size processes what is pending and clears the flag, so the next check
    // sees the effect of the colour alone. The later checks of the flag are prepared the same way.
    l->GetPrintedSize();
    l->SetEffectColor(Color::red);
    EXPECT_FALSE(l->GetShouldBeProcessed()) << "no effect, no reprocessing";
    l->SetEffectStyle(UILabel::Effect::Shadow);
    l->GetPrintedSize();
    l->SetEffectColor(Color::blue);
    EXPECT_TRUE(l->GetShouldBeProcessed());
    l->SetShrinkToFit(false);
    EXPECT_EQ(l->GetOverflowMethod(), Overflow::ClampContent) << "the older setter only turns shrinking on";
    l->SetShrinkToFit(true);
    EXPECT_EQ(l->GetOverflowMethod(), Overflow::ShrinkContent);

    // The same material again marks nothing.
    engine::Handle<engine::Material> material = engine::Material::Create();
    l->SetMaterial(material.get());
    EXPECT_TRUE(l->GetShouldBeProcessed());
    l->GetPrintedSize();
    l->SetMaterial(material.get());
    EXPECT_FALSE(l->GetShouldBeProcessed()) << "the material it has";
    l->SetMaterial(static_cast<engine::Material*>(nullptr));

    // A text set again changes nothing, not even the collider.
    auto box = l->gameObject()->AddComponent<engine::BoxCollider>();
    l->autoResizeBoxCollider = true;
    // This size serves as a mark: as long as it is there, the collider has not been refitted.
    box->SetSize(Vector3(1, 1, 1));
    l->SetText("abc");
    EXPECT_EQ(box->size(), Vector3(1, 1, 1));
    l->SetText("abcd");
    EXPECT_NE(box->size(), Vector3(1, 1, 1)) << "a new text refits it";
}

TEST_F(Labels, FontSizeZeroPrintsNothing) {
    auto l = Label("abc");
    l->SetFontSize(0);
    l->SetBitmapFont(nullptr);
    l->SetTrueTypeFont(engine::Font::GetDefault().get());
    EXPECT_EQ(l->GetProcessedText(), u"");
    Fill(*l);
    EXPECT_EQ(verts.size, 0);
}

TEST_F(Labels, ShrinkingTriesEverySecondSize) {
    font->bitmapData->SetSize(20);
    auto l = Label("", 75, 100);
    l->SetFontSize(20);
    l->SetOverflowMethod(Overflow::ShrinkContent);
    l->SetText("aaaaaaaaaa");  // 10 x 10 units at size 20: needs size 15 in 75
    l->GetProcessedText();
    // Ten characters need 100, 90 and 80 units at sizes 20, 18 and 16, and 70 at 14, the first to
    // fit in 75. Size 15 would fit exactly but is not tried, because the steps are of two.
    EXPECT_FLOAT_EQ(l->scale, 14.0f / 20.0f) << "20, 18, 16, 14";
    EXPECT_EQ(l->printedSize, 20) << "without crisp text the glyphs are scaled, the size stays";
    EXPECT_EQ(U8(l->GetProcessedText()), "aaaaaaaaaa");
    EXPECT_FLOAT_EQ(l->GetPrintedSize().x, 70);

    // Nothing fits even at 2: the last wrap stays, the size is not updated.
    const Vector2 before = l->GetPrintedSize();
    // At size 2 a character is still 1 unit wide, so ten of them need 10 units and cannot fit in
    // 4.
    l->SetDimensions(4, 100);
    l->GetProcessedText();
    EXPECT_EQ(l->GetPrintedSize(), before);
}

TEST_F(Labels, ResizeFreelyAndResizeHeightFollowTheText) {
    // A narrower b makes the width odd: 3 x 10 + 7 = 37. The height is 16 + 5 = 21, as the spacing
    // is counted for a single line too.
    font->bitmapData->GetGlyph('b')->advance = 7;
    auto l = Label("", 100, 10);
    l->SetSpacingY(5);
    l->SetOverflowMethod(Overflow::ResizeFreely);
    l->SetText("aaab");  // 37 x 21
    l->GetProcessedText();
    EXPECT_EQ(l->GetPrintedSize(), Vector2(37, 21));
    EXPECT_EQ(l->GetWidth(), 38) << "odd sizes grow by one";
    EXPECT_EQ(l->GetHeight(), 22);
    // No anchor is set here. The label counts as anchored where its text decides the size:
    // horizontally with ResizeFreely, and with ResizeHeight vertically but not horizontally.
    EXPECT_TRUE(l->IsAnchoredHorizontally()) << "the text drives both sides";
    auto h = Label("", 100, 10);
    h->SetSpacingY(5);
    h->SetOverflowMethod(Overflow::ResizeHeight);
    h->SetText("aaab");
    h->GetProcessedText();
    EXPECT_EQ(h->GetWidth(), 100);
    EXPECT_EQ(h->GetHeight(), 22);
    EXPECT_FALSE(h->IsAnchoredHorizontally());
    EXPECT_TRUE(h->IsAnchoredVertically());
}

TEST_F(Labels, SettingsReachTheTextEngine) {
    // A bitmap font of default size 32 drawn at 16: scale 0.5, printed 32.
    font->bitmapData->SetSize(32);
    auto l = Label("abc");
    l->SetSpacingX(3);
    l->GetProcessedText();
    // The text engine keeps its settings in static fields shared by the labels, so a label has to
    // write its own right before they are used.
    l->ApplyTextSettings();
    EXPECT_EQ(l->printedSize, 32);
    EXPECT_FLOAT_EQ(UITextLayout::fontScale, 0.5f);
    EXPECT_EQ(UITextLayout::fontSize, 32);
    EXPECT_FLOAT_EQ(UITextLayout::finalSpacingX, 1.5f);
    EXPECT_EQ(UITextLayout::bitmapFont, font.get());
    EXPECT_TRUE(UITextLayout::encoding);
    struct Case {
        int pivot, alignment;
    };
    // With no alignment of its own the label takes it from the pivot's column, the pivot modulo 3:
    // 0 is left, 1 centre, 2 right. Pivot 5 gives 2, so right.
    const Case cases[] = {{0, uikit::UITextAlignment::Left},   {3, uikit::UITextAlignment::Left},
                          {4, uikit::UITextAlignment::Center}, {1, uikit::UITextAlignment::Center},
                          {5, uikit::UITextAlignment::Right},  {8, uikit::UITextAlignment::Right}};
    for (const Case& c : cases) {
        l->SetRawPivot(c.pivot);
        l->ApplyTextSettings();
        EXPECT_EQ(UITextLayout::alignment, c.alignment) << "pivot " << c.pivot;
    }
    l->SetAlignment(uikit::UITextAlignment::Justified);
    l->ApplyTextSettings();
    EXPECT_EQ(UITextLayout::alignment, uikit::UITextAlignment::Justified) << "an explicit alignment wins";

    // A replacement font is followed to its end.
    auto other = MakeBitmapFont("other");
    font->SetReplacement(other.get());
    l->ApplyTextSettings();
    EXPECT_EQ(UITextLayout::bitmapFont, other.get());
}

TEST_F(Labels, ChangingTheSizeReprocesses) {
    auto l = Label("aaaa aaaa", 200, 40);
    EXPECT_EQ(U8(l->GetProcessedText()), "aaaa aaaa");
    l->width = 60;  // no setter: only the size comparison notices
    EXPECT_EQ(U8(l->GetProcessedText()), "aaaa\naaaa");
}

TEST_F(Labels, PixelPerfectGrowsButNeverShrinks) {
    font->bitmapData->GetGlyph('b')->advance = 7;
    auto small = Label("aaaaab", 10, 10);  // prints 57 x 16
    // The text is 5 x 10 + 7 = 57 wide, and the odd width is kept here. Rounding up to an even
    // size belongs to ResizeFreely, where the same text gives 58.
    small->MakePixelPerfect();
    EXPECT_EQ(small->GetWidth(), 57);
    EXPECT_EQ(small->GetHeight(), 16);
    EXPECT_EQ(small->GetOverflowMethod(), Overflow::ClampContent) << "the overflow comes back";
    auto big = Label("aaaaab", 100, 40);
    big->MakePixelPerfect();
    EXPECT_EQ(big->GetWidth(), 100);
    EXPECT_EQ(big->GetHeight(), 40);
    auto natural = Label("aaaaab", 100, 40);
    // With the clamping method the present size is a minimum, so 100 x 40 stayed. A label that
    // resizes freely has no such minimum and does get smaller.
    natural->SetOverflowMethod(Overflow::ResizeFreely);
    natural->MakePixelPerfect();
    EXPECT_EQ(natural->GetWidth(), 58) << "its natural size, evened";
}

TEST_F(Labels, PivotOffsetsMoveTheText) {
    struct Case {
        int pivot;
        Vector2 offset;
    };
    // A 100 x 40 label whose text prints 32 high (two lines).
    const Case cases[] = {{0, {0, 0}}, {4, {-50, 16}}, {6, {0, 32}}, {2, {-100, 0}}, {7, {-50, 32}}, {5, {-100, 16}}};
    for (const Case& c : cases) {
        auto l = Label("ab\ncd", 100, 40, c.pivot);
        l->GetProcessedText();
        ASSERT_FLOAT_EQ(l->GetPrintedSize().y, 32);
        uikit::UIFastList<Vector3> v;
        v.Add(Vector3(0, 0, 0));
        EXPECT_EQ(l->ApplyOffset(v, 0), c.offset) << "pivot " << c.pivot;
        EXPECT_EQ(v[0], Vector3(c.offset.x, c.offset.y, 0));
    }
    // Centre pivot, 30 units of text in 40: (-50, 15).
    auto l = Label("a", 100, 40, 4);
    l->SetSpacingY(14);  // one line of 30
    l->GetProcessedText();
    uikit::UIFastList<Vector3> v;
    EXPECT_EQ(l->ApplyOffset(v, 0), Vector2(-50, 15));
}

TEST_F(Labels, ShadowAndOutlineCopiesInOrder) {
    auto l = Label("ab");
    l->SetColor(Color(1, 1, 1, 1));
    l->SetEffectColor(Color(0, 0, 1, 0.5f));
    Fill(*l);
    ASSERT_EQ(verts.size, 8);
    const Vector3 first = verts[0];
    l->SetEffectStyle(UILabel::Effect::Shadow);
    Fill(*l);
    // Two characters are 8 vertices. The shadow is a second copy put in front of them, 16
    // together, and an outline adds four copies, 5 x 8 = 40. Later quads are drawn over earlier
    // ones, so the text has to come last.
    ASSERT_EQ(verts.size, 16);
    EXPECT_EQ(verts[0], first + Vector3(1, -1, 0)) << "the shadow falls right and down";
    EXPECT_EQ(cols[0], Color32(0, 0, 255, 127));
    EXPECT_EQ(verts[8], first) << "the text drawn last";
    EXPECT_EQ(cols[8], Color32(255, 255, 255, 255));

    l->SetEffectStyle(UILabel::Effect::Outline);
    l->SetEffectDistance(Vector2(2, 1));
    Fill(*l);
    ASSERT_EQ(verts.size, 40);
    const Vector3 order[] = {{2, -1, 0}, {-2, 1, 0}, {2, 1, 0}, {-2, -1, 0}, {0, 0, 0}};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(verts[8 * k], first + order[k]) << "copy " << k;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(cols[8 * k], Color32(0, 0, 255, 127)) << "copy " << k;

    // A packed font gets no effects.
    engine::Shader::Register(uikit::UIFont::kPackedFontShader, engine::ShaderDesc{});
    // The shader is looked up by name, so it has to be registered first. A material with this
    // shader makes the font count as packed, and the outline still set on the label then adds no
    // copies.
    auto packedMat = engine::Material::Create(engine::Shader::Find(uikit::UIFont::kPackedFontShader));
    auto packed = MakeBitmapFont("packed");
    packed->SetMaterial(engine::Assets::Keep(packedMat));
    l->SetBitmapFont(packed.get());
    EXPECT_TRUE(packed->GetPackedFont());
    Fill(*l);
    EXPECT_EQ(verts.size, 8);
}

TEST_F(Labels, FinalAlphaReachesTextAndEffect) {
    auto l = Label("a");
    l->SetEffectStyle(UILabel::Effect::Shadow);
    l->SetEffectColor(Color(0, 0, 0, 1));
    l->finalAlpha = 0.5f;
    Fill(*l);
    EXPECT_EQ(cols[0].a, 127);
    EXPECT_EQ(cols[4].a, 127);
}

TEST_F(Labels, CharacterUnderAPointAndCaretKeys) {
    auto l = Label("ab\ncd", 100, 40, 0);
    // Caret stops lie at x = 0, 10 and 20 in each line, and the newline has an index too: a is 0,
    // b 1, the newline 2, c 3, d 4 and the end 5. x = 12 is nearest to 10, index 1. Beside the
    // text the nearest end of the line counts, so 25 on the second line gives 5 and -5 gives 3.
    EXPECT_EQ(l->GetCharacterAtPosition(Vector2(12, -8)), 1) << "nearest stop on the first line";
    EXPECT_EQ(l->GetCharacterAtPosition(Vector2(25, -24)), 5);
    EXPECT_EQ(l->GetCharacterAtPosition(Vector2(-5, -30)), 3);
    // The same through world space.
    l->transform()->SetLocalPosition(Vector3(40, 10, 0));
    const Vector3 world = l->transform()->TransformPoint(Vector3(12, -8, 0));
    // A Vector3 is taken as a world position and a Vector2 as a local one, so the moved label must
    // give the same index.
    EXPECT_EQ(l->GetCharacterAtPosition(world), 1);

    using engine::KeyCode;
    // Up and down keep the x position: index 1 stands at x = 10, and so does index 4 on the second
    // line.
    EXPECT_EQ(l->GetCharacterIndexByKey(1, KeyCode::DownArrow), 4);
    EXPECT_EQ(l->GetCharacterIndexByKey(4, KeyCode::UpArrow), 1);
    EXPECT_EQ(l->GetCharacterIndexByKey(1, KeyCode::UpArrow), 0) << "already on the first line";
    EXPECT_EQ(l->GetCharacterIndexByKey(1, KeyCode::Home), 0);
    EXPECT_EQ(l->GetCharacterIndexByKey(4, KeyCode::End), 5);
    EXPECT_EQ(l->GetCharacterIndexByKey(5, KeyCode::DownArrow), 5) << "the last line's end";
    EXPECT_EQ(l->GetCharacterIndexByKey(2, KeyCode::A), 2);
    auto empty = Label("");
    EXPECT_EQ(empty->GetCharacterIndexByKey(3, KeyCode::End), 0);
}

TEST_F(Labels, WordsAndLinksUnderACharacter) {
    auto l = Label("say [ff0000]hello[-] world");
    EXPECT_EQ(l->GetWordAtCharacterIndex(0), "say");
    EXPECT_EQ(l->GetWordAtCharacterIndex(3), "") << "a space";
    // Indices count the raw text with its codes. Index 8 is inside [ff0000], but a word runs from
    // space to space, so the codes are taken in with it and removed afterwards.
    EXPECT_EQ(l->GetWordAtCharacterIndex(8), "hello") << "codes stripped";
    EXPECT_EQ(l->GetWordAtCharacterIndex(22), "world") << "the last word, no trailing space";
    EXPECT_EQ(l->GetWordAtCharacterIndex(-1), "");
    EXPECT_EQ(l->GetWordAtCharacterIndex(99), "");

    struct Case {
        const char* text;
        int index;
        const char* url;
    };
    // Here too the index counts raw UTF-16 units. In the item row the target ends at 17 and the
    // bracket is 18, so 20 is the second visible character.
    const Case cases[] = {
        {"go [url=https://example.org/a]here[/url] now", 32, "https://example.org/a"},
        {"go [url=http://x.y]here[/url] now", 35, ""},  // after the closing code
        {"go [url=HTTP://x.y]here", 20, "HTTP://x.y"},  // an unclosed link reaches to the end
        // Any target comes back as written: the chat's own links among them.
        {"[url=item:100301,2]护身符[/url]", 20, "item:100301,2"},
        {"他 [url=player:77|阿飞]阿飞[/url] 说", 20, "player:77|阿飞"},
        {"[url=voice:9001,5]#v[/url]", 19, "voice:9001,5"},
        {"go [url=]here[/url]", 10, ""},
        {"go [url=https://x.y]here[/url]", 2, ""},  // before the link
        {"no link here", 3, ""},
    };
    for (const Case& c : cases) {
        l->SetText(c.text);
        EXPECT_EQ(l->GetUrlAtCharacterIndex(c.index), c.url) << c.text;
    }
}

TEST_F(Labels, CaretAndSelectionOverlay) {
    auto l = Label("abc", 100, 40, 4);
    // Both calls below use these buffers. PrintOverlay() empties them first: the second call
    // leaves 4 caret vertices, not 8, and no highlight from before.
    uikit::UIMeshBuffer caret, high;
    l->finalAlpha = 0.5f;
    l->PrintOverlay(1, 2, &caret, &high, Color(1, 1, 1, 1), Color(0, 1, 0, 0.5f));
    ASSERT_EQ(caret.verts.size, 4);
    ASSERT_EQ(high.verts.size, 4);
    EXPECT_EQ(caret.uvs.size, 4);
    EXPECT_EQ(caret.cols[0], Color32(255, 255, 255, 127));
    // The final alpha multiplies the colour's own: 0.5 x 0.5 x 255 = 63.75, cut to 63.
    EXPECT_EQ(high.cols[0], Color32(0, 255, 0, 63));
    EXPECT_EQ(caret.uvs[0], Vector2(0.5f, 0.5f));
    // The centred label: text 30 wide in 100, pivot offset (-50, 8).
    EXPECT_EQ(high.verts[0], Vector3(10 + 35 - 50, -16 + 8, 0));
    EXPECT_EQ(caret.verts[0].x, 20 - 1 + 35 - 50.0f);
    l->PrintOverlay(2, 2, &caret, &high, Color::white, Color::white);
    EXPECT_EQ(high.verts.size, 0) << "no selection, no highlight";
    EXPECT_EQ(caret.verts.size, 4);
}

TEST_F(Labels, DynamicFontRegistrationIsCountedPerFont) {
    Handle<engine::Font> dyn = engine::Font::GetDefault();
    ASSERT_TRUE(dyn);
    auto a = UITools::CreateWidget<UILabel>(panel->gameObject());
    auto b = UITools::CreateWidget<UILabel>(panel->gameObject());
    a->SetTrueTypeFont(dyn.get());
    b->SetTrueTypeFont(dyn.get());
    engine::test::Step(1);
    // The font has one rebuild callback however many labels show it, so the labels are counted and
    // the callback goes with the last one. Disabling a label and deactivating its object both
    // lower the count.
    EXPECT_EQ(UILabel::FontUsage(dyn.get()), 2);
    EXPECT_TRUE(bool(dyn->textureRebuildCallback));
    a->SetEnabled(false);
    EXPECT_EQ(UILabel::FontUsage(dyn.get()), 1);
    EXPECT_TRUE(bool(dyn->textureRebuildCallback)) << "one label still uses it";
    b->gameObject()->SetActive(false);
    EXPECT_EQ(UILabel::FontUsage(dyn.get()), 0);
    EXPECT_FALSE(bool(dyn->textureRebuildCallback));
    b->gameObject()->SetActive(true);
    EXPECT_EQ(UILabel::FontUsage(dyn.get()), 1);
}

TEST_F(Labels, ARebuiltFontTextureReLaysEveryDynamicLabel) {
    Handle<engine::Font> shared = engine::Font::GetDefault();
    ASSERT_TRUE(shared);
    // A separate font from the same file: the default one is shared, and glyphs requested by other
    // labels would affect when its texture is rebuilt.
    Handle<engine::Font> dyn = engine::Font::CreateFromFile(shared->filePath(), shared->faceIndex());
    auto l = UITools::CreateWidget<UILabel>(panel->gameObject());
    l->SetDimensions(300, 40);
    l->SetTrueTypeFont(dyn.get());
    l->SetText("中文 text");
    engine::test::Step(1);
    EXPECT_FALSE(l->GetShouldBeProcessed());
    engine::CharacterInfo info;
    EXPECT_TRUE(dyn->GetCharacterInfo(u'中', info, 18));
    // Someone else's request grows the texture: the label is laid out anew
    // and its characters are in the new texture.
    std::u16string many;
    // These 150 characters start at U+5000. 中 is U+4E2D and not among them, so finding it after
    // the rebuild shows that the label's own characters were brought back.
    for (char16_t c = 0x5000; c < 0x5000 + 150; ++c) many.push_back(c);
    const int rebuilds = dyn->rebuildCount();
    dyn->RequestCharactersInTexture(many, 40);
    ASSERT_GT(dyn->rebuildCount(), rebuilds);
    // The text did not change, but a rebuilt texture may hold the glyphs elsewhere, so the label's
    // old texture coordinates can no longer be used.
    EXPECT_TRUE(l->GetShouldBeProcessed());
    EXPECT_TRUE(dyn->GetCharacterInfo(u'中', info, 18));
    l->SetTrueTypeFont(nullptr);
}

TEST_F(Labels, ChineseTextOnTheDynamicFont) {
    auto l = UITools::CreateWidget<UILabel>(panel->gameObject());
    l->SetTrueTypeFont(engine::Font::GetDefault().get());
    l->SetFontSize(20);
    l->SetDimensions(65, 100);
    l->SetRawPivot(0);
    l->SetText("[ff0000]欢迎[-]来到世界");
    // Labels wrap keeping the character count, so CJK lines are broken by
    // printing: about one em a character, three in 65 units.
    EXPECT_EQ(U8(l->GetProcessedText()), "[ff0000]欢迎[-]来到世界");
    Fill(*l);
    // Six visible characters have four vertices each, and the codes draw nothing. Red covers the
    // first two, so vertex 8 opens the third character and is white again.
    EXPECT_EQ(verts.size, 6 * 4);
    EXPECT_EQ(cols[0], Color32(255, 0, 0, 255));
    EXPECT_EQ(cols[8], Color32(255, 255, 255, 255));
    const Vector2 size = l->GetPrintedSize();
    EXPECT_NEAR(size.x, 60, 2);
    EXPECT_FLOAT_EQ(size.y, 40);
    // Every quad lies inside its line (the baseline centres the glyphs).
    for (int i = 0; i < 24; ++i) {
        // Vertices 0 to 11 are the first three characters, on the first line; the rest belong to
        // the second, which starts 20 lower. The slack of 1.5 units lets a glyph reach a little
        // past its line.
        const float top = i < 12 ? 0.0f : -20.0f;
        EXPECT_LE(verts[i].y, top + 1.5f) << i;
        EXPECT_GE(verts[i].y, top - 21.5f) << i;
    }
    EXPECT_NEAR(verts[12].x, 0, 3) << "the fourth character starts the second line";
}
