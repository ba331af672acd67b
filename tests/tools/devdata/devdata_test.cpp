// What the client downloads at start-up must be there, decode, and agree
// with itself: the table list names existing tables, the sound table names
// existing sound bundles, the bundle index names existing bundles.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "boot/StartupMessageBox.h"
#include "boot/UIAssetLoader.h"
#include "boot/login/LoginNames.h"
#include "boot/start/ScreenBlocker.h"
#include "boot/start/StartNames.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Assets.h"
#include "engine/io/Gzip.h"
#include "engine/render/Animator.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatState.h"
#include "features/externallink/ExternalLinkNames.h"
#include "features/guidance/GuidanceNames.h"
#include "features/guide/GuideNames.h"
#include "features/instance/InstanceNames.h"
#include "features/items/BagGrid.h"
#include "features/items/DetailPanels.h"
#include "features/items/ItemPanelNames.h"
#include "features/modelviewer/ModelViewerNames.h"
#include "features/module04/Module04Names.h"
#include "features/module06/Module06Names.h"
#include "features/module100/Module100Names.h"
#include "features/module103/Module103.h"
#include "features/module13/Module13Names.h"
#include "features/module17/Module17Names.h"
#include "features/module20/Module20Names.h"
#include "features/module22/Module22Names.h"
#include "features/module24/Module24Names.h"
#include "features/module26/Module26Names.h"
#include "features/module27/Module27Names.h"
#include "features/module28/Module28Names.h"
#include "features/module32/Module32Names.h"
#include "features/module35/Module35Names.h"
#include "features/module36/Module36Names.h"
#include "features/module37/Module37Names.h"
#include "features/module37/Module37Window.h"
#include "features/module40/Module40Names.h"
#include "features/module43/Module43Names.h"
#include "features/module47/Module47Names.h"
#include "features/module53/Module53Names.h"
#include "features/module55/Module55Names.h"
#include "features/module56/Module56Names.h"
#include "features/module58b/Module58BNames.h"
#include "features/module59/Module59Names.h"
#include "features/module65/Module65Names.h"
#include "features/module66/Module66Names.h"
#include "features/module68/Module68Names.h"
#include "features/module69/Module69Names.h"
#include "features/module70/Module70Names.h"
#include "features/module71/Module71Names.h"
#include "features/module75/Module75Names.h"
#include "features/module82/Module82FeatureMenu.h"
#include "features/module82/Module82Names.h"
#include "features/module83/Module83Names.h"
#include "features/module87/Module87Names.h"
#include "features/module89/Module89Names.h"
#include "features/module90/Module90Names.h"
#include "features/module91/Module91Names.h"
#include "features/module92/Module92Names.h"
#include "features/module93/Module93Names.h"
#include "features/module94/Module94Names.h"
#include "features/module95/Module95Names.h"
#include "features/module96/Module96Names.h"
#include "features/module97/Module97Names.h"
#include "features/module98/Module98Names.h"
#include "features/module99/Module99Names.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageMapWindow.h"
#include "framework/data/DataManager.h"
#include "framework/resources/AssetPaths.h"
#include "scene/SceneNames.h"
#include "scene/combat/CombatNames.h"
#include "scene/combat/HitComboCounter.h"
#include "scene/entity/EntityNames.h"
#include "scene/player/PlayerNames.h"
#include "scene/services/ActionIndicator.h"
#include "scene/services/FloatingValue.h"
#include "scene/services/InfoPopup.h"
#include "scene/services/QueuedPrefabLoader.h"
#include "scene/services/ValueChangePopup.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NamedPopup.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/overlays/LoadingProgressBar.h"
#include "ui/popup/MessageBox.h"
#include "ui/popup/PopupNames.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/WidgetNames.h"

