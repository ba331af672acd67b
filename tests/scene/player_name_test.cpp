// A player's name colour by the map's rules: camp colours and the camp
// badge, the camp bands, the group colour, the quality colour and the title
// label; the text over a player with its home server and its suffix.
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/Map30201Handler.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using engine::Color;

namespace {

// The getters are overridden so that a test sets camp, map and quality as plain fields. No data
// record is attached here; the PlayerNameRecordTest cases run the unmodified PlayerEntity on a
// record instead.
class Player : public scene::PlayerEntity {
public:
    int32_t camp = 0, mapId = 0, quality = 0;
    int32_t Camp() const override { return camp; }
    int32_t PlayerMapId() const override { return mapId; }
    int32_t Quality() const override { return quality; }
    std::string GroupName() const override { return "勇者"; }
};

// The rules give a fixed own camp of 1, so a player of camp 1 counts as friendly and one of camp 2
// does not. The map is a plain field that a test may change between two refreshes.
class PlayerNameRules : public scene::IPlayerNameRules {
public:
    int32_t map = 0;
    int32_t CurrentMapId() const override { return map; }
    int32_t OwnCamp() const override { return 1; }
};

class PlayerNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        player = std::make_shared<Player>();
        player->modelObject = engine::GameObject::Create("model");
        // The anchor is a child of the model and is in place before any refresh, because the camp
        // map test expects a badge after the first one.
        engine::GameObject::Create(scene::names::kBadgeAnchor)
            ->transform()
            ->SetParent(player->modelObject->transform(), false);
        auto holder = engine::GameObject::Create("labels");
        player->nameLabel = ui::UIFactory::CreateLabel(holder.get(), "name", 0, 0, 80, 20, 18)->gameObject();
    }
    void TearDown() override { engine::test::Shutdown(); }

    PlayerNameRules rules;
    // The slot takes the address of rules, so rules must stay declared above it. Members are
    // destroyed in reverse order, and the service is therefore withdrawn before the object it
    // points to goes.
    engine::ScopedService<scene::IPlayerNameRules> slot{&rules};
    std::shared_ptr<Player> player;
};

// Own camp 1 against camp 1 gives green, and against camp 2 red. The badge hangs under the name
// label, not under the anchor, so its x is measured in the label's space.
TEST_F(PlayerNameTest, CampMapShowsBadgeAndCampColour) {
    rules.map = 40003;
    player->camp = 1;
    player->RefreshNameColor();
    EXPECT_EQ(player->nameColor, scene::PlayerEntity::kGreen);
    ASSERT_TRUE(player->badge);
    EXPECT_EQ(player->badge->GetSpriteName(), scene::names::kBadgeSpriteCamp1);
    EXPECT_EQ(player->badge->transform()->parent(), player->nameLabel->transform());
    // The width is read back from the label instead of assuming the 80 it was created with. The
    // half is an integer division: a width of 80 gives -18 - 40 = -58, and 81 gives -58 too.
    const int w = player->nameLabel->GetComponent<uikit::UILabel>()->width;
    EXPECT_EQ(player->badge->transform()->localPosition().x, float(-18 - w / 2));

    // The second refresh meets the badge made for camp 1, so the sprite must be replaced along
    // with the colour.
    player->camp = 2;
    player->RefreshNameColor();
    EXPECT_EQ(player->nameColor, scene::PlayerEntity::kRed);
    EXPECT_EQ(player->badge->GetSpriteName(), scene::names::kBadgeSpriteOther);
}

// The camp badge stands left of the name, further left when the player's
// badge value A puts its own badge there; the record's value decides.
TEST(PlayerNameRecordTest, BadgeValueAMovesTheCampBadgeFurtherLeft) {
    engine::test::Reset();
    PlayerNameRules rules;
    rules.map = 40003;
    engine::ScopedService<scene::IPlayerNameRules> slot{&rules};
    // A plain PlayerEntity is used so that its camp and badge value come from the record and not
    // from overridden getters.
    auto player = std::make_shared<scene::PlayerEntity>();
    auto record = std::make_shared<framework::PlayerData>();
    record->Camp = 1;
    player->data = record;
    player->modelObject = engine::GameObject::Create("model");
    engine::GameObject::Create(scene::names::kBadgeAnchor)
        ->transform()
        ->SetParent(player->modelObject->transform(), false);
    auto holder = engine::GameObject::Create("labels");
    player->nameLabel = ui::UIFactory::CreateLabel(holder.get(), "name", 0, 0, 80, 20, 18)->gameObject();
    const int w = player->nameLabel->GetComponent<uikit::UILabel>()->width;
    // Value 3 moves the badge 32 units further left than value 0: with a width of 80, x goes from
    // -58 to -90. Both passes use one player, so the second must move a badge that already exists.
    for (const auto& [badgeA, x] : {std::pair{0, -18 - w / 2}, std::pair{3, -50 - w / 2}}) {
        // The look is changed inside the record the player already holds, so the next refresh sees
        // it without attaching the record again.
        scene::LookOf(*record).badgeA = badgeA;
        player->RefreshNameColor();
        ASSERT_TRUE(player->badge);
        EXPECT_EQ(player->badge->transform()->localPosition().x, float(x)) << "badge value A " << badgeA;
    }
    // The player lets go of its scene objects while the engine is still up; Shutdown comes after
    // it.
    player.reset();
    engine::test::Shutdown();
}

