// Bitmap font records (glyph table, kerning, trimming, symbols) and the font
// asset (the replacement chain, root accessors, symbols, change
// propagation to labels), and the kit's forwarding of colour parsing and
// code stripping to the text engine.
#include "UikitTestSupport.h"

using namespace uikit::test;
using engine::Rect;
using uikit::BitmapFontData;
using uikit::BitmapGlyph;
using uikit::UIFont;
using uikit::UILabel;
using uikit::UITools;

namespace {
class FontAssets : public TextTest {};
}  // namespace

// Glyphs are created only when asked for with true, and then with an advance of zero. Trimming an
// empty table is permitted and leaves it empty.
TEST_F(FontAssets, GlyphTableKerningAndTrimming) {
    BitmapFontData d;
    EXPECT_FALSE(d.IsValid());
    EXPECT_EQ(d.GetGlyphCount(), 0);
    d.Trim(0, 0, 1, 1);
    EXPECT_EQ(d.GetGlyph('a'), nullptr);
    EXPECT_EQ(d.GetGlyphList().size(), 0u) << "a look-up creates nothing";
    BitmapGlyph* g = d.GetGlyph('a', true);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->code, 'a');
    EXPECT_EQ(g->advance, 0);
    EXPECT_EQ(d.GetGlyph('a', true), g) << "the same glyph again";
    EXPECT_EQ(d.GetGlyphCount(), 1);

    g->SetKerning(0, 5);
    EXPECT_EQ(g->GetKerning(0), 0) << "no previous character, no kerning";
    // The list stores predecessor and amount side by side, so four numbers are two pairs. One
    // belongs to 'v', where the second call replaced the amount, and the other to 0, which is
    // stored although GetKerning answers 0 for it.
    g->SetKerning('v', -1);
    g->SetKerning('v', -2);
    EXPECT_EQ(g->kerning.size(), 4u) << "one pair per predecessor";
    EXPECT_EQ(g->GetKerning('v'), -2);
    EXPECT_EQ(g->GetKerning('w'), 0);

    struct Case {
        int xMin, yMin, xMax, yMax;
        int x, y, w, h, ox, oy;
    };
    // The glyph covers x from 2 to 12 and y from 3 to 15. Cutting at 4 removes 2 columns: x
    // becomes 4, the width 8, and the offset grows from 1 to 3. Cutting at 9 leaves 9 - 2 = 7
    // columns. The limits 5 and 10 leave 5 rows and move the vertical offset from 2 to 4.
    const Case cases[] = {
        {4, 0, 100, 100, 4, 3, 8, 12, 3, 2},  // cut left: keeps its printed place
        {0, 0, 9, 100, 2, 3, 7, 12, 1, 2},    // cut right: only the width
        {0, 5, 100, 10, 2, 5, 10, 5, 1, 4},   // cut top and bottom
    };
    for (const Case& c : cases) {
        BitmapGlyph t;
        t.x = 2;
        t.y = 3;
        t.width = 10;
        t.height = 12;
        t.offsetX = 1;
        t.offsetY = 2;
        t.Trim(c.xMin, c.yMin, c.xMax, c.yMax);
        EXPECT_EQ(t.x, c.x);
        EXPECT_EQ(t.y, c.y);
        EXPECT_EQ(t.width, c.w);
        EXPECT_EQ(t.height, c.h);
        EXPECT_EQ(t.offsetX, c.ox);
        EXPECT_EQ(t.offsetY, c.oy);
    }
}