namespace {

namespace fs = std::filesystem;
const fs::path kRes = fs::path(DEVDATA_DIR) / "res";
const char* kBundleExtension = ".iphone.assetbundle";

std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadWorld(const fs::path& p) {
    const std::vector<uint8_t> bytes = ReadFile(p);
    return {bytes.begin(), bytes.end()};
}

std::string Config(const std::string& name) { return engine::Gzip::DecompressText(ReadFile(kRes / "config" / name)); }

// The relative luminance of a colour of channels 0..1, for contrast ratios.
float Luminance(float r, float g, float b) {
    auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

// The development skin's texture and the description of one of its sprites.
struct SkinSprite {
    engine::Handle<engine::Texture2D> texture;
    nlohmann::json sprite;
};

// The texture and the description of one sprite of the atlas bundle file
// (its texture BUNDLE, its atlas BUNDLE_atlas).
::testing::AssertionResult LoadAtlasSprite(const fs::path& file, const std::string& bundle, const std::string& name,
                                           SkinSprite& out) {
    std::string error;
    auto b = engine::AssetBundle::LoadFromFile(file, &error);
    if (!b) return ::testing::AssertionFailure() << error;
    out.texture = b->LoadAsset<engine::Texture2D>(bundle);
    auto atlas = b->LoadAsset<engine::PrefabAsset>(bundle + "_atlas");
    if (!out.texture || !atlas) return ::testing::AssertionFailure() << "the texture or atlas of " << bundle;
    const nlohmann::json description = nlohmann::json::parse(atlas->text());
    for (const auto& s : description["sprites"])
        if (s["name"] == name) {
            out.sprite = s;
            return ::testing::AssertionSuccess();
        }
    return ::testing::AssertionFailure() << "no sprite " << name << " in " << bundle;
}

::testing::AssertionResult LoadSkinSprite(const std::string& name, SkinSprite& out) {
    return LoadAtlasSprite(kRes / "ui" / (std::string("devskin") + kBundleExtension), "devskin", name, out);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

std::map<std::string, std::string> KeyValues(const std::string& text) {
    std::map<std::string, std::string> out;
    for (const std::string& line : Lines(text)) {
        size_t eq = line.find('=');
        EXPECT_NE(eq, std::string::npos) << line;
        if (eq != std::string::npos) out.emplace(line.substr(0, eq), line.substr(eq + 1));
    }
    return out;
}

nlohmann::json Table(const std::string& name) {
    std::string text = Config(name + ".json.gz");
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    EXPECT_TRUE(j.is_object()) << name;
    return j;
}

// Whether the bundle file holds a model named `asset` with nodes.
::testing::AssertionResult HoldsModel(const fs::path& file, const std::string& asset) {
    std::string error;
    auto b = engine::AssetBundle::LoadFromFile(file, &error);
    if (!b) return ::testing::AssertionFailure() << file.string() << ": " << error;
    auto model = b->LoadAsset(asset, engine::AssetType::Model).As<engine::ModelAsset>();
    const bool whole = model && !model->nodes().empty();
    b->Unload(true);
    if (!whole) return ::testing::AssertionFailure() << "no model " << asset << " with nodes in " << file.string();
    return ::testing::AssertionSuccess();
}

// Whether the atlas bundle file (main asset BUNDLE_atlas) describes every
// one of the sprites.
::testing::AssertionResult HoldsSprites(const fs::path& file, const std::string& bundle,
                                        const std::vector<std::string>& wanted) {
    std::string error;
    auto b = engine::AssetBundle::LoadFromFile(file, &error);
    if (!b) return ::testing::AssertionFailure() << file.string() << ": " << error;
    auto atlas = b->LoadAsset<engine::PrefabAsset>(bundle + "_atlas");
    const bool found = bool(atlas);
    std::set<std::string> sprites;
    if (found) {
        const nlohmann::json description = nlohmann::json::parse(atlas->text());
        for (const auto& s : description["sprites"]) sprites.insert(s["name"].get<std::string>());
    }
    b->Unload(true);
    if (!found) return ::testing::AssertionFailure() << "no atlas in " << file.string();
    for (const std::string& name : wanted)
        if (!sprites.count(name)) return ::testing::AssertionFailure() << name << " is not in " << bundle;
    return ::testing::AssertionSuccess();
}

struct DevData : ::testing::Test {
    void TearDown() override {
        for (auto& b : engine::AssetBundle::GetAllLoadedAssetBundles()) b->Unload(true);
        engine::Assets::UnloadUnused();
    }
    // The development skin's atlas description (its "sprites" list); null
    // when the skin or its atlas does not load.
    static nlohmann::json SkinAtlas() {
        std::string error;
        auto skin =
            engine::AssetBundle::LoadFromFile(kRes / "ui" / (std::string("devskin") + kBundleExtension), &error);
        if (!skin) return nullptr;
        auto atlas = skin->LoadAsset<engine::PrefabAsset>("devskin_atlas");
        return atlas ? nlohmann::json::parse(atlas->text()) : nlohmann::json();
    }
    static std::set<std::string> SkinSpriteNames(const nlohmann::json& description) {
        std::set<std::string> sprites;
        for (const auto& s : description["sprites"]) sprites.insert(s["name"].get<std::string>());
        return sprites;
    }
};

TEST_F(DevData, StartupFilesDecode) {
    EXPECT_EQ(
        Config("list.gz"),
        // The one level table follows the monsters.
        "sound,map,item,scenery,idmap,npc,entity,monster,level,module02,module01stage,Module05Window,Module06Window,"
        "module13,"
        "module12rule,"
        "module28,module29a,module29b,module29upgrade,module29group,module33,Module39Window,Module41Window,"
        "Module42Window,"
        "module36,module47,Module48Window,module40rows,module43,module53panels,Module43Window,InstanceConfig,"
        "MilestoneReward,"
        "module62,"
        "Module73Window,module89,module89names,module92,module99board,module99tabs,module99milestones,"
        "Module99Entries,module100,module84,module85,hubstagemap,module95levels,module95attributes,"
        "Module98Window,sharedwindows,questmain,questtalk,"
        "questreward,reward,guidedialog,guidename,limit,module03,module03_model,module12,module23,module24,featuretip,"
        "feature,featureentry,"
        "Module65Window,"
        "Module65ShopWindow,module65models,module65upgrade,stage,module93,module93_scene,skill_companion,"
        "featurebadge,update_rewards,pkmode,guide,"
        "guidepicture,"
        "packcontents,ornament,"
        "trail,"
        "common,status,infopopup,groupeditems,share_record,settingcategory,"
        "chat_templates,chat_notice_templates,word_filter,word_filter_extra,ChatPump,hubzone,hubspot,module86,autoplay,"
        "modelcollider,chat_faces,hubdetail,jumpitem,questlevel,mapTileExclusion,itemuse,externallink_text,"
        "module01,"
        "module21_products_a,module21_products_b,module49,module52info,module82menu,module94task,questportrait,route,"
        "shop");
    auto texts = KeyValues(Config("texts.gz"));
    EXPECT_EQ(texts.at("101210"), "确定");
    EXPECT_EQ(texts.at("100020"),
              "账户已经发至您的手机\\n请注意查收");  // the escape stays for the text table to read
    auto errors = KeyValues(Config("errors.gz"));
    EXPECT_EQ(errors.at("-1002"), "无法识别的客户端");
    for (const auto& [code, text] : errors) EXPECT_EQ(std::to_string(std::stoi(code)), code);
}

// The game connection shows a refused role creation's code as the error
// table's text: each refusal of the role creation has one.
TEST_F(DevData, TheRoleCreationsRefusalsHaveTheirTexts) {
    namespace l = boot::login;
    auto errors = KeyValues(Config("errors.gz"));
    for (int32_t code : {l::kCodeBadName, l::kCodeNameTaken, l::kCodeHasRole})
        EXPECT_TRUE(errors.count(std::to_string(code))) << code;
    EXPECT_EQ(errors[std::to_string(l::kCodeNameTaken)], "角色名已存在");
}

// The keyed tip popups' check box caption (the travel offer's, the pair
// pages', the draws') reads as a check box, not as a button, and differs
// from the opt-out caption that shows beside it in the draw window.
TEST_F(DevData, TheTipPopupsCheckBoxCaptionReadsAsACheckBox) {
    auto texts = KeyValues(Config("texts.gz"));
    const std::string caption = texts.at("100205");
    EXPECT_NE(caption, texts.at("101210")) << "the confirm button's text";
    EXPECT_NE(caption.find("不再提示"), std::string::npos) << caption;
    EXPECT_NE(caption, texts.at("101300"));
}

TEST_F(DevData, EveryListedTableIsAJsonObject) {
    std::string list = Config("list.gz");
    size_t largest = 0;
    for (size_t start = 0; start <= list.size();) {
        size_t comma = std::min(list.find(',', start), list.size());
        std::string name = list.substr(start, comma - start);
        // The word filter's tables are plain text: words between separators.
        if (name == "word_filter" || name == "word_filter_extra" || name == "ChatPump") {
            nlohmann::json words = nlohmann::json::parse(Config(name + ".json.gz"), nullptr, false);
            EXPECT_TRUE(words.is_string() && !words.get<std::string>().empty()) << name;
            start = comma + 1;
            continue;
        }
        // The chat's face table is a list of rows.
        if (name == features::ChatState::kFaceTable) {
            nlohmann::json rows = nlohmann::json::parse(Config(name + ".json.gz"), nullptr, false);
            EXPECT_TRUE(rows.is_array() && !rows.empty()) << name;
            start = comma + 1;
            continue;
        }
        nlohmann::json t = Table(name);
        EXPECT_FALSE(t.empty()) << name;
        largest = std::max(largest, Config(name + ".json.gz").size());
        start = comma + 1;
    }
    EXPECT_GT(largest, 100000u);  // the item table gives the benchmark something to chew on
    nlohmann::json items = Table("item");
    EXPECT_EQ(items["200001"]["name"], "青青剑");
    // The bag items whose use opens a feature keep their jumps (a generated
    // one too: Module47's piece 200106); the others have none.
    for (auto [id, jump] :
         {std::pair{"209001", 1600}, {"209002", 1401}, {"209003", 1004}, {"209004", 2802}, {"200106", 1004}})
        EXPECT_EQ(items[id].value("jump", 0), jump) << id;
    EXPECT_FALSE(items["200001"].contains("jump"));
}

// An item the shops sell sells back (its price, the item windows' 售价) for
// less than the shop asks, in the goods' currency: a sword bought for 20
// does not show a price of 2010.
TEST_F(DevData, ShopGoodsSellBackForLessThanTheyCost) {
    const nlohmann::json items = Table("item");
    const nlohmann::json shops = Table("module92");
    ASSERT_TRUE(shops.contains("goods"));
    int rows = 0;
    for (auto& [shop, goods] : shops["goods"].items())
        for (const auto& row : goods) {
            const std::string id = std::to_string(row["item"].get<int64_t>());
            ASSERT_TRUE(items.contains(id)) << id;
            const nlohmann::json& item = items[id];
            EXPECT_GE(item.value("price", 0), 1) << id << " sells back for something";
            EXPECT_LT(item.value("price", 0), row["price"].get<int64_t>()) << id << " of shop " << shop;
            EXPECT_EQ(item.value("currency", 0), row["priceKind"].get<int64_t>()) << id << " of shop " << shop;
            ++rows;
        }
    EXPECT_GT(rows, 0);
}

// A gathered object's bar ends in a cast step at the object, which the
// current skill's reach must cover: the character stops at the
// interaction's reach (3 cells), and the four classes' basic attacks are
// the skill it holds then. With a shorter reach the bar ran out and the
// object was never gathered.
TEST_F(DevData, TheBasicAttacksReachWhereTheCharacterStopsToGather) {
    constexpr int64_t kInteractionReachCells = 3;
    const nlohmann::json skills = Table("module93");
    for (const char* id : {"100000001", "200000001", "300000001", "400000001"}) {
        ASSERT_TRUE(skills.contains(id)) << id;
        EXPECT_GE(skills[id].value("range", 0), kInteractionReachCells) << id;
    }
}

// The development world's quest chain starts at the village head's first
// quest and follows each row's "next". A quest with neither a monster nor
// an item to collect is a talk, done by the talk after it is taken: the
// talk window has nothing but its lines to show, so every such quest has
// its take lines, each with a speaker and a text.
TEST_F(DevData, EveryTalkQuestOfTheWorldsChainHasItsLines) {
    const nlohmann::json quests = Table("questmain");
    const nlohmann::json talks = Table("questtalk");
    int talkQuests = 0;
    for (std::string id = "100100101"; !id.empty();) {
        ASSERT_TRUE(quests.contains(id)) << id;
        const nlohmann::json& row = quests[id];
        if (!row.contains("monster") && !row.contains("item")) {
            ++talkQuests;
            const std::string key = id + "_1";
            ASSERT_TRUE(talks.contains(key) && talks[key].is_array() && !talks[key].empty()) << key;
            for (const nlohmann::json& line : talks[key]) {
                EXPECT_FALSE(line.value("speaker", "").empty()) << key;
                EXPECT_FALSE(line.value("text", "").empty()) << key;
            }
        }
        id = row.contains("next") ? std::to_string(row["next"].get<int64_t>()) : "";
    }
    EXPECT_GE(talkQuests, 1) << "the chain starts with a talk";
}

// The guide's notice waits for the quest the development world's chain
// starts with (handed in by the main job's first talk), so that the travel
// onto map 10200 brings it, as the tour's path to Module23's windows
// expects.
TEST_F(DevData, TheNoticeGuideWaitsForTheWorldsFirstQuest) {
    const nlohmann::json guide = Table(features::names::kGuideConfigTable);
    ASSERT_TRUE(guide.contains(features::names::kGuideNoticeQuestKey));
    const std::string quest = std::to_string(guide[features::names::kGuideNoticeQuestKey].get<int64_t>());
    EXPECT_EQ(quest, "100100101");
    const nlohmann::json quests = Table("questmain");
    ASSERT_TRUE(quests.contains(quest));
    EXPECT_FALSE(quests[quest].contains("monster") || quests[quest].contains("item")) << "a talk quest";
}

// The world's chain as the quest views read it: a quest that counts kills
// of a monster has the by-id target kind, so the quest list's row shows its
// count beside the text and the tracker shows the picture of its target
// (named by the target's id) with the count still missing; the tracker's
// icon atlas holds that picture.
TEST_F(DevData, TheWorldsKillQuestsShowTheirCountAndTarget) {
    namespace n = features::names;
    const nlohmann::json quests = Table("questmain");
    std::vector<std::string> targets;
    for (std::string id = "100100101"; !id.empty();) {
        ASSERT_TRUE(quests.contains(id)) << id;
        const nlohmann::json& row = quests[id];
        if (row.contains("monster")) {
            EXPECT_EQ(row.value(n::kQuestObjectiveKindKey, ""), n::kQuestKindById) << id;
            EXPECT_GE(row.value(n::kQuestRequiredKey, 0), 1) << id;
            // The target of its text B's link: {name|map|x|y|target}.
            const std::string text = row.value(n::kQuestStageTextKeyB, "");
            const std::size_t close = text.find('}'), last = text.rfind('|', close);
            ASSERT_TRUE(close != std::string::npos && last != std::string::npos) << id << ": " << text;
            const std::string target = text.substr(last + 1, close - last - 1);
            EXPECT_EQ(target, std::to_string(row["monster"].get<int64_t>())) << id << " counts another monster";
            targets.push_back(target);
        }
        id = row.contains("next") ? std::to_string(row["next"].get<int64_t>()) : "";
    }
    ASSERT_FALSE(targets.empty()) << "the chain counts kills";
    const fs::path icons =
        kRes / n::kQuestTrackerIconFolder / (std::string(n::kQuestTrackerIconBundle) + kBundleExtension);
    EXPECT_TRUE(HoldsSprites(icons, n::kQuestTrackerIconBundle, targets));
    // Each target's picture shows the monster's head on the round icon, not
    // the bare icon (its rim, its face and its middle: three colours).
    for (const std::string& target : targets) {
        SkinSprite picture;
        ASSERT_TRUE(LoadAtlasSprite(icons, n::kQuestTrackerIconBundle, target, picture));
        const int x0 = picture.sprite["x"].get<int>(), w = picture.sprite["width"].get<int>();
        const int y0 = picture.sprite["y"].get<int>(), h = picture.sprite["height"].get<int>();
        std::set<std::tuple<int, int, int>> colours;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                // The atlas counts rows from the top of the image, the texture from the bottom.
                const engine::Color c = picture.texture->GetPixel(x, picture.texture->height() - 1 - y);
                if (c.a > 0.5f) colours.insert({int(c.r * 255), int(c.g * 255), int(c.b * 255)});
            }
        EXPECT_GT(colours.size(), 5u) << "the tracker's picture of " << target << " is a bare icon";
    }
}

// The quests of the world's chain ask a level a new role has: a role starts
// at the start's level, and no quest of the chain is below it or below the
// quest before it.
TEST_F(DevData, TheWorldsChainAsksLevelsFromTheStartsLevelOn) {
    std::ifstream in(fs::path(DEV_NATIVE_DIR) / "world.json");
    const nlohmann::json start = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(start.is_object() && start.contains("level") && start.contains("firstQuest"));
    const int startLevel = start["level"].get<int>();
    const nlohmann::json quests = Table("questmain");
    int previous = startLevel;
    for (std::string id = std::to_string(start["firstQuest"].get<int64_t>()); !id.empty();) {
        ASSERT_TRUE(quests.contains(id)) << id;
        const nlohmann::json& row = quests[id];
        const int level = row.value(features::names::kQuestFollowUpValueKey, 0);
        EXPECT_GE(level, previous) << id << " asks a level below the one before it (or the start's)";
        previous = level;
        id = row.contains("next") ? std::to_string(row["next"].get<int64_t>()) : "";
    }
}

// The feature menu's top row grows to the left from its anchor (the top-right
// anchor - 160, its first cell 75 further, then a step a cell); the target
// frame stands at the top-left anchor + 340 and reaches 190 to the end of
// its name's box. On the development client's 1136-unit-wide screen the top
// row of a new development role (the start's level, world.json) leaves the
// target frame clear.
TEST_F(DevData, TheMenusTopRowLeavesTheTargetFrameClear) {
    namespace n = features::names;
    using Menu = features::Module82FeatureMenu;
    const nlohmann::json menu = Table(n::kModule82MenuTable);
    std::ifstream in(fs::path(DEV_NATIVE_DIR) / "world.json");
    const nlohmann::json start = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(start.is_object() && start.contains("level"));
    const int startLevel = start["level"].get<int>();
    int topRow = 0;
    // The table's values are texts of numbers, as the client reads them.
    auto number = [](const nlohmann::json& row, const char* key) { return std::stoi(row.value(key, "0")); };
    for (const auto& [key, row] : menu.items())
        if (number(row, n::kModule82MenuKindPath) == 1 && number(row, n::kModule82MenuLevelPath) <= startLevel)
            ++topRow;
    constexpr int kHalfWidth = 1136 / 2;
    const int leftmostCellLeft = kHalfWidth - 160 - 75 - Menu::kStep * (topRow - 1) - Menu::kCellSize / 2;
    const int targetFrameRight = -kHalfWidth + 340 + 190;
    EXPECT_GT(leftmostCellLeft, targetFrameRight) << topRow << " entries in the top row";
}

// The target frame shows an actor's portrait by its row: each actor names
// its own, a picture that is there, and no two actors' pictures are the
// same (山魈王 once wore the wolf's head).
// A monster's, gather point's or NPC's name hangs at its model's head point; the
// world's labels are depth-tested against the ground, which recedes behind
// them: a label hung at the model's feet (no point, or one about the
// ground) stands half inside the ground and loses half its glyphs. Each
// monster and NPC row's model carries the point well over its feet.
TEST_F(DevData, EveryActorsModelHangsItsNameOverItsFeet) {
    namespace en = scene::entity_names;
    // Twice a label's height (font size 20) over the ground.
    constexpr float kLowestHeadPoint = 40;
    const nlohmann::json monsters = Table("monster"), npcs = Table("npc");
    std::set<std::string> models;
    for (const auto& [key, row] : monsters.items())
        models.insert(row.value("model", std::string(en::kMonsterFallbackModel)));
    for (const auto& [key, row] : npcs.items())
        if (row.is_object() && row.contains("model")) models.insert(row["model"].get<std::string>());
    for (const std::string& name : models) {
        std::string error;
        auto b = engine::AssetBundle::LoadFromFile(kRes / en::kActorModelFolder / (name + kBundleExtension), &error);
        ASSERT_TRUE(b) << name << ": " << error;
        auto model = b->LoadAsset(name, engine::AssetType::Model).As<engine::ModelAsset>();
        ASSERT_TRUE(model) << name;
        const auto& nodes = model->nodes();
        const auto point = std::find_if(nodes.begin(), nodes.end(), [](const engine::ModelAsset::Node& n) {
            return n.name == en::kOtherHeadPoint;
        });
        ASSERT_NE(point, nodes.end()) << name << " has no head point " << en::kOtherHeadPoint;
        EXPECT_EQ(point->parent, -1) << name;
        EXPECT_GE(point->position.y, kLowestHeadPoint) << name;
        b->Unload(true);
    }
}

TEST_F(DevData, EveryActorWearsAPortraitOfItsOwn) {
    namespace n = features::names;
    const nlohmann::json actors = Table("monster");
    std::map<std::vector<uint8_t>, std::string> seen;
    for (const auto& [key, row] : actors.items()) {
        if (!row.contains("portrait")) continue;
        EXPECT_EQ(row["portrait"].get<std::string>(), key) << row.value("name", "");
        const fs::path picture =
            kRes / "file" / (std::string(n::kModule82PortraitPathPrefix) + key + n::kModule82IconPathSuffix);
        const std::vector<uint8_t> bytes = ReadFile(picture);
        ASSERT_FALSE(bytes.empty()) << picture;
        const auto [at, first] = seen.emplace(bytes, row.value("name", key));
        EXPECT_TRUE(first) << row.value("name", key) << " wears the picture of " << at->second;
    }
    EXPECT_GE(seen.size(), 2u);
}

// An item's detail names its part by the part texts (part 1 is text 107003,
// each next part the next text): each part's text names what the
// development data wears there, and the piece a new role wears on the part
// is one whose row names that part.
TEST_F(DevData, EachPartsTextNamesThePiecesWornOnIt) {
    const auto texts = KeyValues(Config("texts.gz"));
    const nlohmann::json items = Table("item");
    std::ifstream in(fs::path(DEV_NATIVE_DIR) / "world.json");
    const nlohmann::json start = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(start.is_object() && start.contains("worn"));
    std::map<int, int64_t> worn;
    for (const auto& row : start["worn"]) worn[row[0].get<int>()] = row[1].get<int64_t>();
    struct Case {
        int part;
        const char* text;
    } cases[] = {{1, "武器"}, {2, "衣服"}, {3, "头盔"}, {4, "护腕"},  {5, "腰带"},  {6, "鞋子"},
                 {7, "项链"}, {8, "戒指"}, {9, "护符"}, {10, "披风"}, {11, "时装"}, {12, "令牌"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(texts.at(std::to_string(107002 + c.part)), c.text);
        ASSERT_TRUE(worn.count(c.part)) << "a new role wears a piece there";
        const std::string id = std::to_string(worn[c.part]);
        ASSERT_TRUE(items.contains(id)) << id;
        EXPECT_EQ(items[id].value("type", 0), c.part) << items[id].value("name", "") << " is worn on its own part";
    }
}

// The upgrade window takes a new role's worn pieces of its level and grade
// range and shows beside each the piece of the next tier (its id + 100):
// that piece is for the same part, with stats of its own, or the window
// compares a piece with another part's.
TEST_F(DevData, TheWornPiecesTheUpgradeTakesHaveTheirNextTier) {
    const nlohmann::json items = Table("item");
    const nlohmann::json node = Table(features::names::kModule62Table)[features::names::kModule60Node];
    ASSERT_TRUE(node.is_object());
    const int minLevel = node.value(features::names::kUpgradeMinLevel, 0);
    const int minGrade = node.value(features::names::kUpgradeMinGrade, 0);
    std::ifstream in(fs::path(DEV_NATIVE_DIR) / "world.json");
    const nlohmann::json start = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(start.is_object() && start.contains("worn"));
    int taken = 0;
    for (const auto& row : start["worn"]) {
        const int64_t id = row[1].get<int64_t>();
        const nlohmann::json& piece = items.value(std::to_string(id), nlohmann::json::object());
        const int level = piece.value("level", 0), grade = piece.value("quality", 0);
        if (level < minLevel || level > 100 || grade < minGrade || grade > 5) continue;
        ++taken;
        SCOPED_TRACE(piece.value("name", ""));
        const std::string next = std::to_string(id + 100);
        ASSERT_TRUE(items.contains(next)) << next;
        EXPECT_EQ(items[next].value("type", 0), piece.value("type", -1)) << items[next].value("name", "");
        EXPECT_NE(items[next].value("name", ""), piece.value("name", ""));
    }
    EXPECT_GT(taken, 0) << "a new role wears a piece the window takes";
}

// The group window's first section lists the items of the own character's
// kind (their first general value is the character's variant): each of the
// two variants finds some, or its section stays empty and the sections
// below it stand over one another.
TEST_F(DevData, TheGroupWindowsFirstSectionHoldsItemsForEachVariant) {
    namespace n = features::names;
    const nlohmann::json items = Table("item");
    // The section's key is a dotted path: the group node, then the section.
    const std::string path = n::kModule36GroupKeyA;
    const size_t dot = path.find('.');
    const nlohmann::json group = Table(n::kModule36ConfigTable)[path.substr(0, dot)];
    ASSERT_TRUE(group.is_object() && group.contains(path.substr(dot + 1)));
    std::map<int, int> perVariant;
    for (const auto& id : group[path.substr(dot + 1)]) {
        const std::string key = id.get<std::string>();
        ASSERT_TRUE(items.contains(key)) << key;
        ++perVariant[items[key].value("generalA", 0)];
    }
    for (int variant : {1, 2}) EXPECT_GT(perVariant[variant], 0) << "variant " << variant;
}

// The tables the client reads by name beside the windows' own, each agreeing
// with what it names: the chat's faces are the face list's codes; the hub
// detail's entries are the hub card's three slots by grade, each with its
// name and three values, and their labels are texts; the jump items and the
// use gains name items of the item table (the jumps the items' own); the
// level quest's texts cover every level from 1 to the table's highest, each
// naming a monster or character of the map it names; the excluded tiles are
// tiles of a map's grid that are not served.
TEST_F(DevData, TheTablesReadByNameAgreeWithWhatTheyName) {
    const nlohmann::json items = Table("item");
    const std::string list = Config("list.gz");
    for (const char* name :
         {features::ChatState::kFaceTable, features::names::kHubDetailTable, features::names::kJumpItemTable,
          features::names::kQuestTableD, scene::names::kTileExclusionTable, "itemuse"})
        EXPECT_NE(("," + list + ",").find(std::string(",") + name + ","), std::string::npos) << name << " is listed";

    const nlohmann::json faces =
        nlohmann::json::parse(Config(std::string(features::ChatState::kFaceTable) + ".json.gz"), nullptr, false);
    ASSERT_TRUE(faces.is_array());
    std::set<std::string> codes;
    for (const auto& row : faces) codes.insert(features::ChatState::kFacePrefix + row.value("name", std::string()));
    EXPECT_EQ(codes.size(), size_t(features::ChatState::kFaceCount)) << "one row a face, none twice";
    for (const std::string code : {"#00", "#38", "#n001", "#n006", "#n010"}) EXPECT_TRUE(codes.count(code)) << code;

    const auto texts = KeyValues(Config("texts.gz"));
    namespace rn = features::names;
    for (const char* key : {rn::kHubDetailLabelA, rn::kHubDetailLabelB, rn::kHubDetailLabelC, rn::kHubDetailConfirm})
        EXPECT_TRUE(texts.count(key)) << key;
    const nlohmann::json hub = Table(rn::kHubDetailTable);
    for (int slot = 1; slot <= 3; ++slot)
        for (int grade = 1; grade <= 3; ++grade) {
            SCOPED_TRACE(std::to_string(slot) + rn::kHubDetailSeparator + std::to_string(grade));
            const nlohmann::json& row = hub[std::to_string(slot)][std::to_string(grade)];
            for (const char* key :
                 {rn::kHubDetailNameKey, rn::kHubDetailValueAKey, rn::kHubDetailValueBKey, rn::kHubDetailValueCKey})
                EXPECT_FALSE(row.value(key, std::string()).empty()) << key;
        }

    const nlohmann::json jumps = Table(rn::kJumpItemTable);
    ASSERT_FALSE(jumps.empty());
    for (const auto& [id, row] : jumps.items()) {
        ASSERT_TRUE(items.contains(id)) << id;
        EXPECT_EQ(row.value("jump", 0), items[id].value("jump", -1)) << id << ": the item's own jump";
    }
    for (const auto& [id, row] : items.items())
        if (row.contains("jump")) EXPECT_TRUE(jumps.contains(id)) << id << " has a jump the table leaves out";
    const nlohmann::json uses = Table("itemuse");
    ASSERT_FALSE(uses.empty());
    for (const auto& [id, row] : uses.items()) {
        EXPECT_TRUE(items.contains(id)) << id;
        EXPECT_GT(row.value("gain", 0), 0) << id;
    }

    const nlohmann::json levels = Table(rn::kQuestTableD)[rn::kQuestLevelTextsKey];
    const nlohmann::json maps = Table("map"), monsters = Table("monster"), npcs = Table("npc");
    const int highest = Table(rn::kLevelTable)[rn::kLevelTableMaxKey].get<int>();
    int next = 1;
    for (const auto& entry : levels) {
        ASSERT_EQ(entry.size(), 3u);
        EXPECT_EQ(entry[0].get<int>(), next) << "the ranges follow each other from level 1";
        next = entry[1].get<int>() + 1;
        // The stage text's target: {name|map|x|y|id}.
        std::smatch m;
        const std::string text = entry[2].get<std::string>();
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(\{[^|]+\|(\d+)\|\d+\|\d+\|(\d+)\})"))) << text;
        EXPECT_TRUE(maps.contains(m[1].str())) << text;
        EXPECT_TRUE(monsters.contains(m[2].str()) || npcs.contains(m[2].str())) << text;
    }
    EXPECT_GT(next, highest) << "every level has its text";

    // A map's tiles lie in its folder under the download sub-folder root.
    const fs::path tiles = kRes / std::string(framework::AssetPaths::SubFolderRoot).substr(1);
    const nlohmann::json excluded = Table(scene::names::kTileExclusionTable);
    ASSERT_FALSE(excluded.empty());
    for (const auto& [folder, files] : excluded.items()) {
        ASSERT_TRUE(fs::is_directory(tiles / folder)) << folder << " is a map's tile folder";
        for (const auto& file : files) {
            const std::string name = file.get<std::string>();
            EXPECT_EQ(name.rfind(folder + "_", 0), 0u) << name;
            EXPECT_FALSE(fs::exists(tiles / folder / name)) << name << " is excluded and not served";
        }
        EXPECT_TRUE(fs::exists(tiles / folder / (folder + "_0_3" + scene::names::kTileExtension)))
            << "the tiles beside them are served";
    }
}

// The collider table gives models of the world both kinds of centre: three
// coordinates, or half a height; every row has the three sizes, all numbers.
// A placed scenery takes the own character in when it walks within 95 units
// (for 100 ticks, in which no tap walks it). On the development map the
// scenery stands off the open ground the development world plays on: the
// own character's entry, the village head, the sword it drops there and the
// walk between them.
TEST_F(DevData, TheMapsSceneryStandsOffTheOpenGroundOfTheWorld) {
    const nlohmann::json scenery = Table("scenery");
    ASSERT_TRUE(scenery.contains("1001"));
    struct Place {
        const char* what;
        int x, y;
    } places[] = {{"the entry", 400, 800}, {"the village head", 420, 520}, {"the sword", 500, 930}};
    constexpr double kClear = 200;  // the take-in reach and a few steps more
    for (const auto& s : scenery["1001"]["list"])
        for (const Place& p : places)
            EXPECT_GT(std::hypot(s["x"].get<double>() - p.x, s["y"].get<double>() - p.y), kClear)
                << "scenery " << s["index"] << " by " << p.what;
}

TEST_F(DevData, ColliderRowsHoldACentreOrAHeightAndASize) {
    using ui::EntityRegistry;
    const nlohmann::json table = Table(EntityRegistry::kColliderTable);
    const nlohmann::json npc = Table("npc"), entity = Table("entity");
    std::set<std::string> models;
    for (const auto& [id, row] : npc.items()) models.insert(row.value("model", ""));
    for (const auto& [map, rows] : entity.items())
        for (const auto& row : rows) models.insert(row.value("model", ""));
    auto number = [](const nlohmann::json& row, const char* key) {
        return row.contains(key) && row[key].is_string() && std::isfinite(std::stof(row[key].get<std::string>()));
    };
    int centres = 0, heights = 0;
    for (const auto& [model, row] : table.items()) {
        EXPECT_TRUE(models.count(model)) << model << " is no model of the world";
        for (const char* key : EntityRegistry::kSizeKeys) EXPECT_TRUE(number(row, key)) << model << " " << key;
        if (row.contains(EntityRegistry::kCenterKey)) {
            ++centres;
            for (const char* key : EntityRegistry::kCenterKeys) EXPECT_TRUE(number(row, key)) << model << " " << key;
        } else {
            ++heights;
            EXPECT_TRUE(number(row, EntityRegistry::kHeightKey)) << model;
        }
    }
    EXPECT_GT(centres, 0);
    EXPECT_GT(heights, 0);
}

TEST_F(DevData, SoundTableNamesLoadableClips) {
    nlohmann::json sound = Table("sound");
    std::set<std::string> clips;
    for (auto& [name, entry] : sound.items()) {
        if (name == "map_sounds") {
            for (auto& [map, list] : entry.items())
                for (auto& e : list) clips.insert(e["name"].get<std::string>());
            continue;
        }
        int kind = entry["kind"].get<int>();
        EXPECT_GE(kind, 1) << name;
        EXPECT_LE(kind, 6) << name;
        clips.insert(entry["clip"].get<std::string>());
    }
    nlohmann::json maps = Table("map");
    for (auto& [id, map] : maps.items()) EXPECT_TRUE(sound.contains(map["music"].get<std::string>())) << id;
    for (const std::string& clip : clips) {
        std::string error;
        auto b = engine::AssetBundle::LoadFromFile(kRes / "sound" / (clip + kBundleExtension), &error);
        ASSERT_TRUE(b) << clip << ": " << error;
        auto all = b->LoadAll();
        ASSERT_EQ(all.size(), 1u) << clip;
        auto c = all[0].As<engine::AudioClip>();
        ASSERT_TRUE(c) << clip;
        EXPECT_GT(c->length(), 0.05f) << clip;
        EXPECT_EQ(b->mainAsset(), all[0]) << clip;
        b->Unload(false);
    }
}

TEST_F(DevData, BundleIndexAndSharedUiBundle) {
    // Every bundle below res/, by its name.
    std::map<std::string, fs::path> bundles;
    for (auto& e : fs::recursive_directory_iterator(kRes)) {
        std::string f = e.path().filename().string();
        if (f.size() > strlen(kBundleExtension) && f.ends_with(kBundleExtension))
            bundles[f.substr(0, f.size() - strlen(kBundleExtension))] = e.path();
    }
    for (const auto& [asset, bundle] : KeyValues(Config("bundles.gz"))) {
        ASSERT_TRUE(bundles.count(bundle)) << asset << " -> " << bundle;
        auto b = engine::AssetBundle::LoadFromFile(bundles[bundle]);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->LoadAsset(asset)) << asset << " in " << bundle;
        b->Unload(true);
    }
    auto common = engine::AssetBundle::LoadFromFile(kRes / "ui" / (std::string("common") + kBundleExtension));
    ASSERT_TRUE(common);
    auto tex = common->mainAsset().As<engine::Texture2D>();
    ASSERT_TRUE(tex);
    EXPECT_GT(tex->width(), 0);
    EXPECT_TRUE(common->LoadAsset<engine::Texture2D>("missing"));  // the asset used when the index knows none
    auto atlas = common->LoadAsset<engine::PrefabAsset>("common_atlas");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(nlohmann::json::parse(atlas->text(), nullptr, false).contains("sprites"));
}

// The bundles the client asks for by the names of its own headers hold the
// asset it loads from them: the click sound, and the models it makes into
// game objects (the spinner, the destination marker, the loading art, the
// role stage's backdrop and models).
TEST_F(DevData, ClientNamedBundlesHoldTheirAssets) {
    std::string error;
    const std::string soundFolder = std::string(framework::AssetPaths::SoundFolder).substr(1);
    auto sound = engine::AssetBundle::LoadFromFile(
        kRes / soundFolder / (std::string(boot::login::kClickSound) + kBundleExtension), &error);
    ASSERT_TRUE(sound) << error;
    auto all = sound->LoadAll();
    ASSERT_EQ(all.size(), 1u);
    ASSERT_TRUE(all[0].As<engine::AudioClip>());
    EXPECT_GT(all[0].As<engine::AudioClip>()->length(), 0.0f);

    using ui::LoadingOverlay;
    struct Case {
        const char* folder;
        const char* bundle;
        const char* asset;
    } cases[] = {
        {boot::ScreenBlocker::kSpinnerFolder, boot::ScreenBlocker::kSpinnerBundle, boot::ScreenBlocker::kSpinnerPrefab},
        {scene::ActionIndicator::kPrefabFolder, scene::ActionIndicator::kMarkerFile,
         scene::ActionIndicator::kMarkerAsset},
        {LoadingOverlay::kArtFolder, LoadingOverlay::kArtDefault, LoadingOverlay::kArtDefault},
        {LoadingOverlay::kArtFolder, LoadingOverlay::kArt2, LoadingOverlay::kArt2},
        {LoadingOverlay::kArtFolder, LoadingOverlay::kArt3, LoadingOverlay::kArt3},
        {LoadingOverlay::kArtFolder, LoadingOverlay::kArt4, LoadingOverlay::kArt4},
        {features::names::kTouchMaskPointerFolder, features::names::kTouchMaskPointerAsset,
         features::names::kTouchMaskPointerAsset},
        {boot::login::kStageFolder, boot::login::kBackdropBundle, boot::login::kBackdropBundle},
        {boot::login::kStageFolder, boot::login::kModelsBundle, boot::login::kModelsBundle}};
    // What InstantiateGameObject makes into game objects: a model of that name.
    for (const Case& c : cases)
        EXPECT_TRUE(HoldsModel(kRes / c.folder / (std::string(c.bundle) + kBundleExtension), c.asset));
}

// The login front end's own art: the login scene's bundle with the login
// atlas (every sprite its screens name), the effects of its screens, each a
// model of its own name, and the role stage's music and job voices.
TEST_F(DevData, TheLoginFrontEndsArtIsThere) {
    namespace l = boot::login;
    namespace sp = boot::login::sprites;
    std::vector<std::string> sprites = {
        sp::kLoginButton,   sp::kBar,        sp::kEnterButton, sp::kNoticeButton,    sp::kCloseButton,
        sp::kPopupFrame,    sp::kTab,        sp::kTabSelected, sp::kButton,          sp::kButtonSelected,
        sp::kButtonClosed,  sp::kDecoration, sp::kRoleBack,    sp::kRoleBackPressed, sp::kCreate,
        sp::kCreatePressed, sp::kNameBar,    sp::kRandomName};
    for (int status = -1; status <= 2; ++status) sprites.push_back(sp::kStatusPrefix + std::to_string(status));
    for (int job = 1; job <= 4; ++job) {
        sprites.push_back(sp::kJobButtonPrefix + std::to_string(job));
        sprites.push_back(sp::kJobButtonPrefix + std::to_string(job) + sp::kUnselectedSuffix);
        sprites.push_back(sp::kJobCaptionPrefix + std::to_string(job));
    }
    EXPECT_TRUE(HoldsSprites(kRes / l::kLoginBundleFolder / (std::string(l::kLoginBundle) + kBundleExtension),
                             l::kLoginBundle, sprites));
    for (const char* effect :
         {l::kDecorationEffect1, l::kDecorationEffect2, l::kDecorationEffect3, l::kDecorationEffect4,
          l::kDecorationEffect5, l::kDecorationEffect6, l::kCreateEffect, l::kMarkerEffect})
        EXPECT_TRUE(HoldsModel(kRes / l::kEffectFolder / (std::string(effect) + kBundleExtension), effect));
    const std::string soundFolder = std::string(framework::AssetPaths::SoundFolder).substr(1);
    std::vector<std::string> sounds = {l::kStageMusic};
    for (int job = 1; job <= 3; ++job) sounds.push_back(l::kVoicePrefix + std::to_string(job));
    for (const std::string& name : sounds) {
        std::string error;
        auto bundle = engine::AssetBundle::LoadFromFile(kRes / soundFolder / (name + kBundleExtension), &error);
        ASSERT_TRUE(bundle) << error;
        auto all = bundle->LoadAll();
        ASSERT_EQ(all.size(), 1u) << name;
        EXPECT_TRUE(all[0].As<engine::AudioClip>()) << name;
    }
}

// Module53's upgrade page reads the level table by level: the stage
// thresholds, and for every level up to the last its bar maximum, three
// stats and a price whose item the item table knows; its stage-change show
// loads the member's model named in the kind table and its effects, each
// bundle holding a model of its own name.
// Module82's level bar: every level up to the highest has its need.
TEST_F(DevData, Module82LevelTableHasANeedForEveryLevelBelowTheHighest) {
    namespace n = features::names;
    const nlohmann::json levels = Table(n::kModule82LevelTable);
    const int highest = levels[n::kModule82LevelTableMaxKey].get<int>();
    ASSERT_GT(highest, 40) << "the development character's start level 40 has a need";
    for (int level = 1; level < highest; ++level)
        EXPECT_GT(levels[std::to_string(level)][0].get<int64_t>(), 0) << "level " << level;
}

// Module53's pick window describes each record of table 4 by its kind's
// pick texts: a format filled from the first list (and the second, when it
// has entries) at the record's level, and the amount each level below the
// top one needs.
TEST_F(DevData, Module53RecordsCarryTheirPickTexts) {
    namespace n = features::names;
    const nlohmann::json table = Table("stage");
    const auto key = [](const char* path) { return std::string(path).substr(1); };
    int records = 0;
    for (const auto& [id, row] : table.items()) {
        if (!row.is_object() || !row.contains("name")) continue;
        ++records;
        ASSERT_TRUE(row.contains(key(n::kModule53PickFormat))) << id;
        const std::string format = row[key(n::kModule53PickFormat)].get<std::string>();
        const auto& a = row[key(n::kModule53PickArgsA)];
        const auto& b = row[key(n::kModule53PickArgsB)];
        const auto& levels = row[key(n::kModule53PickLevels)];
        EXPECT_NE(format.find("{0}"), std::string::npos) << id;
        EXPECT_EQ(format.find("{1}") != std::string::npos, !b.empty()) << id << ": the second list fills {1}";
        EXPECT_GE(a.size(), levels.size()) << id;
        if (!b.empty()) EXPECT_GE(b.size(), levels.size()) << id;
        for (std::size_t level = 1; level < levels.size(); ++level)
            EXPECT_GT(row[key(n::kModule53PickNeed) + std::to_string(level)].get<int>(), 0) << id << " level " << level;
    }
    EXPECT_GT(records, 0);
}

TEST_F(DevData, Module53LevelTableAndShowBundles) {
    namespace n = features::names;
    nlohmann::json levels = Table("reward");
    nlohmann::json items = Table("item");
    const nlohmann::json& keys = levels["module53"];
    const int maxLevel = keys["max_level"].get<int>();
    int previous = 0;
    for (int s = 0; s < 4; ++s) {
        const int threshold = keys["stage" + std::to_string(s)].get<int>();
        EXPECT_GT(threshold, previous) << "stage " << s;
        EXPECT_LE(threshold, maxLevel) << "stage " << s;
        EXPECT_TRUE(keys.contains("stage_value" + std::to_string(s))) << "stage " << s;
        previous = threshold;
    }
    for (int level = 1; level <= maxLevel; ++level) {
        const nlohmann::json& row = levels[std::to_string(level)];
        ASSERT_TRUE(row.is_object()) << "level " << level;
        EXPECT_GT(row["exp"].get<int>(), 0) << "level " << level;
        EXPECT_EQ(row["stats"].size(), 3u) << "level " << level;
        const std::string item = row["item"].get<std::string>();
        if (level < maxLevel) {
            EXPECT_TRUE(items.contains(item)) << "level " << level << " costs unknown item " << item;
            EXPECT_GT(row["count"].get<int>(), 0) << "level " << level;
        } else {
            EXPECT_EQ(item, n::kModule53UpgradeNoCost) << "the last level has no next level to pay for";
        }
    }

    struct Case {
        std::string folder, bundle;
    };
    std::vector<Case> cases;
    const nlohmann::json kinds = Table("limit");
    // The member kinds' rows; the member places' unlock table beside them has no model.
    for (auto& [kind, row] : kinds.items())
        if (row.contains("model")) cases.push_back({n::kModule53ModelFolder, row["model"]});
    for (const char* e :
         {n::kModule53ButtonEffect, n::kModule53ExpBarEffect, n::kModule53UpgradeResultA, n::kModule53UpgradeResultB,
          n::kModule53SwapEffect, n::kModule53StageBase0, n::kModule53StageBase1, n::kModule53StageBase2,
          n::kModule53StageBase3, n::kModule53StageBase4, n::kModule53StageModel0, n::kModule53StageModel1,
          n::kModule53StageModel2, n::kModule53StageModel3})
        cases.push_back({n::kModule53EffectFolder, e});
    for (const char* e : {n::kModule53ClickEffect, n::kModule53BarMarker})
        cases.push_back({n::kModule53UiEffectFolder, e});
    std::string error;
    for (const Case& c : cases) {
        auto b = engine::AssetBundle::LoadFromFile(kRes / c.folder / (c.bundle + kBundleExtension), &error);
        ASSERT_TRUE(b) << c.folder << "/" << c.bundle << ": " << error;
        EXPECT_TRUE(b->LoadAsset(c.bundle, engine::AssetType::Model).As<engine::ModelAsset>()) << c.bundle;
        b->Unload(true);
    }
}

// The feature windows' own bundles hold what the windows take from them:
// the effects and models they make into game objects (Module35's symbols
// for both counters, the bare prefix a tile that stays at 0 asks for, the
// zero text and the five tiers), and the sprites of the atlases they draw
// from (Module43's rewards below id 4 are sprites named by the id).
TEST_F(DevData, FeatureWindowBundlesHoldWhatTheWindowsTake) {
    namespace n = features::names;
    struct Model {
        std::string folder, bundle, asset;
    };
    std::vector<Model> models = {{n::kModule36EffectFolder, n::kModule36CentreEffect, n::kModule36CentreEffect},
                                 {n::kModule36EffectFolder, n::kModule36IntroEffectA, n::kModule36IntroEffectA},
                                 {n::kModule36EffectFolder, n::kModule36IntroEffectB, n::kModule36IntroEffectB},
                                 {n::kModule36EffectFolder, n::kModule36IntroEffectC, n::kModule36IntroEffectC},
                                 {n::kModule36EffectFolder, n::kModule36FlightEffect, n::kModule36FlightEffect},
                                 {n::kModule35SymbolFolder, n::kModule35EffectBundle, n::kModule35EffectBundle},
                                 {n::kModule37BundleFolder, n::kModule37EffectBundle, n::kModule37EffectBundle},
                                 {n::kModule55BundleFolder, n::kModule55HighlightBundle, n::kModule55HighlightPrefab},
                                 {n::kModule55BundleFolder, n::kModule55EffectBundle, n::kModule55EffectPrefab},
                                 {n::kModule56EffectFolder, n::kModule56EffectA, n::kModule56EffectA},
                                 {n::kModule56EffectFolder, n::kModule56EffectB, n::kModule56EffectB},
                                 {n::kModule56EffectFolder, n::kModule56EffectC, n::kModule56EffectC},
                                 {n::kModule56ModelFolder, n::kModule56DiceModel, n::kModule56DiceModel},
                                 {n::kModule56ModelFolder, n::kModule56PromptModel, n::kModule56PromptModel},
                                 {n::kModule58BBundleFolder, n::kModule58BEffectA, n::kModule58BEffectA},
                                 {n::kModule58BBundleFolder, n::kModule58BEffectB, n::kModule58BEffectB}};
    for (const char* prefix : {n::kModule35SymbolPrefixA, n::kModule35SymbolPrefixB})
        for (const std::string body : {"", n::kModule35SymbolZero, "1", "2", "3", "4", "5"})
            models.push_back({n::kModule35SymbolFolder, prefix + body, prefix + body});
    for (const Model& m : models) EXPECT_TRUE(HoldsModel(kRes / m.folder / (m.bundle + kBundleExtension), m.asset));

    struct Atlas {
        std::string folder, bundle;
        std::vector<std::string> sprites;
    };
    std::vector<Atlas> atlases = {
        {n::kModule37BundleFolder,
         n::kModule37BundleName,
         {n::kModule37PanelSprite, n::kModule37AmountSprite, n::kModule37HeaderSprite, n::kModule37FrameSprite,
          n::kModule37ButtonSprite, n::kModule37BadgeSprite, n::kModule37HighlightSprite, n::kModule37CellFrameSprite,
          n::kModule37DimSprite}},
        {n::kModule40SecondFolder, n::kModule40SecondButtonBundle, {n::kModule40SecondButtonImage}},
        {n::kModule40SecondFolder, n::kModule40SecondButtonBundleB, {n::kModule40SecondButtonImageB}},
        {n::kModule55BundleFolder, n::kModule55WindowName, {n::kModule55Background}},
        {n::kModule58BBundleFolder, n::kModule58BBundleFolder, {n::kModule58BPicture}},
        {n::kModule59PreviewFolder, n::kModule59PreviewAtlas, {n::kModule59PreviewAsset}},
        {n::kModule43PictureSuffix, n::kModule43RewardFolder, {}}};
    const nlohmann::json module43 = Table(n::kModule43WindowName);
    const std::string rewards = std::string(n::kModule43RewardSuffix).substr(1);
    for (auto& [key, row] : module43.items())
        if (row.contains(rewards))
            for (const auto& reward : row[rewards]) {
                const std::string id = reward[n::kModule43RewardIdKey].get<std::string>();
                if (std::stoi(id) < 4) atlases.back().sprites.push_back(id);
            }
    EXPECT_FALSE(atlases.back().sprites.empty()) << "the sample's rewards name no picture of the reward atlas";
    for (const Atlas& a : atlases)
        EXPECT_TRUE(HoldsSprites(kRes / a.folder / (a.bundle + kBundleExtension), a.bundle, a.sprites));
}

// The pictures screens ask for by sprite name are sprites of the development
// skin (a missing one draws as the magenta stand-in): the screen blocker's
// dimmer, Module90's number unit and close button, the item icon's badge,
// Module98's level digits, each main-screen entry's own picture, which
// carries the entry's caption, so no two entries share one, the item
// panels' and the bag's pictures, the feature introduction's backdrop and
// the item list cells' pictures.
TEST_F(DevData, NamedPicturesAreSkinSprites) {
    namespace n = features::names;
    const nlohmann::json description = SkinAtlas();
    ASSERT_FALSE(description.is_null()) << "the skin's atlas does not load";
    const std::set<std::string> sprites = SkinSpriteNames(description);

    std::vector<std::string> wanted = {boot::ScreenBlocker::kDimmerSprite, n::kModule90UnitSprite,
                                       n::kModule90CloseSprite, n::kModule87RulesSprite,
                                       ui::ItemIconCell::kBadgeSprite};
    for (int digit = 0; digit <= 9; ++digit) wanted.push_back(n::kModule98DigitPrefix + std::to_string(digit));
    std::set<std::string> entryPictures;
    const nlohmann::json menu = Table(n::kModule82MenuTable);
    ASSERT_FALSE(menu.empty());
    for (auto& [row, entry] : menu.items()) {
        const std::string icon = entry[n::kModule82MenuIconPath].get<std::string>();
        // Every entry has a captioned picture of its own.
        EXPECT_EQ(icon.rfind("dev_entry_", 0), 0u) << "entry " << row << " has the plain icon " << icon;
        EXPECT_TRUE(entryPictures.insert(icon).second) << "entry " << row << " shares its picture " << icon;
        wanted.push_back(icon);
    }
    // The waypoint card rebuilds its buttons over the countdown ring's atlas.
    ASSERT_EQ(std::string(n::kHubCountdownAtlas), "devskin");
    for (int i = 1; i <= 4; ++i) wanted.push_back(n::kHubCardArtWaypointPrefix + std::to_string(i));
    // Module87's clock puts a colon between its digits.
    wanted.push_back(n::kModule87ClockColon);
    // The item detail panels: the equipment's stamp, its two scroll arrows,
    // the ten star tiers (and the empty one) and the currency icons.
    namespace pn = features::panel_names;
    for (const char* name : {pn::kStampSprite, pn::kArrowDownSprite, pn::kArrowUpSprite}) wanted.push_back(name);
    for (int tier = 0; tier <= 10; ++tier) wanted.push_back(pn::kStarSpritePrefix + std::to_string(tier));
    for (int currency = 1; currency <= 4; ++currency) wanted.push_back(pn::kCurrencyPrefix + std::to_string(currency));
    // The bag slot's arrows against the worn equipment, and the dimmed
    // backdrop of the guide's feature introduction.
    wanted.push_back(features::bag_names::kArrowUpSprite);
    wanted.push_back(features::bag_names::kArrowDownSprite);
    wanted.push_back(n::kFeatureIntroBackgroundSprite);
    // The item list panel's cells: the row, its selected look, the marker of
    // an item of another group (laid over the row) and the flag.
    for (const char* name : {n::kItemListCellBackSprite, n::kItemListCellSelectedSprite, n::kItemListCellMarkerSprite,
                             n::kItemListCellFlagSprite})
        wanted.push_back(name);
    // The main screen's activity list shows an entry per activity the world
    // lists (Module42's reply), by its id.
    const nlohmann::json activities = Table("Module42Window");
    for (auto& [row, activity] : activities.items())
        if (activity.is_object() && activity.contains("kind") && activity["kind"].is_number())
            wanted.push_back(n::kModule82ButtonSpritePrefix + std::to_string(activity["kind"].get<int64_t>()));
    // The quest tracker's kind icon of every target kind (a word on its
    // disc: a bare disc reads as a coin).
    for (const char* kind : {n::kQuestKindTalk, n::kQuestKindById, n::kQuestKindCollect, n::kQuestKindImage,
                             n::kQuestKindModel, n::kQuestKindStoryA, n::kQuestKindStoryB, n::kQuestKindStoryC})
        wanted.push_back(std::string(n::kQuestKindIconPrefix) + kind);
    wanted.push_back(n::kQuestStoryKindIcon);
    wanted.push_back(n::kQuestTrackerKindSprite);
    for (const std::string& name : wanted) EXPECT_TRUE(sprites.count(name)) << name << " is no sprite of the skin";
}

// The player menu of a chat name shows its actions as round pictures: each
// picture is a sprite of the skin of its own and carries the words of the
// button it stands for (the button names are texts 100455 on, in the
// menu's order: 1, 2, 3, 4, 6, then 5).
TEST_F(DevData, ThePlayerMenusPicturesCarryTheirButtonsWords) {
    const nlohmann::json description = SkinAtlas();
    ASSERT_FALSE(description.is_null()) << "the skin's atlas does not load";
    const std::set<std::string> sprites = SkinSpriteNames(description);
    std::ifstream in(fs::path(DEV_NATIVE_DIR) / ".." / "src" / "res" / "ui" / "devskin" / "devskin.skin.json");
    ASSERT_TRUE(in);
    std::map<std::string, std::string> captions;
    const nlohmann::json recipes = nlohmann::json::parse(in);
    for (const auto& s : recipes["sprites"])
        if (s.contains("caption")) captions[s["name"].get<std::string>()] = s["caption"].get<std::string>();
    auto texts = KeyValues(Config("texts.gz"));
    const int order[6] = {0, 1, 2, 3, 5, 4};
    std::set<std::string> seen;
    for (std::size_t i = 0; i < ui::popup::kActionSprites.size(); ++i) {
        const std::string sprite = ui::popup::kActionSprites[i];
        EXPECT_TRUE(sprites.count(sprite)) << sprite << " is no sprite of the skin";
        EXPECT_TRUE(seen.insert(sprite).second) << sprite << " stands for two buttons";
        std::string words = captions[sprite];
        words.erase(std::remove(words.begin(), words.end(), '\n'), words.end());
        EXPECT_EQ(words, texts.at(std::to_string(100455 + order[i]))) << sprite;
    }
}

// The hit counter sets its background and bar at their own size (the UI
// factory's pixel-perfect size): a picture with a slicing border would keep
// the widget's default size and stand as a large plate by the own character.
TEST_F(DevData, TheHitCountersPicturesArePlainSkinSprites) {
    const nlohmann::json description = SkinAtlas();
    ASSERT_FALSE(description.is_null()) << "the skin's atlas does not load";
    for (const char* name : {scene::HitComboCounter::kBackgroundSprite, scene::HitComboCounter::kBarSprite}) {
        const nlohmann::json* found = nullptr;
        for (const auto& s : description["sprites"])
            if (s["name"] == name) found = &s;
        ASSERT_NE(found, nullptr) << name << " is no sprite of the skin";
        for (const auto& side : (*found)["border"]) EXPECT_EQ(side.get<int>(), 0) << name << " is sliced";
        EXPECT_LE((*found)["width"].get<int>(), 120) << name;
        EXPECT_LE((*found)["height"].get<int>(), 60) << name;
    }
}

// The named popups are loose pictures at their path: the fixed names the
// client shows and the numbers the world sends.
// The target frame shows an actor's portrait by its row's key: the wolf and
// the spirit child beside him are told apart by more than the backdrop's
// shade (a beast's head, a child's face).
TEST_F(DevData, TheTargetFramesPortraitsShowWhoIsTargeted) {
    namespace n = features::names;
    const nlohmann::json monsters = Table("monster");
    const std::string folder = std::string(framework::AssetPaths::FileFolder).substr(1);
    auto portrait = [&](const char* row) {
        const std::string key = monsters[row]["portrait"].get<std::string>();
        auto texture = std::make_unique<engine::Texture2D>(2, 2);
        EXPECT_TRUE(texture->LoadImage(
            ReadFile(kRes / folder / (n::kModule82PortraitPathPrefix + key + n::kModule82IconPathSuffix))))
            << row;
        return texture;
    };
    const auto wolf = portrait("4004"), child = portrait("4005");
    ASSERT_EQ(wolf->width(), child->width());
    ASSERT_EQ(wolf->height(), child->height());
    int differing = 0;
    for (int y = 0; y < wolf->height(); ++y)
        for (int x = 0; x < wolf->width(); ++x) {
            const engine::Color a = wolf->GetPixel(x, y), b = child->GetPixel(x, y);
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.3f;
        }
    EXPECT_GT(differing, wolf->width() * wolf->height() / 10);
}

// Every cast the development world reports for a caster other than the own
// character (the wolf's bite of module103_attacked) has its row in the
// monster skill table, with the text and the hit effect the presentation
// plays; the companions' table is there with the companion's silent skill.
TEST_F(DevData, TheWorldsMonsterCastsHaveTheirSkillRows) {
    namespace c = scene::combat_names;
    const nlohmann::json monsters = Table(c::kMonsterSkillTable);
    std::vector<std::pair<std::string, std::string>> casts;
    for (const auto& file : fs::directory_iterator(WORLD_DIR)) {
        if (file.path().extension() != ".script") continue;
        for (const std::string& line : Lines(ReadWorld(file.path()))) {
            if (line.find("reply Msg0057 ") == std::string::npos) continue;
            auto field = [&](const std::string& name) {
                const size_t at = line.find(" " + name + "=");
                if (at == std::string::npos) return std::string();
                const size_t from = at + name.size() + 2;
                return line.substr(from, line.find(' ', from) - from);
            };
            const std::string caster = field("casterId"), skill = field("skillId");
            if (caster == "10001" || caster == "$ownId" || caster.empty() || caster[0] == '@') continue;
            casts.emplace_back(caster, skill);
        }
    }
    ASSERT_FALSE(casts.empty());
    for (const auto& [caster, skill] : casts) {
        ASSERT_TRUE(monsters.contains(skill)) << "caster " << caster << " skill " << skill;
        const nlohmann::json& row = monsters[skill];
        EXPECT_FALSE(row.value(c::kText, std::string()).empty()) << skill;
        EXPECT_GT(row.value(c::kEffectId, 0), 0) << skill;
    }
    const nlohmann::json companions = Table(c::kCompanionSkillTable);
    EXPECT_TRUE(companions.contains(std::to_string(c::kSilentCompanionSkill)));
}

// The development world's Module37 state fills the whole prize row, each
// prize, combined prize and board slot an item of the item table (a
// covered slot's id is negative), the board's slots both before the role's
// claim and after it ($claimed(KEY|CLAIMED|NOT)).
TEST_F(DevData, TheWorldsModule37StateFillsItsPrizeRowWithItems) {
    const nlohmann::json items = Table("item");
    std::string state;
    for (const std::string& line : Lines(ReadWorld(fs::path(WORLD_DIR) / "module37.script")))
        if (line.find("reply Msg0991 ") != std::string::npos) state = line;
    ASSERT_FALSE(state.empty());
    auto text = [&](const std::string& name) {
        const size_t at = state.find(" " + name + "=");
        if (at == std::string::npos) return std::string();
        const size_t from = at + name.size() + 2;
        return state.substr(from, state.find(' ', from) - from);
    };
    auto list = [&](const std::string& value) { return nlohmann::json::parse(value, nullptr, false); };
    std::string board = text("slots");
    const std::string claimed = "$claimed(";
    std::vector<std::string> boards{board};
    if (board.starts_with(claimed) && board.ends_with(")")) {
        board = board.substr(claimed.size(), board.size() - claimed.size() - 1);
        const size_t first = board.find('|'), second = board.find('|', first + 1);
        ASSERT_NE(second, std::string::npos) << board;
        boards = {board.substr(first + 1, second - first - 1), board.substr(second + 1)};
    }
    const nlohmann::json prizes = list(text("prizes")), combined = list(text("combinedPrizes"));
    std::vector<nlohmann::json> slots;
    for (const std::string& b : boards) slots.push_back(list(b));
    ASSERT_TRUE(prizes.is_array() && combined.is_array()) << state;
    for (const nlohmann::json& b : slots) ASSERT_TRUE(b.is_array()) << state;
    EXPECT_EQ(prizes.size(), size_t(features::Module37Window::kPrizeCells));
    EXPECT_FALSE(combined.empty());
    std::vector<const nlohmann::json*> all{&prizes, &combined};
    for (const nlohmann::json& b : slots) all.push_back(&b);
    for (const nlohmann::json* rows : all)
        for (const auto& row : *rows) {
            const int id = row.value("itemId", 0);
            EXPECT_TRUE(items.contains(std::to_string(std::abs(id)))) << row.dump();
        }
}

TEST_F(DevData, NamedPopupsArePictures) {
    namespace n = features::names;
    using ui::NamedPopupEntry;
    const std::string folder = std::string(framework::AssetPaths::FileFolder).substr(1);
    std::vector<std::string> names = {n::kHubStageFirstEffect,        n::kHubStageSecondEffect,
                                      n::kHubResultBonusPopup,        n::kModule82TargetNoticeName,
                                      n::kGuideShowcasePopup,         NamedPopupEntry::kReplacingName,
                                      NamedPopupEntry::kReplacedName, features::module103_names::kFixedPopupName};
    for (int number = 1; number <= 4; ++number) names.push_back(std::to_string(number));
    for (const std::string& name : names) {
        const std::vector<uint8_t> bytes =
            ReadFile(kRes / folder / (NamedPopupEntry::kPathPrefix + name + NamedPopupEntry::kPathSuffix));
        ASSERT_FALSE(bytes.empty()) << name << " is not in the sample";
        engine::Texture2D texture(2, 2);
        EXPECT_TRUE(texture.LoadImage(bytes)) << name << " does not decode";
    }
}

// The effects and models windows load by the names of their names files
// are bundles holding a model of their own name: Module91's page and
// purchase effects, Module94's quest mark and the figure its story view
// brings back, Module13's level-up, Module24's and Module28's two, and
// Module53's pair page effects.
TEST_F(DevData, FeatureEffectsAreBundlesOfTheirModel) {
    namespace n = features::names;
    const std::pair<const char*, const char*> effects[] = {
        {n::kModule91EffectKind, n::kModule91EffectPage0},     {n::kModule91EffectKind, n::kModule91EffectPage1},
        {n::kModule91EffectKind, n::kModule91EffectPage2},     {n::kModule91EffectKind, n::kModule91EffectPage3},
        {n::kModule91EffectKind, n::kModule91EffectPage4},     {n::kModule91EffectKind, n::kModule91EffectFirst},
        {n::kModule91EffectKind, n::kModule91EffectSecond},    {n::kModule91EffectKind, n::kModule91EffectExtra},
        {n::kModule91EffectKind, n::kModule91EffectCompanion}, {n::kModule94EffectFolder, n::kModule94MarkEffect},
        {n::kModule94EffectFolder, n::kModule94ReturnModel},   {n::kModule13EffectFolder, n::kModule13EffectName},
        {n::kModule24EffectFolder, n::kModule24EffectName},    {n::kModule28EffectFolder, n::kModule28LevelUpEffect},
        {n::kModule53EffectFolder, n::kModule53GlowEffect},    {n::kModule53MarkerFolder, n::kModule53MarkerEffect},
        {n::kModule53EffectFolder, n::kModule53BarEffect},     {n::kModule53EffectFolder, n::kModule53StageEffect},
        {n::kModule53EffectFolder, n::kModule53DigitEffect}};
    for (const auto& [folder, name] : effects)
        EXPECT_TRUE(HoldsModel(kRes / folder / (std::string(name) + kBundleExtension), name));
}

// The instance entry cell's bundles at their loose-file paths: the cell's
// own, and the action button's effect holding a model of its name.
TEST_F(DevData, InstanceEntryBundlesAreLooseFileBundles) {
    namespace n = features::names;
    const fs::path folder = kRes / std::string(framework::AssetPaths::FileFolder).substr(1);
    std::string error;
    auto cell = engine::AssetBundle::LoadFromFile(folder / n::kInstanceEntryBundle, &error);
    ASSERT_TRUE(cell) << n::kInstanceEntryBundle << ": " << error;
    cell->Unload(true);
    EXPECT_TRUE(HoldsModel(folder / n::kInstanceEntryEffectAsset, n::kInstanceEntryEffectAsset));
}

// A staged hub map has its own grid where the main scene reads it and one
// grid per stage beside it, each of the map's size and each its own.
TEST_F(DevData, StagedHubMapHasAGridPerStage) {
    namespace s = scene::names;
    const std::string id = std::to_string(features::names::kHubStagedMapId);
    const fs::path folder = kRes / std::string(s::kMapFileFolder).substr(1);
    const std::vector<uint8_t> own = ReadFile(folder / id / (id + s::kMapFileExtension));
    ASSERT_GT(own.size(), 14u) << "no grid of map " << id;
    std::set<std::vector<uint8_t>> grids = {own};
    for (int stage = 1; stage <= 5; ++stage) {
        const std::string name = id + s::kMapVariantSeparator + std::to_string(stage) + s::kMapFileExtension;
        const std::vector<uint8_t> grid = ReadFile(folder / id / name);
        ASSERT_EQ(grid.size(), own.size()) << name;
        EXPECT_TRUE(std::equal(own.begin(), own.begin() + 14, grid.begin())) << name << ": another size";
        EXPECT_TRUE(grids.insert(grid).second) << name << " repeats another grid";
    }
}

// Every map's picture in the map panel fills the panel's viewport, the
// long maps' too (the hub's goal map is 22 tiles wide and 3 high): drawn to
// the map's proportions it was a strip across the viewport's top.
TEST_F(DevData, EveryMapsPictureFillsTheMapPanelsViewport) {
    namespace n = features::names;
    const nlohmann::json maps = Table("map");
    const nlohmann::json ids = Table("idmap");
    ASSERT_TRUE(maps.contains(std::to_string(n::kHubGoalMapId)));
    for (const auto& [key, row] : maps.items()) {
        if (row.value("width", 0) <= 0 || row.value("height", 0) <= 0) continue;
        int number = ids.contains(key) ? ids[key].value("resId", 0) : 0;
        if (number == 0) number = std::stoi(key);
        const std::string picture = n::kModule83MapImagePrefix + std::to_string(number);
        const std::vector<uint8_t> bytes = ReadFile(kRes / std::string(framework::AssetPaths::SubFolderRoot).substr(1) /
                                                    picture / (picture + n::kModule83MapImageSuffix));
        ASSERT_FALSE(bytes.empty()) << "map " << key << " has no picture";
        engine::Texture2D texture(2, 2);
        ASSERT_TRUE(texture.LoadImage(bytes)) << "map " << key;
        EXPECT_EQ(texture.width(), n::kModule83ViewportWidth) << "map " << key;
        EXPECT_EQ(texture.height(), n::kModule83ViewportHeight) << "map " << key;
    }
}

// The development panel behind most windows' texts holds both kinds of
// text the windows put on it readable: the labels' default white (with its
// black shadow) and the dark colours some windows give their labels. The
// contrast of each with the panel's face is at least 3 : 1.
TEST_F(DevData, PanelKeepsLightAndDarkTextReadable) {
    SkinSprite skin;
    ASSERT_TRUE(LoadSkinSprite(ui::popup::kPanelSprite, skin));
    const nlohmann::json* panel = &skin.sprite;
    // The atlas counts rows from the top of the image, the texture from the bottom.
    const int x = (*panel)["x"].get<int>() + (*panel)["width"].get<int>() / 2;
    const int y = skin.texture->height() - 1 - ((*panel)["y"].get<int>() + (*panel)["height"].get<int>() / 2);
    const engine::Color face = skin.texture->GetPixel(x, y);
    auto luminance = Luminance;
    const float panelLuminance = luminance(face.r, face.g, face.b);
    struct Case {
        const char* text;
        int r, g, b;
    } cases[] = {{"the default white", 255, 255, 255}, {"dark brown", 63, 41, 5}, {"dark green", 26, 37, 27}};
    for (const Case& c : cases) {
        const float text = luminance(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
        const float contrast = (std::max(text, panelLuminance) + 0.05f) / (std::min(text, panelLuminance) + 0.05f);
        EXPECT_GE(contrast, 3.0f) << c.text << " on the panel (" << face.r << ", " << face.g << ", " << face.b << ")";
    }
}

// The main screen's side panel stands with its left end past the screen's
// edge (its root 3 units, and its parts by their own places): the hub's
// goal panel's background 4 units (and the hub's stats panel's), its title
// plate 7, the hub's zone panel 1, the party panel's background 47. Each picture's drawn part
// starts on the screen, a little in from its edge (its left border shows),
// and the plate's drawn part is as wide as the background's. The goal
// panel's top (154 below the screen's top, the plate's 166.5) reaches over
// the delay readout's second line (the server's clock, 151 to 169): the
// drawn parts of both start at the readout's foot.
TEST_F(DevData, TheSidePanelsFramesStartOnTheScreen) {
    namespace n = features::names;
    struct Case {
        const char* sprite;
        int pastTheEdge;
    } cases[] = {{n::kHubGoalBackgroundSprite, 4}, {n::kHubSideBackgroundSprite, 4},
                 {n::kHubGoalTitleSprite, 7},      {n::kHubZoneBackgroundSprite, 1},
                 {n::kHubZoneTitleSprite, 1},      {n::kModule97BackgroundSprite, 47}};
    struct Clear {
        int left = 0, right = 0, top = 0;
    };
    std::map<std::string, Clear> clear;
    for (const Case& c : cases) {
        SkinSprite skin;
        ASSERT_TRUE(LoadSkinSprite(c.sprite, skin)) << c.sprite;
        const int x0 = skin.sprite["x"].get<int>(), w = skin.sprite["width"].get<int>();
        const int y0 = skin.sprite["y"].get<int>(), h = skin.sprite["height"].get<int>();
        auto drawn = [&](int x, int y) {
            return skin.texture->GetPixel(x0 + x, skin.texture->height() - 1 - (y0 + y)).a > 0;
        };
        auto clearColumn = [&](int x) {
            for (int y = 0; y < h; ++y)
                if (drawn(x, y)) return false;
            return true;
        };
        auto clearRow = [&](int y) {
            for (int x = 0; x < w; ++x)
                if (drawn(x, y)) return false;
            return true;
        };
        Clear& k = clear[c.sprite];
        while (k.left < w && clearColumn(k.left)) ++k.left;
        while (k.right < w && clearColumn(w - 1 - k.right)) ++k.right;
        while (k.top < h && clearRow(k.top)) ++k.top;
        // Sliced: the clear columns and rows lie in the borders, drawn 1 : 1
        // (border order: left, bottom, right, top).
        EXPECT_LE(k.left, skin.sprite["border"][0].get<int>()) << c.sprite;
        EXPECT_LE(k.top, skin.sprite["border"][3].get<int>()) << c.sprite;
        EXPECT_GE(k.left - c.pastTheEdge, 1) << c.sprite << ": its left border is off the screen";
        EXPECT_LE(k.left - c.pastTheEdge, 4) << c.sprite << ": it stands away from the screen's edge";
    }
    // Background 200 x 304 at (-6, 34), plate 216 x 31 at (-1, 158): their
    // drawn parts share both ends and the top.
    const Clear back = clear[n::kHubGoalBackgroundSprite], plate = clear[n::kHubGoalTitleSprite];
    EXPECT_EQ(-6 - 100 + back.left, -1 - 108 + plate.left);
    EXPECT_EQ(-6 + 100 - back.right, -1 + 108 - plate.right);
    EXPECT_GE(154 + back.top, 169) << "the background covers the clock";
    EXPECT_GE(166.5 + plate.top, 169) << "the plate covers the clock";
    EXPECT_NEAR(154 + back.top, 166.5 + plate.top, 1.0);
}

// A party cell's name (20 high, its middle at -75) stands under the
// portrait (50 high, its middle at -45): its top, at -65, reaches 5 units
// into the portrait's foot, at -70. The portraits leave those rows, and
// one more, clear, so the name does not run over the picture.
TEST_F(DevData, ThePartyPortraitsLeaveTheirFootClearForTheName) {
    namespace n = features::names;
    const std::string folder = std::string(framework::AssetPaths::FileFolder).substr(1);
    const int nameTop = -75 + 20 / 2, portraitFoot = -45 - 50 / 2;
    ASSERT_GE(n::kModule97PortraitClearRows, nameTop - portraitFoot + 1);
    for (int key = 1; key <= 5; ++key) {
        const std::string name = n::kModule97PortraitPrefix + std::to_string(key) + n::kModule97PortraitSuffix;
        const std::vector<uint8_t> bytes = ReadFile(kRes / folder / name);
        ASSERT_FALSE(bytes.empty()) << name;
        engine::Texture2D texture(2, 2);
        ASSERT_TRUE(texture.LoadImage(bytes)) << name;
        ASSERT_EQ(texture.height(), 50) << name;
        // Texture rows count from the bottom.
        auto rowClear = [&](int y) {
            for (int x = 0; x < texture.width(); ++x)
                if (texture.GetPixel(x, y).a > 0) return false;
            return true;
        };
        for (int y = 0; y < n::kModule97PortraitClearRows; ++y) EXPECT_TRUE(rowClear(y)) << name << " row " << y;
        EXPECT_FALSE(rowClear(n::kModule97PortraitClearRows)) << name << ": more of it is clear";
    }
}

// The tiles under dark labels keep them readable (at least 3 : 1 with the
// tile's face): a tab's black caption on a tab not chosen, the shop's dark
// green prices on its goods tile. Module99's slot frames leave their
// middle clear, where the reward's icon lies under them at their depth.
TEST_F(DevData, TilesKeepTheirLabelsReadableAndSlotFramesShowTheirIcon) {
    namespace n = features::names;
    struct Case {
        std::string sprite;
        int r, g, b;
    } cases[] = {{ui::skin::kTabFace, 0, 0, 0}, {n::kModule92CellSprite, 26, 37, 27}};
    auto middle = [](const SkinSprite& skin) {
        const nlohmann::json& s = skin.sprite;
        return skin.texture->GetPixel(s["x"].get<int>() + s["width"].get<int>() / 2,
                                      skin.texture->height() - 1 - (s["y"].get<int>() + s["height"].get<int>() / 2));
    };
    for (const Case& c : cases) {
        SkinSprite skin;
        ASSERT_TRUE(LoadSkinSprite(c.sprite, skin)) << c.sprite;
        const engine::Color face = middle(skin);
        const float tile = Luminance(face.r, face.g, face.b);
        const float text = Luminance(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
        EXPECT_GE((std::max(text, tile) + 0.05f) / (std::min(text, tile) + 0.05f), 3.0f) << c.sprite;
    }
    for (const char* sprite : {n::kModule99SlotSprite, n::kModule99SlotPassedSprite}) {
        SkinSprite skin;
        ASSERT_TRUE(LoadSkinSprite(sprite, skin)) << sprite;
        EXPECT_EQ(middle(skin).a, 0.0f) << sprite;
    }
}

// A Module53 record's name is drawn in its quality's colour across the
// middle of the member slot's plate: every quality's colour reads there
// (contrast at least 7 : 1 with the plate's face under the name).
TEST_F(DevData, Module53SlotPlateKeepsEveryQualitysNameReadable) {
    namespace n = features::names;
    SkinSprite skin;
    ASSERT_TRUE(LoadSkinSprite(n::kModule53CellPictureSprite, skin));
    const nlohmann::json* plate = &skin.sprite;
    auto& texture = skin.texture;
    auto luminance = Luminance;
    // The name's line (20 high round the middle of the 100-high plate),
    // across the middle half of its width; the atlas counts rows from the
    // top of the image, the texture from the bottom.
    const int w = (*plate)["width"].get<int>(), h = (*plate)["height"].get<int>();
    float face = 0;
    for (int dy = -10; dy < 10; ++dy)
        for (int dx = -w / 4; dx < w / 4; ++dx) {
            const engine::Color c = texture->GetPixel((*plate)["x"].get<int>() + w / 2 + dx,
                                                      texture->height() - 1 - ((*plate)["y"].get<int>() + h / 2 + dy));
            face = std::max(face, luminance(c.r, c.g, c.b));
        }
    const nlohmann::json stage = Table("stage");
    int qualities = 0;
    for (int q = 0; q < 8; ++q) {
        const std::string key = n::kModule53QualityKey + std::to_string(q);
        if (!stage.contains(key) || stage[key].get<std::string>().size() != 8) continue;
        const std::string code = stage[key].get<std::string>();
        const float r = std::stoi(code.substr(1, 2), nullptr, 16) / 255.0f;
        const float g = std::stoi(code.substr(3, 2), nullptr, 16) / 255.0f;
        const float b = std::stoi(code.substr(5, 2), nullptr, 16) / 255.0f;
        const float text = luminance(r, g, b);
        EXPECT_GE((text + 0.05f) / (face + 0.05f), 7.0f) << key << " " << code;
        ++qualities;
    }
    EXPECT_GE(qualities, 4) << "the quality colours of the stage table";
}

// A title plate whose picture carries its caption shows the caption: light
// ink inside the plate's edge, where a bare plate has only its dark face; so
// does the main screen's travel button, a picture without a label of its own.
TEST_F(DevData, TitlePlatesCarryTheirCaptions) {
    namespace n = features::names;
    struct Case {
        std::string folder, bundle, sprite;
    } cases[] = {
        {n::kModule22AtlasKind, n::kModule22MainWindowName, n::kModule22WindowETitle},
        {n::kModule22AtlasKind, n::kModule22MainWindowName, n::kModule22WindowGTitle},
        {n::kModule22AtlasKind, n::kModule22MainWindowName, n::kModule22WindowBTitleSprite},
        {n::kModule37BundleFolder, n::kModule37BundleName, n::kModule37TitleSprite},
        {n::kModule70Folder, n::kModule70Bundle, n::kModule70RecordTitleImage},
        {n::kModule26ImageFolder, n::kModule26ImageBundle, n::kModule26HeadingImage1},
        {n::kModule36BundleFolder, n::kModule36ArtBundle, n::kModule36ArtTitle},
        // The main screen's hit counter (its digits stand left of the
        // caption) and the power change's plate (its digits follow it).
        {"ui", "devskin", scene::HitComboCounter::kBackgroundSprite},
        {"ui", "devskin", scene::ValueChangePopup::kBackgroundSprite},
        {"ui", "devskin", scene::ActionIndicator::kTravelSprite},
    };
    for (const Case& c : cases) {
        std::string error;
        auto bundle = engine::AssetBundle::LoadFromFile(kRes / c.folder / (c.bundle + kBundleExtension), &error);
        ASSERT_TRUE(bundle) << c.folder << "/" << c.bundle << ": " << error;
        auto texture = bundle->LoadAsset<engine::Texture2D>(c.bundle);
        auto atlas = bundle->LoadAsset<engine::PrefabAsset>(c.bundle + "_atlas");
        ASSERT_TRUE(texture && atlas) << c.bundle;
        const nlohmann::json description = nlohmann::json::parse(atlas->text());
        const nlohmann::json* sprite = nullptr;
        for (const auto& s : description["sprites"])
            if (s["name"] == c.sprite) sprite = &s;
        ASSERT_TRUE(sprite) << c.sprite << " is no sprite of " << c.bundle;
        const int x0 = (*sprite)["x"].get<int>(), y0 = (*sprite)["y"].get<int>();
        const int w = (*sprite)["width"].get<int>(), h = (*sprite)["height"].get<int>();
        int ink = 0;
        // The middle half, inside the edge (the rounded corners lie outside it).
        for (int y = y0 + 4; y < y0 + h - 4; ++y)
            for (int x = x0 + w / 4; x < x0 + 3 * w / 4; ++x) {
                // The atlas counts rows from the top of the image, the texture from the bottom.
                const engine::Color p = texture->GetPixel(x, texture->height() - 1 - y);
                ink += p.r > 0.9f && p.g > 0.85f;
            }
        EXPECT_GE(ink, 40) << c.sprite << " of " << c.bundle << " shows no caption";
        bundle->Unload(true);
    }
}

// The scene services' assets: the floating value's signs and digits and the
// hit counter's digits in the shared digit atlas (slot 8), a bundle for
// every prefab the running client queues for a short show, the own
// character preview's stage, and the information popup's entries with their pictures and sprites.
TEST_F(DevData, SceneServicesFindTheirAssets) {
    namespace n = features::names;
    using Sprites = scene::FloatingValueSprites;
    std::vector<std::string> digits = {scene::FloatingValue::kSignSprite};
    for (std::size_t kind = 0; kind < Sprites::kDigitPrefixes.size(); ++kind) {
        digits.insert(digits.end(), {Sprites::kPlusSigns[kind], Sprites::kMinusSigns[kind]});
        for (int d = 0; d <= 9; ++d) digits.push_back(Sprites::kDigitPrefixes[kind] + std::to_string(d));
    }
    // The hit counter's number draws its digits from the same atlas.
    for (int d = 0; d <= 9; ++d) digits.push_back(scene::HitComboCounter::kNumberPrefix + std::to_string(d));
    // So do the value change popup's sign and its numbers: the sign is made
    // over the slot-8 atlas and every number draws from it.
    using Popup = scene::ValueChangePopup;
    digits.insert(digits.end(), {Popup::kGainSprite, Popup::kLossSprite});
    for (const char* prefix : {Popup::kValuePrefix, Popup::kGainPrefix, Popup::kLossPrefix})
        for (int d = 0; d <= 9; ++d) digits.push_back(prefix + std::to_string(d));
    EXPECT_TRUE(HoldsSprites(
        kRes / boot::uiassets::kBundleFolder / (std::string(boot::uiassets::kSlot8Bundle) + kBundleExtension),
        boot::uiassets::kSlot8Bundle, digits));
    namespace m103 = features::module103_names;
    for (const std::string prefab : {m103::kAttackWarningPrefab, m103::kLevelUpPrefab, n::kModule71PrefabName,
                                     n::kModule96EffectA, n::kModule96EffectB, n::kModule96EffectC,
                                     n::kModule96ItemEffect4, n::kModule96ItemEffect5, n::kModule96ItemEffect6})
        EXPECT_TRUE(HoldsModel(kRes / scene::QueuedPrefabLoader::kBundleFolder / (prefab + kBundleExtension), prefab));
    EXPECT_TRUE(
        HoldsModel(kRes / n::kModule100PreviewFolder / (std::string(n::kModule100PreviewAsset) + kBundleExtension),
                   n::kModule100PreviewAsset));
    const nlohmann::json popups = Table(scene::InfoPopup::kConfigTable);
    for (int32_t id : {n::kModule32InfoEntry, scene::InfoPopup::kNarrowTitleId}) {
        ASSERT_TRUE(popups.contains(std::to_string(id))) << id;
        const nlohmann::json& entry = popups[std::to_string(id)];
        std::vector<std::string> pictures = {scene::InfoPopup::kTexturePrefix + std::to_string(id) +
                                             scene::InfoPopup::kTitleSuffix};
        if (entry.value(scene::InfoPopup::kLayoutKey, 0) == 1)
            pictures.push_back(scene::InfoPopup::kTexturePrefix + std::to_string(id) + scene::InfoPopup::kSideSuffix);
        for (const std::string& picture : pictures) EXPECT_FALSE(ReadFile(kRes / "file" / picture).empty()) << picture;
    }
    EXPECT_TRUE(HoldsSprites(
        kRes / boot::uiassets::kBundleFolder / (std::string(boot::uiassets::kAtlasABundle) + kBundleExtension),
        boot::uiassets::kAtlasABundle,
        {scene::InfoPopup::kBackgroundSprite, scene::InfoPopup::kInnerSprite, scene::InfoPopup::kTitleFrameSprite,
         scene::ValueChangePopup::kBackgroundSprite}));
}

// The full-window pictures windows load by file name alone are loose
// pictures of the sample (a missing one leaves the window a blank frame).
TEST_F(DevData, WindowPicturesAreLoosePictures) {
    namespace n = features::names;
    std::vector<std::string> names = {n::kModule71PictureName,        n::kModule47BackgroundPicture,
                                      n::kExternalLinkPicture,        n::kModule13BackdropPicture,
                                      n::kModule43BannerPicture,      n::kModule43TabPicture,
                                      n::kModule43SecondBannerPicture};
    // Module13: the picture of each of its seven chapters.
    for (int chapter = 1; chapter <= 7; ++chapter)
        names.push_back(n::kModule13PicturePrefix + std::to_string(chapter) + n::kModule13PictureSuffix);
    // Module47: each entry's picture, and its look while not completed.
    const nlohmann::json entries = Table(n::kModule47ConfigTable);  // kept: items() refers into it
    for (auto& [id, entry] : entries.items()) {
        const std::string picture = n::kModule47PicturePrefix + entry["name"].get<std::string>();
        names.push_back(picture + n::kModule47PictureSuffix);
        names.push_back(picture + n::kModule47NotCompletedSuffix + n::kModule47PictureSuffix);
    }
    // The hub's stage map: a picture for each chapter page.
    for (int32_t page = 1; page <= features::StageMapRules::kPages; ++page)
        names.push_back(n::kHubStagePicturePrefix + std::to_string(page) + n::kHubStagePictureSuffix);
    for (const std::string& name : names) {
        const std::vector<uint8_t> bytes = ReadFile(kRes / "file" / name);
        ASSERT_FALSE(bytes.empty()) << name << " is not in the sample";
        engine::Texture2D texture(2, 2);
        EXPECT_TRUE(texture.LoadImage(bytes)) << name << " does not decode";
    }
}

// The texts the client shows by id are in the text table: a missing one
// reaches the screen as its bare number. The bag's and the item windows'
// buttons, the guild's notices, the instance's lobby, the hub's timers and
// the notices of a grid pulled past its ends.
TEST_F(DevData, TextsShownByIdAreInTheTable) {
    namespace n = features::names;
    const std::map<std::string, std::string> texts = KeyValues(Config("texts.gz"));
    const int ids[] = {100654,
                       100919,
                       100922,
                       108033,
                       108034,
                       110078,
                       110107,  // item window buttons
                       105001,
                       107033,
                       100559,
                       100562,
                       107497,
                       110459,
                       110460,
                       110461,
                       110462,  // item detail panels
                       100692,
                       100695,
                       100696,
                       100698,
                       100699,
                       100700,
                       100701,
                       100702,
                       100703,  // guild notices
                       100650,
                       100651,
                       100653,
                       100677,
                       100678,
                       100679,  // the guild's request page
                       102520,
                       102521,
                       102522,
                       102523,  // the instance lobby
                       n::kHubTimerCaptionTextId,
                       n::kHubDropCountdownTextId,
                       n::kHubGoalHelpTitleId,
                       n::kHubGoalHelpTextId,
                       ui::ScrollGrid::kLoadingTextId,
                       ui::ScrollGrid::kLoadNextTextId};  // the grids' pull-to-load notices
    for (int id : ids) {
        auto it = texts.find(std::to_string(id));
        ASSERT_NE(it, texts.end()) << id << " is not in the text table";
        EXPECT_FALSE(it->second.empty()) << id;
    }
}

// The texts the client shows by key are in the text table too: a missing
// one reaches the screen as its bare key (the main screen's activity entries
// once printed "Module82ActivityOpen" over their pictures).
TEST_F(DevData, TextsShownByKeyAreInTheTable) {
    namespace n = features::names;
    const std::map<std::string, std::string> texts = KeyValues(Config("texts.gz"));
    for (const char* key : {n::kModule82ActivityOpenText, n::kModule82ActivityKind5Text, n::kModule82ActivityKind6Text,
                            n::kModule82Activity44Text, n::kModule82Activity45Text,
                            boot::StartNames::kReportDefaultTextKey, boot::StartNames::kReportReservedNameKey,
                            boot::StartNames::kReportCurrencyKey, n::kTravelPromptTextA, n::kTravelPromptTextB}) {
        auto it = texts.find(key);
        ASSERT_NE(it, texts.end()) << key << " is not in the text table";
        EXPECT_FALSE(it->second.empty()) << key;
    }
}

// Module75's six tabs are titled by texts of their own: six different words,
// none of them a dialog's general word, so that the tab row names the pages.
TEST_F(DevData, Module75TabTitlesAreWordsOfTheirOwn) {
    const std::map<std::string, std::string> texts = KeyValues(Config("texts.gz"));
    const std::set<std::string> general = {"提示", "确定", "取消", "关闭"};
    std::set<std::string> titles;
    for (const char* id : {"100000", "100001", "100002", "100070", "100003", "100004"}) {
        auto it = texts.find(id);
        ASSERT_NE(it, texts.end()) << id << " is not in the text table";
        EXPECT_FALSE(it->second.empty()) << id;
        EXPECT_EQ(general.count(it->second), 0u) << id << " reads the general word " << it->second;
        titles.insert(it->second);
    }
    EXPECT_EQ(titles.size(), 6u) << "two tabs share a title";
}

// Every pack of the item table (kind number 3003) has a contents row whose
// entries name items of the table with an amount, so the detail window's
// pack panel shows a grid; the development bag holds one.
TEST_F(DevData, PacksListItemsOfTheItemTable) {
    namespace n = features::names;
    const nlohmann::json items = Table("item");
    const nlohmann::json contents = Table(n::kPackContentsTable);
    int packs = 0;
    for (auto& [id, row] : items.items()) {
        if (row.value("kindNumber", 0) != 3003) continue;
        ++packs;
        const std::string key = std::string(n::kPackContentsSuffix).substr(1);
        ASSERT_TRUE(contents.contains(id) && contents[id].contains(key)) << "pack " << id << " has no contents row";
        const nlohmann::json& list = contents[id][key];
        ASSERT_TRUE(list.is_array() && !list.empty()) << id;
        for (const auto& entry : list) {
            EXPECT_TRUE(items.contains(std::to_string(entry.value("id", 0)))) << id << ": " << entry.dump();
            EXPECT_GE(entry.value("amount", 0), 1) << id << ": " << entry.dump();
        }
    }
    EXPECT_GE(packs, 1);
}

// The modules' own atlas bundles hold the pictures their windows ask for by
// name (a missing one leaves an empty or magenta square): Module65's family
// (its shortcut entries, the settings and exchange pictures), Module91's
// panel, plates, icons and slots, QuestHubWindow's two pictures, Module20's
// decoration, Module95's header, panel and cards, Module66's cards,
// Module75's cell icons, Module98's sprites, Module99's highlight frames,
// Module100's stage picture
// and its stages' icons (by the stage table's name keys), and Module93's
// skill icons: one bundle per skill of the kinds' lists in its table, and
// the slot's frame and overlay, each holding the slot's one sprite.
TEST_F(DevData, ModuleAtlasBundlesHoldTheirPictures) {
    namespace n = features::names;
    struct Case {
        std::string folder;
        std::string bundle;
        std::vector<std::string> sprites;
    };
    std::vector<Case> cases = {
        {n::kModule65ImageExtension,
         n::kModule65ImageFolder,
         {n::kModule65CheckedImage, n::kModule65UncheckedImage, n::kModule65SettingsHeaderImage,
          n::kModule65ExchangeTitleImage, n::kModule65ExchangeIconA, n::kModule65ExchangeIconB}},
        {n::kModule91ImageFolder,
         n::kModule91Bundle,
         {n::kModule91PanelImage, n::kModule91RulesImage, n::kModule91SecondButtonImage, n::kModule91LeftImage,
          n::kModule91RightImage}},
        {n::kModule94BundleFolder, n::kModule94Bundle, {n::kQuestHubPictureA, n::kQuestHubPictureB}},
        {n::kModule20BundleFolder, n::kModule20Bundle, {n::kModule20DecorationSprite}},
        {n::kModule95BundleFolder, n::kModule95HeaderBundle, {n::kModule95HeaderImage, n::kModule95HeaderTabImage}},
        {n::kModule95BundleFolder, n::kModule95PanelBundle, {n::kModule95PanelImage}},
        {n::kModule95BundleFolder,
         n::kModule95CardBundle,
         {n::kModule95CardFrameImage, n::kModule95DefaultPicture, n::kModule95OptionPicture1,
          n::kModule95OptionPicture2, n::kModule95OptionPicture3}},
        {n::kModule66CardFolder,
         n::kModule66CardBundle,
         {n::kModule66CardImage0, n::kModule66CardImage1, n::kModule66CardImage2}},
        {n::kModule75ImageFolder,
         n::kModule75ImageBundle,
         {n::kModule75HelpImage, n::kModule75ProfileImage, n::kModule75ActionImage}},
        {n::kModule98UiFolder,
         n::kModule98Name,
         {n::kModule98MarkerSprite, n::kModule98MarkerPressedSprite, n::kModule98PanelSprite, n::kModule98RowSprite,
          n::kModule98HighlightSprite, n::kModule98BarSprite, n::kModule98IconSprite}},
        {n::kModule99UiFolder,
         n::kModule99SpriteBundle,
         {n::kModule99SmallHighlightSprite, n::kModule99LargeHighlightSprite}},
        {n::kModule100PictureFolder,
         n::kModule100PictureBundle,
         {n::kModule100PictureName, n::kModule100SegmentPicture1, n::kModule100SegmentPicture2,
          n::kModule100SegmentPicture3}},
        // Module70's record rows draw their divider from Module22's bundle.
        {n::kModule70Folder, n::kModule70Module22Bundle, {n::kModule70DividerImage}},
        // Module82's battle bar takes its art from Module68's atlas.
        {n::kModule68Folder,
         n::kModule68Bundle,
         {n::kModule82DuelBackSprite, n::kModule82DuelFrameSprite, n::kModule82DuelBaseSprite,
          n::kModule82DuelMainBarSprite, n::kModule82DuelSmallBarSprite, n::kModule82DuelMainBarSpriteRight,
          n::kModule82DuelSmallBarSpriteRight, std::string(n::kModule82DuelPortraitFormat) + "1",
          std::string(n::kModule82DuelPortraitFormatRight) + "2"}},
        {n::kModule100PictureFolder, n::kModule100IconsBundle, {}}};
    const nlohmann::json stages = Table(n::kModule100Table);
    for (const auto& [row, stage] : stages.items())
        if (stage.contains(n::kModule100NameKey))
            cases.back().sprites.push_back(stage[n::kModule100NameKey].get<std::string>());
    EXPECT_FALSE(cases.back().sprites.empty());
    const nlohmann::json skills = Table(scene::combat_names::kSkillTable);
    const std::string listKey = std::string(n::kModule93KindListSuffix).substr(1);
    std::set<std::string> skillIcons = {n::kModule93FrameSprite, n::kModule93OverlaySprite};
    for (const auto& [row, kind] : skills.items())
        if (row.rfind(n::kModule93KindListPrefix, 0) == 0 && kind.contains(listKey))
            for (const auto& id : kind[listKey]) skillIcons.insert(id.get<std::string>());
    EXPECT_GT(skillIcons.size(), 2u);
    for (const std::string& icon : skillIcons) cases.push_back({n::kModule93IconFolder, icon, {n::kModule93IconPart}});
    // Module13's and Module28's arrows, Module13's frames and its table's
    // pictures, Module04's detail, Module06's days, Module17's decoration,
    // Module26's stars, tabs and headings and Module27's art.
    cases.push_back({ui::widgets::kAtlasBundleFolder,
                     n::kModule13ArrowStyle,
                     {n::kModule13LeftArrowSprite, n::kModule13RightArrowSprite, n::kModule28LeftArrowSprite,
                      n::kModule28RightArrowSprite}});
    cases.push_back({n::kModule13SpriteSuffix,
                     n::kModule13FrameFolder,
                     {n::kModule13HeaderFrame, n::kModule13BarFrame, n::kModule13PanelBackdrop}});
    cases.push_back({n::kModule13SpriteSuffix,
                     n::kModule13Table,
                     {n::kModule13BackgroundArt, n::kModule13TitleFrame, n::kModule13NodeBar, n::kModule13DigitFrame,
                      n::kModule13NodeBaseSprite, n::kModule13NodeIconSprite}});
    // Module13's chapters (1 to 7), their end markers reached or not, the
    // reward nodes (1 to 4) and the digits of its header.
    std::vector<std::string>& module13 = cases.back().sprites;
    for (int chapter = 1; chapter <= 7; ++chapter)
        module13.push_back(n::kModule13ChapterTitlePrefix + std::to_string(chapter));
    for (int k = 1; k <= 6; ++k) {
        const std::string end = n::kModule13NumberPrefix + std::to_string(k) + n::kModule13EndInfix;
        module13.insert(module13.end(), {end, end + n::kModule13UnreachedSuffix});
    }
    for (int node = 1; node <= 4; ++node) {
        const std::string number = n::kModule13NumberPrefix + std::to_string(node);
        module13.insert(module13.end(),
                        {number, number + n::kModule13UnreachedSuffix, number + n::kModule13RewardPictureSuffix,
                         n::kModule13LockedPrefix + std::to_string(node)});
    }
    for (int digit = 0; digit <= 9; ++digit) module13.push_back(std::to_string(digit));
    cases.push_back({n::kModule04UiFolder, n::kModule04TextureFolder, {n::kModule04DetailPicture}});
    cases.push_back({n::kModule06UiFolder,
                     n::kModule06AssetFolder,
                     {n::kModule06DayIcon1, n::kModule06DayIcon2, n::kModule06DayIcon3, n::kModule06DayIcon4,
                      n::kModule06BarPicture, n::kModule06ButtonImage}});
    cases.push_back({n::kModule26StarFolder, n::kModule26StarBundle, {n::kModule26StarFilled, n::kModule26StarEmpty}});
    cases.push_back({ui::widgets::kAtlasBundleFolder, n::kModule26PanelAtlas, {n::kModule26TabSprite}});
    cases.push_back({n::kModule26ImageFolder,
                     n::kModule26ImageBundle,
                     {n::kModule26HeadingImage1, n::kModule26HeadingImage2, n::kModule26HeadingImage3}});
    cases.push_back({n::kModule17ArtFolder, n::kModule17ArtBundle, {n::kModule17DecorationSprite}});
    cases.push_back({n::kModule27ArtFolder,
                     n::kModule27ArtBundle,
                     {n::kModule27TitleBarSprite, n::kModule27TitleSprite, n::kModule27InfoBarSprite,
                      n::kModule27HeaderBarSprite, n::kModule27PagerSprite, n::kModule27SeparatorSprite}});
    // The hub's map result, the phrase panel, the model viewer and Module89,
    // with the picture of every tab of Module89's table.
    cases.push_back({n::kHubMapResultFolder,
                     n::kHubMapResultBundle,
                     {n::kHubMapResultIconA, n::kHubMapResultIconB, n::kHubMapResultHeading}});
    cases.push_back({n::kPhraseBundleFolder, n::kPhraseBundle, {n::kPhraseTitleImage, n::kPhraseStripImage}});
    cases.push_back({n::kModule99UiFolder,
                     n::kModule99MilestoneTable,
                     {n::kModule99MarkLockedSprite, n::kModule99MarkReachedSprite, n::kModule99MarkClaimedSprite,
                      n::kModule99MarkLockedSelectedSprite, n::kModule99MarkReachedSelectedSprite,
                      n::kModule99MarkClaimedSelectedSprite}});
    cases.push_back({n::kModelViewerUiFolder, n::kModelViewerPictureFolder, {n::kModelViewerPicture}});
    cases.push_back(
        {n::kModule89ImageFolder,
         n::kModule89ModuleName,
         {n::kModule89TabHighlightImage, n::kModule89ViewImage, n::kModule89FriendImage, n::kModule89DividerImage}});
    const nlohmann::json module89 = Table(n::kModule89ConfigTable);
    ASSERT_TRUE(module89[n::kModule89TabsKey].is_array());
    for (const auto& kind : module89[n::kModule89TabsKey])
        cases.back().sprites.push_back(
            module89[std::to_string(kind.get<int>())][std::string(n::kModule89TabImageSuffix).substr(1)]
                .get<std::string>());
    // Every shortcut entry of Module65's table names a picture of the family.
    const nlohmann::json module65 = Table(n::kModule65WindowName);
    ASSERT_TRUE(module65[n::kModule65HudEntriesKey].is_array());
    EXPECT_FALSE(module65[n::kModule65HudEntriesKey].empty());
    for (const auto& entry : module65[n::kModule65HudEntriesKey])
        cases[0].sprites.push_back(entry[n::kModule69ShortcutIdKey].get<std::string>());
    for (int page = 0; page < 5; ++page) {
        const std::string plate = n::kModule91PlatePrefix + std::to_string(page);
        for (const std::string& s :
             {plate, plate + n::kModule91IconSuffix, plate + n::kModule91IconSuffix + n::kModule91SelectedSuffix,
              "m91_slot" + std::to_string(page)})
            cases[1].sprites.push_back(s);
    }
    for (const Case& c : cases)
        EXPECT_TRUE(HoldsSprites(kRes / c.folder / (c.bundle + kBundleExtension), c.bundle, c.sprites));
}

// The models windows ask for by name: each class's bare body (the body of an
// outfit item whose text has no model-name part, as the appearance records'
// items have), each class's own character model (the session data's model
// number after the model-name prefix) and the models of Module53's catalogue
// records.
TEST_F(DevData, BareBodiesAndCatalogueModelsAreModels) {
    namespace n = features::names;
    std::vector<std::string> models;
    for (int bodyClass = 1; bodyClass <= 4; ++bodyClass) {
        models.push_back(scene::player_names::kBodyPrefix + std::to_string(bodyClass));
        models.push_back(framework::DataManager::kModelNamePrefix + std::to_string(bodyClass));
    }
    const nlohmann::json panels = Table("module53panels");
    for (const auto& row : panels["catalog"]["rows"])
        for (const auto& id : row) models.push_back(std::to_string(id.get<int64_t>()));
    std::string error;
    for (const std::string& name : models) {
        auto bundle = engine::AssetBundle::LoadFromFile(kRes / "model" / (name + kBundleExtension), &error);
        ASSERT_TRUE(bundle) << name << ": " << error;
        EXPECT_TRUE(bundle->LoadAsset(name, engine::AssetType::Model).As<engine::ModelAsset>()) << name;
        bundle->Unload(true);
    }
}

// What the development world's casts and its alternate actor load: the cast
// effect of every basic attack for each body class and combo step (the
// skill's effect text, the step, the separator, the class), and the spirit
// child's model with the two points his extra models hang on, and the two
// extra models (the one Module96's record 1 names and the fixed one).
TEST_F(DevData, TheCastEffectsAndTheAlternateActorsModelsAreThere) {
    namespace en = scene::entity_names;
    const nlohmann::json skills = Table(scene::combat_names::kSkillTable);
    for (const char* skill : {"100000001", "200000001", "300000001", "400000001"}) {
        ASSERT_TRUE(skills[skill].contains(scene::combat_names::kSecondText)) << skill;
        const std::string text = skills[skill][scene::combat_names::kSecondText].get<std::string>();
        for (int step = 1; step <= 3; ++step)
            for (int bodyClass = 1; bodyClass <= 4; ++bodyClass) {
                const std::string key =
                    text + std::to_string(step) + scene::player_names::kEffectKeySeparator + std::to_string(bodyClass);
                EXPECT_TRUE(HoldsModel(kRes / scene::names::kEffectFolder / (key + kBundleExtension), key));
            }
    }
    // A class-2 body's basic attack also draws the weapon's trail.
    const std::string trail = scene::player_names::kWeaponTrailEffect;
    EXPECT_TRUE(HoldsModel(kRes / scene::names::kEffectFolder / (trail + kBundleExtension), trail));
    const std::string alt = Table(features::module103_names::kActorTable)["4005"]["model"].get<std::string>();
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromFile(kRes / en::kExtraModelFolder / (alt + kBundleExtension), &error);
    ASSERT_TRUE(bundle) << alt << ": " << error;
    auto model = bundle->LoadAsset(alt, engine::AssetType::Model).As<engine::ModelAsset>();
    ASSERT_TRUE(model) << alt;
    std::set<std::string> points;
    for (const auto& node : model->nodes())
        if (node.parent == -1) points.insert(node.name);
    EXPECT_TRUE(points.count(en::kFirstExtraPoint) && points.count(en::kSecondExtraPoint)) << alt;
    bundle->Unload(true);
    for (const std::string& extra :
         {std::string(features::names::kModule96ModelPrefix) + "1", std::string(en::kSecondExtraModel)})
        EXPECT_TRUE(HoldsModel(kRes / en::kExtraModelFolder / (extra + kBundleExtension), extra));
}

// The story's card character (class 1 in the card's outfit of type 1 or 2)
// finds its body in the bundle its outfit names, with the part it holds and
// its presentation clip on the body's legacy animation and the held item
// beside it; every body carries the cheer the guide plays on the own
// character.
TEST_F(DevData, TheCardCharactersBodiesHoldTheirPartAndClip) {
    engine::test::Reset();
    namespace g = features::names;
    namespace pn = scene::player_names;
    struct Card {
        const char *bundle, *body, *held, *clip;
    };
    for (const Card& c : {Card{"role1_1", "role1_1", g::kGuideCardItemModelB1, g::kGuideCardClip1},
                          Card{"role1_2", "role1_2", g::kGuideCardItemModelB2, g::kGuideCardClip2},
                          Card{"role1_body", "role1_body", nullptr, nullptr}}) {
        std::string error;
        auto bundle = engine::AssetBundle::LoadFromFile(
            kRes / scene::names::kEntityModelFolder / (std::string(c.bundle) + kBundleExtension), &error);
        ASSERT_TRUE(bundle) << c.bundle << ": " << error;
        auto model = bundle->LoadAsset(c.body, engine::AssetType::Model).As<engine::ModelAsset>();
        ASSERT_TRUE(model) << c.bundle << " " << c.body;
        EXPECT_TRUE(model->FindClip(g::kGuideProgressDoneClip)) << c.bundle;
        EXPECT_TRUE(model->FindClip(g::kGuideDefaultClip)) << c.bundle;
        auto body = model->Instantiate();
        EXPECT_TRUE(body->GetComponent<engine::Animation>()) << c.bundle << ": the legacy animation";
        EXPECT_TRUE(body->transform()->Find(pn::kHeadPoint)) << c.bundle;
        if (c.clip) {
            EXPECT_TRUE(model->FindClip(c.clip)) << c.bundle;
            EXPECT_TRUE(body->transform()->Find(g::kGuideCardPart)) << c.bundle;
            EXPECT_TRUE(bundle->LoadAsset(c.held, engine::AssetType::Model)) << c.bundle << " " << c.held;
        }
        engine::Object::DestroyImmediate(body.get());
        bundle->Unload(true);
    }
    engine::test::Shutdown();
}

namespace {

// Takes a body's animation events as the actor's receiver does: the end of
// an action sets the state back to idle, or to the next cast that waited.
class ActionEndProbe : public engine::MonoBehaviour {
public:
    int hits = 0, ends = 0;
    int32_t next = 0;  // the waiting cast's value (0: none)
    engine::Handle<engine::Animator> animator;
    void OnEvent1() { ++hits; }
    void OnEvent2() {
        ++ends;
        animator->SetInteger("State", next);
        next = 0;
    }
};
const engine::ClassRegistrar kActionEndProbe = engine::Class<ActionEndProbe>("DevDataActionEndProbe")
                                                   .Base<engine::MonoBehaviour>()
                                                   .Method("OnEvent1", &ActionEndProbe::OnEvent1)
                                                   .Method("OnEvent2", &ActionEndProbe::OnEvent2);

}  // namespace

// A cast's state on the bodies the map shows (the players' in each outfit,
// the villagers' and the monsters'): the model animator writes the cast's
// animation (a basic attack's id, a skill's 10000 and more, the combo step's
// thousands from the second step on); the swing calls the hit and then the
// end of the action once, and a cast that waited for that end swings again.
// Without the end the own character's next cast never starts.
TEST_F(DevData, ABodysCastSwingsOnceAndEndsItsAction) {
    engine::test::Reset();
    const std::vector<std::string> bodies = {"role1_red", "role2_body", "role3_body",
                                             "role4_red", "npc_wolf",   "npc_elder"};
    // The cast's value, the one that waits for its end.
    const std::vector<std::pair<int32_t, int32_t>> casts = {
        {100000001, 2 * 1000 + 100000001}, {3 * 1000 + 400000001, 11001}, {11009, 0}};
    for (const std::string& name : bodies) {
        std::string error;
        auto bundle = engine::AssetBundle::LoadFromFile(
            kRes / scene::names::kEntityModelFolder / (name + kBundleExtension), &error);
        ASSERT_TRUE(bundle) << name << ": " << error;
        auto model = bundle->LoadAsset(name, engine::AssetType::Model).As<engine::ModelAsset>();
        ASSERT_TRUE(model) << name;
        auto body = model->Instantiate();
        engine::Handle<engine::Animator> animator = body->GetComponent<engine::Animator>();
        ASSERT_TRUE(animator) << name;
        engine::Handle<ActionEndProbe> probe = body->AddComponent<ActionEndProbe>();
        probe->animator = animator;
        for (const auto& [cast, waiting] : casts) {
            probe->hits = probe->ends = 0;
            probe->next = waiting;
            animator->SetInteger("State", cast);
            // Three seconds of frames: far longer than a swing.
            for (int frame = 0; frame < 90; ++frame) animator->Evaluate(1.0f / 30);
            const int swings = waiting ? 2 : 1;
            EXPECT_EQ(probe->hits, swings) << name << " " << cast;
            EXPECT_EQ(probe->ends, swings) << name << " " << cast;
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle")) << name << " " << cast;
        }
        engine::Object::DestroyImmediate(body.get());
        bundle->Unload(true);
    }
    engine::test::Shutdown();
}

// The shared atlases B and C hold what the views drawing from them ask for:
// the chat bar's panel, bar, buttons and round buttons, the heads of the
// chat's lines (head numbers 1 to 6) and the rating view's level badges.
TEST_F(DevData, SharedAtlasesHoldTheChatAndRatingSprites) {
    using ui::ChatViewUtil;
    namespace a = boot::uiassets;
    std::vector<std::string> wanted = {
        ChatViewUtil::kPanelSprite,     ChatViewUtil::kBarSprite,       ChatViewUtil::kButtonSprite,
        ChatViewUtil::kPressedSprite,   ChatViewUtil::kRoundSprites[0], ChatViewUtil::kRoundSprites[1],
        ChatViewUtil::kRoundSprites[2], ui::RatingView::kRatingSprite,  ui::RatingView::kRatingEmptySprite};
    for (int head = 0; head < 6; ++head)
        wanted.push_back(features::chat_names::kHeadSpritePrefix + std::to_string(head));
    for (const char* bundle : {a::kAtlasBBundle, a::kAtlasCBundle}) {
        std::string error;
        auto b = engine::AssetBundle::LoadFromFile(kRes / a::kBundleFolder / (std::string(bundle) + kBundleExtension),
                                                   &error);
        ASSERT_TRUE(b) << bundle << ": " << error;
        auto atlas = b->LoadAsset<engine::PrefabAsset>(std::string(bundle) + a::kAtlasSuffix);
        ASSERT_TRUE(atlas) << bundle;
        const nlohmann::json description = nlohmann::json::parse(atlas->text());
        std::set<std::string> sprites;
        for (const auto& s : description["sprites"]) sprites.insert(s["name"].get<std::string>());
        for (const std::string& name : wanted) EXPECT_TRUE(sprites.count(name)) << name << " is not in " << bundle;
        b->Unload(true);
    }
}

TEST_F(DevData, TheBoxAtlasHoldsWhatTheBoxesDrawAndNoMore) {
    // The start-up boxes' atlas stays for the whole game: a small picture of
    // the sprites drawn from it (the boxes, their buttons, the loading bars).
    namespace a = boot::uiassets;
    const std::set<std::string> wanted = {ui::MessageBox::kBackgroundSprite,
                                          ui::MessageBox::kTitleBarSprite,
                                          ui::MessageBox::kContentSprite,
                                          boot::startupbox::kBackgroundSprite,
                                          ui::LoadingProgressBar::kBackSprite,
                                          ui::LoadingProgressBar::kFillSprite,
                                          ui::LoadingProgressBar::kHeadSprite,
                                          ui::skin::kBarBackground,
                                          ui::skin::kBarFill,
                                          ui::skin::kButtonNormal,
                                          ui::skin::kButtonPressed,
                                          ui::skin::kButtonSelected,
                                          ui::skin::kButtonDisabled};
    std::string error;
    auto b = engine::AssetBundle::LoadFromFile(
        kRes / a::kBundleFolder / (std::string(a::kBoxAtlasBundle) + kBundleExtension), &error);
    ASSERT_TRUE(b) << error;
    auto atlas = b->LoadAsset<engine::PrefabAsset>(std::string(a::kBoxAtlasBundle) + a::kAtlasSuffix);
    ASSERT_TRUE(atlas);
    const nlohmann::json description = nlohmann::json::parse(atlas->text());
    std::set<std::string> sprites;
    for (const auto& s : description["sprites"]) sprites.insert(s["name"].get<std::string>());
    EXPECT_EQ(sprites, wanted);
    auto texture = b->LoadAsset<engine::Texture2D>(a::kBoxAtlasBundle);
    ASSERT_TRUE(texture);
    EXPECT_LE(texture->width() * texture->height(), 256 * 256);
    b->Unload(true);
}

}  // namespace
