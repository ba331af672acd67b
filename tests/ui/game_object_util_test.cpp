// The shared UI helpers: cached finds of the fixed scene objects, the list
// and map clean-up (null elements included), the text helpers, the fixed
// rotations and the greyed atlas swap.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "tween/TweenEngine.h"
#include "ui/RegisterTypes.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

using ui::GameObjectUtil;

namespace {

// A view with a release of its own, counting the releases.
class ReleasingView : public engine::MonoBehaviour {
public:
    // One counter shared by all views, so it outlives the views that are destroyed. Nothing zeroes
    // it within a test, so the expected totals in the clean-up test run on: 2, then 3, then 4.
    static inline int releases = 0;
    virtual void Release() { ++releases; }
    static void Release(ReleasingView* v) { v->Release(); }
    void DestroyCell() { ++releases; }
};

// The find cache, the grey copies and the release counter are static, so each test starts by
// clearing them and would otherwise see what the test before left behind.
class Util : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        GameObjectUtil::ResetCache();
        ui::AtlasGreyOut::Reset();
        ReleasingView::releases = 0;
    }
    void TearDown() override {
        // Both caches are emptied while the engine still runs; the shutdown comes last.
        GameObjectUtil::ResetCache();
        ui::AtlasGreyOut::Reset();
        engine::test::Shutdown();
    }
};

TEST_F(Util, CachedFindsKeepTheObjectUntilItIsDestroyed) {
    // A miss must not be remembered: this null result is followed by a successful find as soon as
    // the object exists.
    EXPECT_EQ(GameObjectUtil::FindCached1(), nullptr);
    auto first = engine::GameObject::Create(GameObjectUtil::kFixedNames[1]);
    EXPECT_EQ(GameObjectUtil::FindCached1(), first.get());
    // Found once: a rename does not lose it.
    first->SetName("renamed");
    // No object carries the fixed name now, so a fresh search by name would give null. Only the
    // kept reference can answer.
    EXPECT_EQ(GameObjectUtil::FindCached1(), first.get());
    engine::Object::Destroy(first.get());
    // The local handle still refers to the destroyed object, so the cache has to notice that the
    // object is dead, not that nobody refers to it.
    engine::test::Step();
    auto second = engine::GameObject::Create(GameObjectUtil::kFixedNames[1]);
    EXPECT_EQ(GameObjectUtil::FindCached1(), second.get());
}

TEST_F(Util, Slot17FallsBackToSlot6) {
    EXPECT_EQ(GameObjectUtil::FindCached17(), nullptr);
    auto six = engine::GameObject::Create(GameObjectUtil::kFixedNames[6]);
    EXPECT_EQ(GameObjectUtil::FindCached17(), six.get());
    // The fallback is kept while it lives, even once name 17 exists.
    auto seventeen = engine::GameObject::Create(GameObjectUtil::kFixedNames[17]);
    // Both names exist here, so the result depends on what was found first, not on which name is
    // preferred.
    EXPECT_EQ(GameObjectUtil::FindCached17(), six.get());
    engine::Object::Destroy(six.get());
    engine::test::Step();
    // With the kept object gone the search starts afresh, and name 17 is found.
    EXPECT_EQ(GameObjectUtil::FindCached17(), seventeen.get());
}

TEST_F(Util, CleanUpSkipsNullElementsAndEmptiesTheContainer) {
    // A null container is accepted and does nothing.
    GameObjectUtil::DestroyAll(nullptr, true);
    std::vector<engine::Handle<engine::GameObject>> objects;
    GameObjectUtil::DestroyAll(&objects, false);
    EXPECT_TRUE(objects.empty());

    auto a = engine::GameObject::Create("a"), b = engine::GameObject::Create("b");
    tween::TweenEngine::StartMove(a, engine::Vector3(10, 0, 0), 5);
    objects = {a};
    GameObjectUtil::DestroyAll(&objects, false);
    EXPECT_EQ(tween::TweenEngine::Registry.size(), 1u) << "without the flag tweens run on";
    engine::test::Step();
    // Drops the tween left by the first part, so that the later check for an empty registry speaks
    // only of the tween started next.
    tween::TweenEngine::Registry.clear();
    // The first object went with the first list, so a new one is needed; b was not in that list
    // and is still alive.
    a = engine::GameObject::Create("a");
    tween::TweenEngine::StartMove(a, engine::Vector3(10, 0, 0), 5);
    // The null stands between two live objects: a loop that stopped at it would leave b
    // undestroyed.
    objects = {a, {}, b};
    GameObjectUtil::DestroyAll(&objects, true);
    EXPECT_TRUE(objects.empty());
    // Read before the next step, so the clean-up call itself must have removed the tween, not a
    // later frame.
    EXPECT_TRUE(tween::TweenEngine::Registry.empty()) << "tweens stop before the destroy";
    engine::test::Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);

    auto v1 = engine::GameObject::Create("v1")->AddComponent<ReleasingView>();
    auto v2 = engine::GameObject::Create("v2")->AddComponent<ReleasingView>();
    std::vector<engine::Handle<ReleasingView>> views = {v1, {}, v2};
    GameObjectUtil::DestroyAllWithCleanup(&views);
    EXPECT_TRUE(views.empty());
    // Two live views and one null element give two releases.
    EXPECT_EQ(ReleasingView::releases, 2);

    auto kept = engine::GameObject::Create("kept")->AddComponent<ReleasingView>();
    views = {kept, {}};
    GameObjectUtil::ReleaseAll(&views);
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(ReleasingView::releases, 3);
    // The step gives a pending destroy the chance to take effect, without which the next check
    // would prove little.
    engine::test::Step();
    EXPECT_TRUE(kept) << "release only: the object stays";

    auto cell = engine::GameObject::Create("cell")->AddComponent<ReleasingView>();
    views = {{}, cell};
    GameObjectUtil::DestroyIconCells(&views);
    EXPECT_TRUE(views.empty());
    // One more release makes 4. That the cell's object goes too is checked at the end, after the
    // step that also serves the label.
    EXPECT_EQ(ReleasingView::releases, 4);

    auto label = engine::GameObject::Create("label")->AddComponent<uikit::UILabel>();
    // Key x sorts before y, so the null value is met first and the label behind it must still be
    // reached.
    std::map<std::string, engine::Handle<uikit::UILabel>> labels = {{"x", {}}, {"y", label}};
    GameObjectUtil::DestroyMapObjects(&labels);
    EXPECT_TRUE(labels.empty());
    engine::test::Step();
    EXPECT_FALSE(label);
    EXPECT_FALSE(cell);
}