// The rules are tried in order: a camp on a band map decides first, and only a player without a
// camp gets as far as the quality colour.
TEST_F(PlayerNameTest, BandsQualityAndDefault) {
    rules.map = 70150;
    player->camp = 2;
    player->RefreshNameColor();
    EXPECT_EQ(player->nameColor, scene::PlayerEntity::kRed);

    player->camp = 0;  // no camp: the later rules
    // 100 and 101 are the two sides of the limit: quality 100 still gives white, 101 is the first
    // to give the blue.
    player->quality = 100;
    player->RefreshNameColor();
    EXPECT_EQ(player->nameColor, Color(1, 1, 1, 1));
    player->quality = 101;
    player->RefreshNameColor();
    // The float divisor matters: 23 / 255.0f is about 0.09, while the integer division 23 / 255
    // would be 0.
    EXPECT_EQ(player->nameColor, Color(23 / 255.0f, 165 / 255.0f, 1, 1));

    // An existing badge is hidden by the quality rule.
    rules.map = 40003;
    // This refresh on a camp map makes the badge that the next one has to hide. Quality is still
    // 101 from above, so the change to map 1001 with camp 0 ends in the quality rule.
    player->camp = 1;
    player->RefreshNameColor();
    rules.map = 1001;
    player->camp = 0;
    player->RefreshNameColor();
    // The badge is switched off, not destroyed: the pointer is still followed here, and a later
    // camp map can show the same object again.
    EXPECT_FALSE(player->badge->gameObject()->activeSelf());
}

// The title label follows the player's own map, set through mapId, while the map of the rules
// stays 0. The name colour is left unset on this path.
TEST_F(PlayerNameTest, TitleLabelIsMadeOnceOnItsMap) {
    player->mapId = 30401;
    player->RefreshNameColor();
    ASSERT_TRUE(player->titleLabel);
    // Keeping the first pointer lets the test compare identity after the second refresh; a label
    // made anew each time would pile up under the player.
    const auto first = player->titleLabel;
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3(0, 25, 0));
    EXPECT_FALSE(player->nameColor);
    player->RefreshNameColor();
    EXPECT_EQ(player->titleLabel, first);
}

// In the game the rules read the own record and the camps come from the
// players' records; the colour reaches the name label.
TEST(PlayerNameRecordTest, TheRecordsCampsColourTheNameLabel) {
    engine::test::Reset();
    // The real rules take no values from the test. They look up the own character's record in the
    // DataManager, so that record has to be published before the first refresh.
    scene::SceneNameRules rules;
    engine::ScopedService<scene::IPlayerNameRules> slot{&rules};
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 1;
    own->MapId = 70150;
    own->Camp = 2;
    framework::DataManager::Instance().LocalPlayer = own;
    auto player = std::make_shared<scene::PlayerEntity>();
    auto record = std::make_shared<framework::PlayerData>();
    // An id other than the own character's 1 makes this a different player who happens to share
    // camp 2.
    record->EntityId = 7;
    record->Camp = 2;
    player->data = record;
    auto holder = engine::GameObject::Create("labels");
    auto label = ui::UIFactory::CreateLabel(holder.get(), "name", 0, 0, 80, 20, 18);
    player->nameLabel = label->gameObject();
    player->RefreshNameColor();
    EXPECT_EQ(label->GetColor(), scene::PlayerEntity::kGreen) << "the own camp";
    // Both records are edited in place from here on, and each change shows only after another
    // RefreshNameColor.
    record->Camp = 3;
    player->RefreshNameColor();
    EXPECT_EQ(label->GetColor(), scene::PlayerEntity::kRed);
    // The own record's map decides whether camps count. The other player's camp is still 3, yet
    // the red must give way to white.
    own->MapId = 1001;
    player->RefreshNameColor();
    EXPECT_EQ(label->GetColor(), Color(1, 1, 1, 1)) << "no camp map: the default";
    // The DataManager is a singleton, so a record left in it would reach the tests that run
    // afterwards.
    framework::DataManager::Instance().LocalPlayer = nullptr;
    player.reset();
    engine::test::Shutdown();
}