// Texture coordinates count from the bottom, so a rectangle in the top 16 of 64 rows starts at 1 -
// 16 / 64 = 0.75.
TEST_F(FontAssets, SymbolsValidateAgainstTheAtlas) {
    const Rect uv = uikit::UIMathUtil::ConvertToTexCoords(Rect(0, 0, 32, 16), 64, 64);
    EXPECT_EQ(uv.x, 0.0f);
    EXPECT_EQ(uv.y, 0.75f);
    EXPECT_EQ(uv.width, 0.5f);
    EXPECT_EQ(uv.height, 0.25f);

    auto atlas = uikit::test::MakeAtlas(
        64, 64, {{"star", 0, 0, 32, 16, 0, 0, 0, 0, engine::Color::white, engine::Color::white, 2, 3, 1, 0}});
    uikit::BitmapSymbol s;
    s.SetSequence(u":*");
    EXPECT_FALSE(s.Validate(atlas.get())) << "no sprite name";
    // A failed validation is not remembered: the same symbol passes as soon as it has both a
    // sprite name and an atlas with that sprite.
    s.spriteName = "star";
    EXPECT_FALSE(s.Validate(nullptr)) << "no atlas";
    ASSERT_TRUE(s.Validate(atlas.get()));
    EXPECT_EQ(s.advance, 2 + 32 + 3);
    EXPECT_EQ(s.offsetX, 2);
    EXPECT_EQ(s.offsetY, 1);
    EXPECT_EQ(s.uvRect.y, 0.75f);
    EXPECT_EQ(s.GetLength(), 2);

    // A symbol whose sprite the atlas lacks never matches; later ones do.
    auto font = MakeBitmapFont();
    font->atlas = atlas;
    font->AddSymbol(std::string(":*"), "missing");
    // The second call gives the existing symbol a new sprite, which is why symbols[0] can match
    // below.
    font->AddSymbol(std::string(":*"), "star");
    EXPECT_EQ(font->symbols.size(), 1u) << "the same sequence is one symbol";
    font->AddSymbol(std::string("<3"), "missing");
    font->AddSymbol(std::string("<3x"), "star");
    // From index 1 the text also begins with "<3", but that symbol's sprite is missing, so the
    // search goes on to "<3x".
    EXPECT_EQ(font->MatchSymbol(u"a<3x", 1, 4), font->symbols[2].get());
    EXPECT_EQ(font->MatchSymbol(u":*", 0, 2), font->symbols[0].get());
    EXPECT_EQ(font->MatchSymbol(u":*", 0, 1), nullptr) << "not enough text left";
    // Renaming changes the symbol in place: it keeps its index and sprite, and its length is taken
    // from the new sequence.
    font->RenameSymbol(u":*", u"*");
    EXPECT_EQ(font->symbols[0]->GetLength(), 1);
    EXPECT_TRUE(font->UsesSprite("star"));
    EXPECT_FALSE(font->UsesSprite(""));
}

// A font with a replacement passes most questions along the chain to its last font, the root.
// Links that would lead back to the font itself are not kept, so the chain always has an end.
TEST_F(FontAssets, ReplacementChainAndRootAccessors) {
    auto a = MakeBitmapFont("a");
    auto b = MakeBitmapFont("b");
    b->bitmapData->SetSize(32);
    a->SetReplacement(a.get());
    EXPECT_EQ(a->GetReplacement(), nullptr) << "a font never replaces itself";
    a->SetReplacement(b.get());
    EXPECT_EQ(a->GetDefaultSize(), 32) << "answered by the root";
    EXPECT_EQ(a->GetBitmapData(), b->bitmapData.get());
    EXPECT_EQ(a->GetMaterial(), b->material.get());
    EXPECT_TRUE(a->IsValid()) << "validity is the font's own";
    b->SetReplacement(a.get());
    EXPECT_EQ(a->GetReplacement(), nullptr) << "the older link of a two-font loop goes";
    EXPECT_EQ(b->GetReplacement(), a.get());
    // Removing the last link makes both fonts independent again. The checks below depend on it,
    // since a replacement link would make them related.
    b->SetReplacement(nullptr);

    // The new size is stored in dynamicFontSize, where it has no effect as long as the font
    // answers from its bitmap data.
    b->SetDefaultSize(40);
    EXPECT_EQ(b->GetDefaultSize(), 32) << "a bitmap font reports its data's size";
    EXPECT_EQ(b->dynamicFontSize, 40);
    EXPECT_EQ(b->GetTexWidth(), 256);
    EXPECT_EQ(b->GetUVRect(), Rect(0, 0, 1, 1)) << "no atlas: the whole texture";
    EXPECT_TRUE(UIFont::CheckIfRelated(a.get(), a.get()));
    EXPECT_FALSE(UIFont::CheckIfRelated(a.get(), b.get()));
    EXPECT_FALSE(UIFont::CheckIfRelated(a.get(), nullptr));

    // Dynamic fonts are related by their font's name.
    auto d1 = engine::GameObject::Create("d1")->AddComponent<UIFont>();
    auto d2 = engine::GameObject::Create("d2")->AddComponent<UIFont>();
    d1->SetDynamicFont(engine::Font::GetDefault().get());
    d2->SetDynamicFont(engine::Font::GetDefault().get());
    EXPECT_TRUE(d1->IsDynamic());
    EXPECT_TRUE(UIFont::CheckIfRelated(d1.get(), d2.get()));
    EXPECT_EQ(d1->GetMaterial(), engine::Font::GetDefault()->material().get());
    EXPECT_EQ(d1->GetDefaultSize(), 16);
}