TEST_F(Util, TextHelpers) {
    EXPECT_EQ(GameObjectUtil::HexEncodeUtf8(""), "");
    // A newline is byte 10, hex a, written with one digit. The code is therefore of variable
    // length: byte 1 gives %1 and byte 16 gives %10.
    EXPECT_EQ(GameObjectUtil::HexEncodeUtf8("\n"), "%a") << "no leading zero";
    EXPECT_EQ(GameObjectUtil::HexEncodeUtf8("A\x01\x10"), "%41%1%10");
    // One character, three UTF-8 bytes, all above 127. They must be treated as unsigned, or sign
    // extension would put extra f digits before e4.
    EXPECT_EQ(GameObjectUtil::HexEncodeUtf8("中"), "%e4%b8%ad");
    EXPECT_EQ(GameObjectUtil::BuildTextList("T", "S"), "[S]T[-]");
    EXPECT_EQ(GameObjectUtil::BuildTextListB("T"), "[044d83]T[-]");
    EXPECT_EQ(GameObjectUtil::FormatNumber(12), "x12");
    auto label = engine::GameObject::Create("l")->AddComponent<uikit::UILabel>();
    GameObjectUtil::ApplyStyleColor(label.get());
    EXPECT_EQ(label->GetColor(), ui::TextStyle::Color);
    // Unlike the list clean-up, this helper refuses null with an exception.
    EXPECT_THROW(GameObjectUtil::ApplyStyleColor(nullptr), std::invalid_argument);
}

TEST_F(Util, TheFirstRotationIsTheIdentityAndTheOthersStayAsWritten) {
    const engine::Quaternion& q0 = ui::RotationTable::Rotations[0];
    EXPECT_EQ(q0, engine::Quaternion::identity);
    auto go = engine::GameObject::Create("turned");
    go->transform()->SetPosition(engine::Vector3(1, 2, 3));
    go->transform()->SetRotation(q0);
    // With no turn the point is only shifted: (1, 0, 0) + (1, 2, 3) = (2, 2, 3).
    EXPECT_EQ(go->transform()->TransformPoint(engine::Vector3(1, 0, 0)), engine::Vector3(2, 2, 3));
    // A quaternion and its negative describe the same turn, so this checks the stored number
    // itself: flipping all the signs would fail here.
    EXPECT_FLOAT_EQ(ui::RotationTable::Rotations[9].w, -0.3f);
    EXPECT_FLOAT_EQ(ui::RotationTable::Rotations[2].x, 0.9f);
}

TEST_F(Util, GreyOutMakesOneCopyPerAtlasAndRestores) {
    auto atlasObject = engine::GameObject::Create("icons@");
    auto atlas = atlasObject->AddComponent<uikit::UISpriteAtlas>();
    auto s1 = engine::GameObject::Create("s1")->AddComponent<uikit::UIAtlasSprite>();
    auto s2 = engine::GameObject::Create("s2")->AddComponent<uikit::UIAtlasSprite>();
    s1->SetAtlas(atlas.get());
    s2->SetAtlas(atlas.get());
    // Restoring sprites that were never greyed must leave their atlas alone.
    ui::AtlasGreyOut::Restore({s1.get(), s2.get()});
    EXPECT_EQ(s1->GetAtlas(), atlas.get());
    ui::AtlasGreyOut::Apply({s1.get(), s2.get()});
    ASSERT_NE(s1->GetAtlas(), atlas.get());
    EXPECT_EQ(s2->GetAtlas(), s1->GetAtlas());
    EXPECT_EQ(s1->GetAtlas()->gameObject()->name(), "icons@");
    // This sprite already shows the grey copy; greying it again must not make a copy of the copy,
    // so the count stays 1.
    ui::AtlasGreyOut::Apply({s1.get()});
    EXPECT_EQ(ui::AtlasGreyOut::CopyCount(), 1u);
    ui::AtlasGreyOut::Restore({s1.get(), s2.get()});
    // The pointer is compared with the first atlas, so a sprite greyed twice still returns to it
    // in one restore.
    EXPECT_EQ(s1->GetAtlas(), atlas.get());
    EXPECT_EQ(s2->GetAtlas(), atlas.get());
}

}  // namespace