// The record's group: map 30201's module colours the name by its id, and
// its name fills the title label on map 30401.
TEST(PlayerNameRecordTest, TheRecordsGroupColoursTheNameAndFillsTheTitleLabel) {
    engine::test::Reset();
    framework::TextTable::ResetForTests();
    // The table takes lines of the form id=text. The {0} is the place where the group name goes,
    // which makes 剑圣 come out as 称号：剑圣.
    framework::TextTable::Load(std::to_string(scene::names::kTitleText) + "=称号：{0}");
    PlayerNameRules rules;
    engine::ScopedService<scene::IPlayerNameRules> slot{&rules};
    struct GroupColours final : scene::IMap30201Handler {
        // NameColour is const in the interface, so the field must be mutable to note which group
        // id was asked for.
        mutable int64_t asked = 0;
        void Run() override {}
        void SetUp() override {}
        engine::Color NameColour(int64_t groupId) const override {
            asked = groupId;
            return Color(1, 0, 0, 1);
        }
    } colours;
    engine::ScopedService<scene::IMap30201Handler> map30201{&colours};
    auto player = std::make_shared<scene::PlayerEntity>();
    auto record = std::make_shared<framework::PlayerData>();
    record->EntityId = 7;
    // The map is set on the player's record; rules.map stays 0 and has no part in choosing the
    // module's colour.
    record->MapId = 30201;
    scene::LookOf(*record).groupId = 88;
    scene::LookOf(*record).groupName = "剑圣";
    player->data = record;
    auto holder = engine::GameObject::Create("labels");
    auto label = ui::UIFactory::CreateLabel(holder.get(), "name", 0, 0, 80, 20, 18);
    player->nameLabel = label->gameObject();
    player->RefreshNameColor();
    EXPECT_EQ(colours.asked, 88);
    EXPECT_EQ(label->GetColor(), Color(1, 0, 0, 1));
    // The same player moves to the title map, so one record proves both uses: the id 88 for the
    // colour and the name for the label.
    record->MapId = 30401;
    player->RefreshNameColor();
    ASSERT_TRUE(player->titleLabel);
    EXPECT_EQ(player->titleLabel->GetText(), "称号：剑圣");
    player.reset();
    framework::TextTable::ResetForTests();
    engine::test::Shutdown();
}

}  // namespace

namespace {

// The text over a player: its name, the home server's name first on a
// cross-server map for a player of another server, the suffix when its
// record asks for one (never on map 60100).
class DisplayNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::TextTable::ResetForTests();
        // The suffix is looked up by its text id, so the expected (新) exists only because this
        // line loads it.
        framework::TextTable::Load(std::to_string(scene::entity_names::kNameSuffixText) + "=(新)");
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->Field44 = 7;  // the own home server
        framework::DataManager::Instance().LocalPlayer = own;
    }
    void TearDown() override {
        // The flag is static and the last check of the test leaves it true, so it is cleared here
        // for the tests that follow.
        scene::SceneState::SeventyBandFlag = false;
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
};

}  // namespace

TEST_F(DisplayNameTest, ServerNameAndSuffixByTheMapAndTheRecord) {
    struct Case {
        bool crossServer;
        int32_t serverId;
        std::string serverName;
        int32_t suffixFlag;
        int32_t mapId;
        std::string expected;
    };
    const std::string sep = scene::entity_names::kServerSeparator;
    // The own home server is 7. With the cross-server flag on, server 9 gets its prefix and server
    // 7 does not. Only suffix flag 1 adds the suffix: 2 adds nothing, and neither does 1 on map
    // 60100.
    const Case cases[] = {
        {false, 9, "九区", 0, 1001, "阿明"},     {true, 9, "九区", 0, 1001, "九区" + sep + "阿明"},
        {true, 7, "七区", 0, 1001, "阿明"},  // the own server: no prefix
        {true, 9, "", 0, 1001, "阿明"},      // no server name: the bare name
        {false, 9, "九区", 1, 1001, "阿明(新)"}, {true, 9, "九区", 1, 1001, "九区" + sep + "阿明(新)"},
        {false, 9, "九区", 1, 60100, "阿明"},    {false, 9, "九区", 2, 1001, "阿明"},
    };
    for (const Case& c : cases) {
        scene::SceneState::SeventyBandFlag = c.crossServer;
        // Each case gets a new record and player, so no text built for one case can carry over to
        // the next.
        auto record = std::make_shared<framework::PlayerData>();
        record->ExtraText = "阿明";
        record->ServerId = c.serverId;
        record->ServerName = c.serverName;
        record->SuffixFlag = c.suffixFlag;
        record->MapId = c.mapId;
        auto player = std::make_shared<scene::PlayerEntity>();
        player->data = record;
        EXPECT_EQ(player->BuildDisplayName(), c.expected)
            << c.crossServer << " " << c.serverId << " " << c.suffixFlag << " " << c.mapId;
    }
    // Not a player: the name only.
    scene::SceneState::SeventyBandFlag = true;
    // The cross-server flag is still on for this check, so a missing prefix comes from the entity
    // being no player and not from the map.
    auto actor = std::make_shared<scene::ActorData>();
    actor->ExtraText = "守卫";
    auto guard = std::make_shared<scene::ActorEntity>();
    guard->data = actor;
    EXPECT_EQ(guard->BuildDisplayName(), "守卫");
}