// A font without an atlas tests its material's shader for the premultiplied
// shader's name; one drawing from an atlas takes the atlas's answer.
TEST_F(FontAssets, PremultipliedTestByShaderNameOrAtlas) {
    auto pma = engine::Assets::Keep(engine::Material::Create(engine::Shader::Find("UI/Premultiplied Colored")));
    auto plain = engine::Assets::Keep(engine::Material::Create(engine::Shader::Find("UI/Colored")));
    auto font = MakeBitmapFont("f");
    // Returning to the first material shows that the answer is worked out again after each
    // SetMaterial and not kept from an earlier one.
    for (auto [material, expected] : {std::pair{pma, true}, std::pair{plain, false}, std::pair{pma, true}}) {
        font->SetMaterial(material);
        EXPECT_EQ(font->GetPremultipliedAlpha(), expected) << material->shader()->name();
    }
    auto atlas = uikit::test::MakeAtlas(32, 32, {{"glyphs", 0, 0, 32, 32}});
    atlas->SetMaterial(engine::Handle<engine::Material>(plain));
    // The font's own material is the premultiplied one after the loop, so a false result can come
    // only from the atlas.
    font->SetAtlas(atlas.get());
    EXPECT_FALSE(font->GetPremultipliedAlpha()) << "the atlas answers, not the font's own material";
}

TEST_F(FontAssets, ChangesReachTheLabelsOfRelatedFonts) {
    auto panel = uikit::test::MakeRoot();
    auto a = MakeBitmapFont("a");
    auto b = MakeBitmapFont("b");
    // Two characters of 30 units make the later width of 60, against 20 with the glyphs of font a.
    // The width therefore tells which font was measured.
    b->bitmapData->GetGlyph('x')->advance = 30;
    auto label = UITools::CreateWidget<UILabel>(panel->gameObject());
    label->SetBitmapFont(a.get());
    label->SetFontSize(16);
    label->SetText("xx");
    engine::test::Step(1);
    EXPECT_FLOAT_EQ(label->GetPrintedSize().x, 20);
    a->SetReplacement(b.get());
    EXPECT_TRUE(label->GetShouldBeProcessed()) << "the label of the re-targeted font is refreshed";
    EXPECT_FLOAT_EQ(label->GetPrintedSize().x, 60);
    // Reading the printed size processes the pending text and clears the mark, so the next check
    // sees only the change made after it.
    label->GetPrintedSize();
    a->RemoveSymbol(u"nothing");
    EXPECT_TRUE(label->GetShouldBeProcessed()) << "removing even an unknown symbol marks the font changed";

    // An atlas change reaches the fonts drawing from it and their labels.
    auto atlas = uikit::test::MakeAtlas(32, 32, {{"glyphs", 0, 0, 32, 32}});
    // The label uses font a, which is replaced by b, which draws from the atlas. The atlas's
    // change has to pass through both fonts to reach the label.
    b->SetAtlas(atlas.get());
    label->GetPrintedSize();
    atlas->MarkAsChanged();
    EXPECT_TRUE(label->GetShouldBeProcessed());
}

// Removing the colour codes must leave the multi-byte character whole. The second argument of
// ParseColor is the start index, here skipping the '#'. The byte 80 is 128 / 255 = 0.50196, and
// encoding gives the same bytes back in capitals without the '#'.
TEST_F(FontAssets, TheKitsForwardingReachesTheTextEngine) {
    EXPECT_EQ(UITools::StripSymbols("[ff0000]红[-]"), "红");
    const engine::Color c = UITools::ParseColor("#ff8000", 1);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 0.50196f, 1e-5);
    EXPECT_EQ(UITools::EncodeColor(c), "FF8000");
}
