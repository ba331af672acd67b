// Module71's rules: the model record's player (items only for non-zero ids),
// the invitation's guide text by kind, and the command passing unknown names
// to its base, and the window bundle's path that close releases.
#include "features/module71/Module71.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/module71/Module71Names.h"
#include "features/module71/Module71Window.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "net/messages/Msg0719.h"
#include "net/messages/Msg0779.h"
#include "scene/entity/EntityNames.h"
#include "ui/util/EntityRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

// ModelData answers null for a message whose player id was never set, so a caller has to test the
// pointer before reading from it.
TEST(Module71Rules, TheModelRecordGivesAPlayerWithItsNonZeroItems) {
    net::Msg0779 none;
    EXPECT_EQ(Module71Window::ModelData(none), nullptr) << "field 1 is 0";
    net::Msg0779 m;
    m.playerId = 5;
    m.modelKind = 3;
    // One look item and one worn item get ids and the rest stay zero. Both maps must then hold
    // exactly one entry, which shows that a zero id adds nothing.
    m.lookItemA = 1001;
    m.wornItemB = 2002;
    m.lookValue1 = 7;
    auto data = Module71Window::ModelData(m);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ModelName, std::string(scene::entity_names::kNumberPrefix) + "3") << "the numbered model name";
    EXPECT_EQ(data->Field31, 7);
    EXPECT_EQ(data->ItemsB.size(), 1u);
    EXPECT_EQ(data->ItemsA.size(), 1u);
    // The map keys are slot numbers, not item ids: the ids sent were 1001 and 2002, the keys found
    // are 2 and 11.
    EXPECT_EQ(data->ItemsB.begin()->first, 2);
    EXPECT_EQ(data->ItemsA.begin()->first, 11);
    EXPECT_FALSE(data->InScene);
}

TEST(Module71Rules, TheInvitationKindChoosesTheGuideText) {
    EXPECT_STREQ(Module71InvitePanel::GuideTextOf(1), n::kModule71GuideText1);
    EXPECT_STREQ(Module71InvitePanel::GuideTextOf(2), n::kModule71GuideText2);
    EXPECT_STREQ(Module71InvitePanel::GuideTextOf(3), n::kModule71GuideText3);
    // Kind 7 has no text of its own and gets the third one, so kind 3's text also serves as the
    // fallback.
    EXPECT_STREQ(Module71InvitePanel::GuideTextOf(7), n::kModule71GuideText3);
}

TEST(Module71Rules, AnInvitationRecordWithoutIdOnlyBecomesTheLastRecord) {
    auto empty = std::make_shared<net::Msg0719>();
    // The pending invitation is static and may hold something from earlier code. Clearing it first
    // makes the null check below speak for this call alone.
    Module71InvitePanel::pendingInvitation.reset();
    Module71InvitePanel::OnMsg0719(empty);
    EXPECT_EQ(Module71InvitePanel::lastRecord, empty);
    EXPECT_EQ(Module71InvitePanel::pendingInvitation, nullptr);
    // The last record is static too and would outlive the test if it were not dropped here.
    Module71InvitePanel::lastRecord.reset();
}

TEST(Module71Rules, OnlyTheThreeInvitationTargetsOpenThePanel) {
    EXPECT_FALSE(Module71OnNavigationTarget(506040002));
    EXPECT_FALSE(Module71OnNavigationTarget(0));
    EXPECT_EQ(Module71InvitePanel::Instance(), nullptr);
}

TEST(Module71Rules, ARekeyOfAnIdWithoutAnActorChangesNothing) {
    // The test registers neither 400 nor 500, so two null lookups afterwards show that the call
    // created no entry under either id.
    Module71Proxy::RekeyActor(500);
    EXPECT_EQ(ui::EntityRegistry::Get(400), nullptr);
    EXPECT_EQ(ui::EntityRegistry::Get(500), nullptr);
}

TEST(Module71Rules, TheWindowLoadsItsBundleByThePlainPathCloseReleases) {
    const std::string path = Module71Window::BundleLoadPath();
    EXPECT_EQ(path, framework::AssetPaths::BundlePath(n::kModule71BundleName, n::kModule71BundleFolder));
    // If the mapped pattern were in the path, the load and the release would name the bundle by
    // different strings.
    EXPECT_EQ(path.find(framework::AssetPaths::MappedPattern), std::string::npos);
}

TEST(Module71Rules, TheCostConfirmationAddsItsPartsToTheDialogUntilItCloses) {
    auto windowObject = engine::GameObject::Create("Module71Test");
    auto window = windowObject->AddComponent<Module71Window>();
    auto dialog = engine::GameObject::Create("Dialog");
    window->AddCostParts(dialog.get());
    // Calling twice tells replacing from appending: four parts remain, where appending would leave
    // eight.
    window->AddCostParts(dialog.get());
    ASSERT_EQ(window->DialogParts().size(), 4u) << "a second confirmation replaces the first one's parts";
    struct Part {
        const char* name;
        float x, y;
    } parts[] = {{n::kModule71CostIconObject, 142, -65},
                 {n::kModule71CostSpriteObject, 143, -102},
                 {n::kModule71CostLabelObject, 165, -102},
                 {n::kModule71CostNoteObject, 140, -140}};
    for (const Part& p : parts) {
        engine::Transform* t = dialog->transform()->Find(p.name);
        ASSERT_NE(t, nullptr) << p.name;
        EXPECT_EQ(t->localPosition().x, p.x) << p.name;
        EXPECT_EQ(t->localPosition().y, p.y) << p.name;
    }
    auto note = dialog->transform()->Find(n::kModule71CostNoteObject)->gameObject()->GetComponent<uikit::UILabel>();
    ASSERT_TRUE(note);
    // The expected green is 235 / 255 = 0.92156863, compared with a float tolerance.
    EXPECT_FLOAT_EQ(note->GetColor().g, 0.92156863f) << "the note is yellow";
    auto sprite =
        dialog->transform()->Find(n::kModule71CostSpriteObject)->gameObject()->GetComponent<uikit::UIAtlasSprite>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetWidth(), 31);
    EXPECT_EQ(sprite->GetHeight(), 31);
    // Close runs while the dialog still exists, so the emptied list is the window's own work and
    // not a result of the dialog's destruction.
    window->Close();
    EXPECT_TRUE(window->DialogParts().empty()) << "the window's close takes the parts off the dialog";
    engine::Object::DestroyImmediate(dialog.get());
    engine::Object::DestroyImmediate(windowObject.get());
}
