// Sprite atlases: the replacement chain, pixel size, lookups and the name
// index, name filters, the premultiplied test and legacy records.
#include "UikitTestSupport.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"

using namespace uikit::test;
using uikit::SpriteRecordRef;
using uikit::UISpriteAtlas;
using uikit::UISpriteRecord;
using uikit::UITools;

namespace {

class Atlases : public KitTest {};

// Makes a shared record with a name and an x. The x serves as a tag that tells two records of the
// same name apart.
SpriteRecordRef Record(const std::string& name, int x = 0) {
    auto r = std::make_shared<UISpriteRecord>();
    r->name = name;
    r->x = x;
    return r;
}

// An atlas with no material and no sprites, for tests that fill the fields themselves.
Handle<UISpriteAtlas> Empty(const char* name) {
    auto go = engine::GameObject::Create(name);
    return go->AddComponent<UISpriteAtlas>();
}

std::vector<std::string> Names(const uikit::UIFastList<std::string>& l) { return {l.begin(), l.end()}; }

}  // namespace

TEST_F(Atlases, ReplacementChainAnswersForTheAtlasAddressed) {
    auto a = MakeAtlas(8, 8, {{"a", 0, 0, 2, 2}});
    auto b = MakeAtlas(16, 4, {{"b", 0, 0, 4, 4}});
    a->SetReplacement(b.get());
    EXPECT_EQ(a->GetReplacement(), b.get());
    // Compares pointers: the lookup hands out b's own record, not a copy. The next line shows that
    // a's own sprites are out of reach while a replacement stands in.
    EXPECT_EQ(a->GetSprite("b"), b->sprites[0]);
    EXPECT_EQ(a->GetSprite("a"), nullptr);
    EXPECT_EQ(a->GetTexture(), b->GetTexture());
    // The setter passes along the chain like the lookups do, so the 2 is stored in b, and
    // GetPixelSize on a reads it from there.
    a->SetPixelSize(2);
    EXPECT_EQ(b->pixelSize, 2.0f);
    EXPECT_EQ(a->pixelSize, 1.0f) << "the addressed atlas keeps its own stored value";
    EXPECT_EQ(a->GetPixelSize(), 2.0f);

    // A link back is broken first, so two atlases never point at each other.
    b->SetReplacement(a.get());
    EXPECT_EQ(b->GetReplacement(), a.get());
    EXPECT_EQ(a->GetReplacement(), nullptr);
    // Besides refusing itself, the call drops the earlier link to a, so b ends up with no
    // replacement.
    b->SetReplacement(b.get());
    EXPECT_EQ(b->GetReplacement(), nullptr) << "an atlas cannot stand for itself";
}

TEST_F(Atlases, LongerLoopsAreRefused) {
    auto a = Empty("a"), b = Empty("b"), c = Empty("c");
    a->SetReplacement(b.get());
    b->SetReplacement(c.get());
    // The capture has to exist before the call that logs, or the error would go uncounted.
    engine::test::LogCapture log;
    // With a to b to c in place, this link would close a ring of three, and a walk along it would
    // have no end. Breaking a direct link back, as for two atlases, does not cover this case, so
    // the call is refused and c keeps no replacement.
    c->SetReplacement(a.get());
    EXPECT_EQ(c->GetReplacement(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "would loop"), 1);
    // The refusal leaves the rest of the chain intact: a still resolves through b to c.
    EXPECT_EQ(a->Final(), c.get());
    EXPECT_TRUE(UISpriteAtlas::CheckIfRelated(c.get(), a.get()));
    EXPECT_FALSE(UISpriteAtlas::CheckIfRelated(c.get(), nullptr));
}

TEST_F(Atlases, PixelSizeIsClampedAndAnEqualValueRefreshesNothing) {
    auto a = MakeAtlas(8, 8, {{"s", 0, 0, 8, 8}});
    Handle<uikit::UIRenderPanel> panel = MakeRoot();
    auto s = UITools::AddSprite(panel->gameObject(), a.get(), "s");
    engine::test::Step(1);
    // The stored range is 0.25 to 4, so 0.1 is raised to 0.25 and 9 is lowered to 4.
    a->SetPixelSize(0.1f);
    EXPECT_EQ(a->pixelSize, 0.25f);
    a->SetPixelSize(9);
    EXPECT_EQ(a->pixelSize, 4.0f);
    engine::test::Step(1);
    // The step before has put the sprite back on a panel. Without that the two checks that follow
    // could not tell a refresh from a sprite that had no panel anyway.
    ASSERT_TRUE(s->panel);
    a->SetPixelSize(4);
    EXPECT_TRUE(s->panel) << "an equal value does not make the sprites leave their panel";
    a->SetPixelSize(2);
    EXPECT_FALSE(s->panel) << "a change refreshes the sprites drawing from it";
}

TEST_F(Atlases, LookupsAndTheNameIndex) {
    auto a = Empty("a");
    // The list is assigned directly, without SetSpriteList, and the lookup still has to answer
    // from it.
    a->sprites = {Record("x", 1), Record("y", 2), Record("x", 3)};
    EXPECT_EQ(a->GetSprite("x")->x, 3) << "the later of two equal names";
    EXPECT_EQ(a->GetSprite(""), nullptr);
    EXPECT_EQ(a->GetSprite("nope"), nullptr);

    // A list replaced in place by one of equal length: positions are checked
    // against the names, so a lookup never answers with another sprite.
    auto b = Empty("b");
    b->sprites = {Record("p"), Record("q")};
    EXPECT_EQ(b->GetSprite("q")->name, "q");
    // The old index has q at position 1, where p now stands. The count is still 2, so a check of
    // the length alone would not notice the swap.
    b->SetSpriteList({Record("q"), Record("p")});
    EXPECT_EQ(b->GetSprite("q")->name, "q");
    EXPECT_EQ(b->GetSprite("p")->name, "p");
    b->SetSpriteList({Record("p"), Record("q"), Record("r")});
    EXPECT_EQ(b->GetSprite("r")->name, "r");
    b->SortAlphabetically();
    EXPECT_EQ(b->GetSprite("p")->name, "p");
}

TEST_F(Atlases, SortAndNameFilters) {
    auto a = Empty("a");
    a->sprites = {Record("btn_Close"), Record("icon_gold"), Record("Btn_open"), Record("bar"), Record("btn_close_hi")};
    EXPECT_EQ(Names(a->GetSpriteNames()),
              (std::vector<std::string>{"btn_Close", "icon_gold", "Btn_open", "bar", "btn_close_hi"}));
    // Equal to one name up to case: that name alone, though others contain it.
    EXPECT_EQ(Names(a->GetSpriteNames("BTN_CLOSE")), (std::vector<std::string>{"btn_Close"}));
    // The filter is split into words, and a name must contain all of them, in any order and
    // whatever the case. Btn_open has "btn" but not "close", so it drops out.
    EXPECT_EQ(Names(a->GetSpriteNames("close BTN")), (std::vector<std::string>{"btn_Close", "btn_close_hi"}));
    // Spaces alone make no word, so nothing is filtered.
    EXPECT_EQ(Names(a->GetSpriteNames("   ")).size(), 5u);
    a->SortAlphabetically();
    a->RebuildSpriteIndex();
    std::vector<std::string> sorted;
    for (const auto& r : a->sprites) sorted.push_back(r->name);
    // The order ignores case. By plain character codes Btn_open would come first, since capitals
    // sort before small letters.
    EXPECT_EQ(sorted, (std::vector<std::string>{"bar", "btn_Close", "btn_close_hi", "Btn_open", "icon_gold"}));
}

TEST_F(Atlases, PremultipliedTest) {
    auto a = Empty("a");
    auto pma = engine::Material::Create(engine::Shader::Find("UI/Premultiplied Colored"));
    a->SetMaterial(pma);
    EXPECT_FALSE(a->IsPremultiplied()) << "the first material is taken as not premultiplied";
    a->SetMaterial(engine::Material::Create(engine::Shader::Find("UI/Colored")));
    EXPECT_FALSE(a->IsPremultiplied());
    // The same material gave false at the first call and gives true here: the answer depends on
    // whether the atlas already had a material when this one was set.
    a->SetMaterial(pma);
    EXPECT_TRUE(a->IsPremultiplied());
}

TEST_F(Atlases, LegacyRecordsConvertOnce) {
    auto tex = engine::Texture2D::Create(256, 128);
    auto mat = engine::Material::Create();
    mat->SetMainTexture(tex);
    auto a = Empty("a");
    a->SetMaterial(mat);
    // Marks the rectangles below as fractions of the texture. The 256 x 128 main texture is
    // therefore needed to turn them into pixels.
    a->legacyCoordinates = 1;
    uikit::UILegacySpriteRecord old;
    old.name = "old";
    // The fractions count y from the bottom, the records from the top: x is 0.5 * 256 = 128, the
    // size is 64 x 32, and y is 128 - 64 - 32 = 32.
    old.outer = engine::Rect(0.5f, 0.5f, 0.25f, 0.25f);
    // In pixels the inner rectangle starts 4 from the left and 2 from the bottom and measures 56 x
    // 26. That leaves 64 - 4 - 56 = 4 on the right and 32 - 2 - 26 = 4 on top; unequal top and
    // bottom show up a missed flip.
    old.inner = engine::Rect(0.5f + 4.0f / 256, 0.5f + 2.0f / 128, 0.25f - 8.0f / 256, 0.25f - 6.0f / 128);
    old.paddingLeft = 0.1f;
    a->legacySprites.push_back(old);
    // The lookup does the conversion itself; Upgrade has not been called yet.
    SpriteRecordRef r = a->GetSprite("old");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x, 128);
    EXPECT_EQ(r->y, 32);
    EXPECT_EQ(r->width, 64);
    EXPECT_EQ(r->height, 32);
    EXPECT_EQ(r->borderLeft, 4);
    EXPECT_EQ(r->borderRight, 4);
    EXPECT_EQ(r->borderTop, 4) << "top is the smaller y in pixels";
    EXPECT_EQ(r->borderBottom, 2);
    EXPECT_EQ(r->paddingLeft, 6);  // 0.1 * 64 = 6.4
    EXPECT_TRUE(a->legacySprites.empty());
    EXPECT_FALSE(a->Upgrade()) << "only once";

    // Pixels already, and no main texture: converted against 512 x 512.
    auto b = Empty("b");
    b->SetMaterial(engine::Material::Create());
    uikit::UILegacySpriteRecord px;
    px.name = "px";
    px.outer = engine::Rect(10, 20, 50, 40);
    px.inner = engine::Rect(10, 20, 50, 40);
    // Padding is a share of the sprite's size even when the rectangles are in pixels: 0.1 * 50 =
    // 5.
    px.paddingLeft = 0.1f;
    b->legacySprites.push_back(px);
    EXPECT_TRUE(b->Upgrade());
    EXPECT_EQ(b->sprites[0]->paddingLeft, 5);
    EXPECT_EQ(b->sprites[0]->x, 10);

    auto c = Empty("c");
    c->legacySprites.push_back(px);
    EXPECT_FALSE(c->Upgrade()) << "no material, no upgrade";
    EXPECT_EQ(c->GetSprite("px"), nullptr);
}

TEST_F(Atlases, RecordSettersTakeLeftBottomRightTop) {
    UISpriteRecord r;
    // Four different numbers, so that any two swapped sides would show.
    r.SetBorder(1, 2, 3, 4);
    EXPECT_EQ(r.borderLeft, 1);
    EXPECT_EQ(r.borderBottom, 2);
    EXPECT_EQ(r.borderRight, 3);
    EXPECT_EQ(r.borderTop, 4);
    r.SetPadding(5, 6, 7, 8);
    EXPECT_EQ(r.paddingBottom, 6);
    EXPECT_EQ(r.paddingTop, 8);
    EXPECT_TRUE(r.HasBorder());
    UISpriteRecord copy;
    // r has padding as well, which must not come along with the border.
    copy.CopyBorderFrom(r);
    EXPECT_TRUE(copy.HasBorder());
    EXPECT_FALSE(copy.HasPadding());
}
