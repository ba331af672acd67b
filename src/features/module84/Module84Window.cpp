/*
 * Runs the Module84 window: a viewer that pages through stage models, a detail panel with stats,
 * costs and progress, and a frame that joins them. Building the window registers a mediator and
 * asks for the info; replies enter through ShowAll or ShowEntry, which store them in Module84Data
 * and then refresh both panels. Clicks change little here: they mostly send requests or open other
 * windows, and later calls bring in the new values. Module84Data is the shared state, so it has to
 * be written before a panel is refreshed. Models and effects load asynchronously, so their
 * callbacks check that the viewer still exists.
 */
#include "features/module84/Module84Window.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemRecords.h"
#include "features/items/WindowOpenHelper.h"
#include "features/messages/MessageCopy.h"
#include "features/module84/Module84.h"
#include "features/module84/Module84Data.h"
#include "features/module84/Module84Names.h"
#include "features/module84/Module84Popups.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0904.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1140.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/CostCheck.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// ---- the stage viewer
constexpr int kLeftArrowX = 219, kRightArrowX = 612, kArrowY = -249, kArrowW = 33, kArrowH = 56;
constexpr float kArrowZ = -10;
constexpr int kChooseX = 410, kChooseY = -448, kButtonW = 125, kButtonH = 60, kButtonFont = 24;
constexpr float kStageSpriteX = 93, kStageSpriteY = -187;
constexpr int kStageLabelX = 362, kStageLabelY = -81;
constexpr float kTouchX = 312, kTouchY = -66, kTouchSize = 250;
constexpr float kModelScale = 3, kModelZ = -200;
// ---- the detail panel
constexpr float kBarX = -1, kWindowBarY = -85;
constexpr int kWindowBarW = 176, kWindowBarH = 34;
// The maximum label has two places: Build puts it at the first, and ShowEntry moves it to the
// second, in a larger font, once the entry has reached the maximum level.
constexpr int kMaxLabelX = -114, kMaxLabelY = -468, kMaxReachedX = -70, kMaxReachedY = -398, kMaxReachedFont = 30;
constexpr int kRequirementX = -90, kRequirementY = -325;
constexpr float kCoinX = -75, kCoinY = -349, kCurrencyX = -62, kCurrencyY = -468, kCostZ = -0.01f;
constexpr float kBackgroundX = -53, kWindowBackgroundY = -44, kWindowTitleX = 2, kWindowTitleY = -84;
constexpr int kScoreX = -17, kScoreY = -46, kScoreFont = 28;
constexpr int kGainsX = 45, kGainsY = -197;
constexpr float kWindowProgressX = -117, kWindowProgressY = -264;
constexpr int kProgressW = 233, kProgressH = 25;
constexpr int kAdvanceX = 5, kAdvanceY = -393, kCheckboxX = -100, kCheckboxY = -441;
// Ten pips start at x -123 and stand 27 apart, so the last one is at -123 + 9 * 27 = 120.
constexpr float kPipX = -123, kPipStep = 27, kPipY = -297;
constexpr int kPipSize = 28;
// One marker stands beside each of the seven stat lines. The fractional step has to follow the
// line height of the stats text: the seventh marker is at -115 - 6 * 20.33, about -237.
constexpr float kMarkerX = 22, kMarkerY = -115, kMarkerStep = 20.33f;
constexpr int kMarkerSize = 18;
// The target is local to the detail panel. With the panel at (830, -25) it comes to (155, -280) on
// the content root, which is at the level plate (155, -271). Moving the panel therefore means
// changing the target too. The hide delay is 0.1 longer than the flight, so the flyer arrives
// before it disappears.
constexpr float kFlyerTargetX = -675, kFlyerTargetY = -255, kFlyerTime = 0.4f, kFlyerHideDelay = 0.5f;
// Below the maximum the stats stand at x 6 to leave room for the gains list at 33; at the maximum
// there are no gains and the stats move to 44.
constexpr float kStatsMaxX = 44, kStatsX = 6, kStatsY = -176, kGainsListX = 33;
constexpr int32_t kProgressFull = 1000;
// ---- the window
constexpr float kUpgradeX = 830, kUpgradeY = -25;
constexpr float kPanelX = 828, kPanelY = -276;
constexpr int kPanelW = 278, kPanelH = 466;
constexpr float kBackX = 499, kBackY = -325;
constexpr float kStageBoxX = 406, kStageBoxY = -491, kSideX = 155, kSideY = -271;
constexpr int kLevelX = 134, kLevelY = -322, kLevelW = 42, kLevelH = 95, kLevelFont = 24;
constexpr float kWindowAdvanceX = 618, kWindowAdvanceY = -462;
constexpr int kHintSize = 22, kHintDimensions = 15;

// Creates a label, stores it in the caller's field and also returns it, so that a caller can chain
// one more setting. A null name leaves the object with the name the factory gave it.
uikit::UILabel* WindowLabel(engine::Handle<uikit::UILabel>& field, engine::GameObject* parent, const std::string& text,
                            int x, int y, const char* name, int32_t depth) {
    field = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    if (name) field->gameObject()->SetName(name);
    field->SetEffectStyle(0);
    field->SetDepth(depth);
    return field.get();
}

// Switches the whole object that carries the component, not just the component. A null pointer is
// accepted, so callers can pass a handle's content without checking it first.
void SetActive(const engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

std::string WindowDec(int64_t v) { return std::to_string(v); }

const framework::JsonValue* WindowTable() { return NumberTextHelper::GetTable(); }

// A picture of the stage names' bundle, and one of the window's own.
std::string StagePicture(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule84TableName, name, n::kModule84UiAssetKind);
}
std::string WindowPicture(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule84PanelFolder, name, n::kModule84UiAssetKind);
}

// Reads a text from the window's table and turns both a missing entry and a failed lookup into an
// empty string. Callers take empty as "no entry", so a gap in the table doesn't stop the window.
std::string ConfigText(const std::string& path) {
    try {
        return ui::ConfigPath::GetString(WindowTable(), path).value_or("");
    } catch (const std::exception&) {
        return "";
    }
}

void OpenWindow(const std::string& name, int32_t parameter, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, parameter, mode, {}});
}

}  // namespace

// ---------------------------------------------------------------- stage viewer

void Module84StageViewer::Build() {
    engine::GameObject* go = gameObject();
    // Both arrows share one click handler, which tells them apart by the object's name. The name
    // passed here must therefore stay the same constant that OnArrowClick compares with.
    auto arrow = [&](engine::Handle<ui::IconCell>& cell, const char* name, int x) {
        cell =
            UIFactory::CreateIconCell(go, name, name, name, "", x, kArrowY,
                                      uikit::UIObjectEventHandler::Callback(this, &Module84StageViewer::OnArrowClick),
                                      n::kModule84ArrowAtlas, false);
        cell->SetPosition(float(x), float(kArrowY), kArrowZ);
        cell->SetSize(kArrowW, kArrowH);
        cell->SetDepth(2);
    };
    arrow(leftArrow, n::kModule84LeftArrowName, kLeftArrowX);
    arrow(rightArrow, n::kModule84RightArrowName, kRightArrowX);
    chooseButton =
        UIFactory::CreateWidget(go, TextTable::GetText(ApplyFlag() ? n::kModule84TextApply : n::kModule84TextApplied),
                                kChooseX, kChooseY, kButtonW, kButtonH, kButtonFont);
    chooseButton->SetSize(kButtonW, kButtonH);
    chooseButton->SetDepth(1);
    chooseButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module84StageViewer::OnChooseClick);
    stageSprite =
        UIFactory::CreateSprite(go, StagePicture(n::kModule84StageAtlas), kStageSpriteX, kStageSpriteY, 0, 1, 1);
    stageSprite->SetDepth(1);
    // The list is what ReleaseSprites walks through, so a sprite made from a bundle has to be
    // entered here for its atlas to be let go.
    bundleSprites.push_back(engine::Handle<uikit::UIAtlasSprite>(stageSprite.get()));
    levelLabel = UIFactory::CreateLabel(go, "", kStageLabelX, kStageLabelY, 100, 30, 20);
    levelLabel->SetDepth(1);
    levelLabel->SetFontSize(24);
    // The touch area is set by hand and doesn't depend on the picture's size. In the sprite's
    // coordinates it spans x 187 to 437 and y -191 to 59, the centre plus and minus 125, which
    // places it over the model rather than over the stage's name picture.
    touchArea = stageSprite->gameObject()->AddComponent<engine::BoxCollider>();
    touchArea->SetCenter(Vector3(kTouchX, kTouchY, 0));
    touchArea->SetSize(Vector3(kTouchSize, kTouchSize, 0));
    uikit::UIEventRelay::Get(stageSprite->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module84StageViewer::OnModelClick);
}

// Picks the stage to show and loads its model. A given stage other than 0 wins and also becomes
// the applied one; 0 means "choose": first the applied stage, then, if that is 0 too, the stage
// that belongs to the current level. A stage reached by paging is dropped either way.
void Module84StageViewer::ShowStage(int32_t given) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // The stored info overrides the remembered stage only when the local player has a linked
    // entry. Without one, appliedStage keeps its last value.
    if (own && own->LinkedEntry && Module84Data::Data) appliedStage = Module84Data::Data->displayedStage;
    if (given != 0) {
        stage = appliedStage = given;
    } else if (appliedStage != 0) {
        stage = appliedStage;
    } else {
        stage = module84::StageForLevel(Module84Data::CurrentLevel(), Module84Data::MaxLevel);
    }
    LoadModel();
}

// Starts loading the model for the current stage; the rest happens in OnModelLoaded. The asset
// name travels along as user data because the callback needs it to find the asset in the bundle. A
// stage without a model entry starts no load, and the model on show stays.
void Module84StageViewer::LoadModel() {
    const std::string name = ConfigText(WindowDec(stage) + n::kModule84ModelKeySuffix);
    loadingStage = stage;
    if (name.empty()) return;
    framework::ResourceLoader::Instance().LoadBundle(framework::AssetPaths::BundlePath(name, n::kModule84ModelFolder),
                                                     framework::LoadCallback(this, &Module84StageViewer::OnModelLoaded),
                                                     engine::Value(name), {}, {}, 2);
}

void Module84StageViewer::OnModelLoaded(framework::LoadParam& result) {
    // The load can finish after the viewer has been destroyed, so this check has to come before
    // any member is used.
    if (IsDestroyed()) return;
    // The old model goes before the result is examined, so a load without a usable bundle leaves
    // the viewer empty. An effect attached to the old model goes with it, since it is a child of
    // one of its anchors.
    if (model) engine::Object::Destroy(model.get());
    model = {};
    const std::string* name = result.userData.TryAs<std::string>();
    if (!name || !result.bundle) return;
    model = scene::InstantiateAsset(result.bundle, *name);
    if (!model) return;
    engine::Transform* t = model->transform();
    // Parenting comes first because the scale, angles and position set below are local to the
    // viewer.
    t->SetParent(transform(), false);
    // Drawn by the window's camera, which sees only the window's layer.
    uikit::UITools::SetLayer(model.get(), gameObject()->layer());
    model->SetName(*name);
    t->SetLocalScale(Vector3(kModelScale, kModelScale, kModelScale));
    t->SetLocalEulerAngles(Vector3(0, 90, -90));
    // A stage without a position entry keeps the model at the viewer's origin.
    const std::string position = WindowDec(stage) + n::kModule84PositionKeySuffix;
    t->SetLocalPosition(Vector3(float(config::IntAt(WindowTable(), position + ".0")),
                                float(config::IntAt(WindowTable(), position + ".1")), kModelZ));
    scene::GameObjectUtil::RefreshShaders(t, false);
    char number[16];
    // Effect names carry the stage with two digits, while the table keys use the plain number:
    // stage 3 gives "03" here and "3" in the keys above and below.
    std::snprintf(number, sizeof number, "%02d", stage);
    const std::string effectName = std::string(n::kModule84EffectPrefix) + number;
    // The effect is requested only now because it hangs on an anchor inside the model, which has
    // to exist by the time OnEffectLoaded runs.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(effectName, n::kModule84EffectFolder),
        framework::LoadCallback(this, &Module84StageViewer::OnEffectLoaded), engine::Value(effectName), {}, {}, 2);
    if (stageSprite) {
        const std::string sprite = ConfigText(WindowDec(stage) + n::kModule84NameSuffix);
        // A stage without a name entry shows no picture (not the last one's).
        stageSprite->SetSpriteName(sprite.empty() ? std::string() : StagePicture(sprite));
    }
    RefreshArrows();
}

// Hangs the loaded effect on the model's anchor for the current stage. It gives up quietly when
// the viewer or the model is gone, when the bundle is missing or when the model has no such
// anchor; the model then simply stands without an effect.
void Module84StageViewer::OnEffectLoaded(framework::LoadParam& result) {
    if (IsDestroyed() || !model) return;
    const std::string* name = result.userData.TryAs<std::string>();
    if (!name || !result.bundle) return;
    const std::string anchorPath = std::string(n::kModule84AnchorPrefix) + WindowDec(stage) + n::kModule84AnchorSuffix;
    // An effect of this name already under the anchor means the work is done. The check relies on
    // the SetName call below, which gives the instance exactly the name that is looked up here.
    if (model->transform()->Find(anchorPath + n::kModule84PathSeparator + *name)) return;
    engine::Transform* anchor = model->transform()->Find(anchorPath);
    if (!anchor) return;
    // Two loads landing on one model (a late one of an earlier stage) would
    // leave two effects on it: the last one stays.
    if (effect) engine::Object::Destroy(effect.get());
    effect = scene::InstantiateAsset(result.bundle, *name);
    if (!effect) return;
    effect->transform()->SetParent(anchor, false);
    uikit::UITools::SetLayer(effect.get(), gameObject()->layer());
    effect->SetName(*name);
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    effect->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    effect->transform()->SetLocalPosition(Vector3(0, 0, 0));
    scene::GameObjectUtil::RefreshShaders(effect->transform(), false);
}

// Uses the same limits as OnArrowClick, so an arrow is selected just while there is a stage in its
// direction. Stage 1 has no left neighbour and kLastStage no right one.
void Module84StageViewer::RefreshArrows() {
    if (rightArrow) rightArrow->SetSelected(stage < kLastStage);
    if (leftArrow) leftArrow->SetSelected(stage >= 2);
}

void Module84StageViewer::OnArrowClick(engine::GameObject* clicked) {
    // Paging is blocked while the reward window is open. That window was opened with the stage
    // model hidden, and loading another stage would put a new, visible model on the screen.
    if (Module84RewardWindow::IsOpenInstance() || !clicked) return;
    if (clicked->name() == n::kModule84LeftArrowName) {
        // Paging moves stage alone. appliedStage stays as it is, so looking at other stages
        // doesn't change which one counts as applied.
        if (stage >= 2) --stage;
    } else if (clicked->name() == n::kModule84RightArrowName) {
        if (stage < kLastStage) ++stage;
    }
    LoadModel();
    RefreshTexts();
    RefreshArrows();
}

// Brings the stage's caption and the choose button in line with the stage on view and the current
// level. The caption joins a reached or locked text with the stage's name, whose text id is
// kStageNameBase plus the stage. A locked stage can be looked at, but its button is disabled.
void Module84StageViewer::RefreshTexts() {
    const bool locked = module84::StageLocked(stage, Module84Data::CurrentLevel());
    if (levelLabel)
        levelLabel->SetText(TextTable::GetTextById(locked ? kLockedText : kReachedText) +
                            TextTable::GetTextById(kStageNameBase + stage));
    if (chooseButton) {
        chooseButton->SetEnabled(!locked);
        chooseButton->SetText(TextTable::GetText(ApplyFlag() ? n::kModule84TextApply : n::kModule84TextApplied));
    }
}

// Sends the choice as a request and changes nothing locally. The entry id is fixed at 1, and the
// stage sent is the one on view, not appliedStage.
void Module84StageViewer::OnChooseClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module84Note::StageChoiceRequest,
                    BodyTable{{n::kModule84EntryIdKey, int32_t{1}},
                              {n::kModule84ApplyFlagKey, ApplyFlag()},
                              {n::kModule84StageKey, stage}});
}

// Opens the preview for the stage on view, which need not be the applied one. The viewer's own
// model is hidden meanwhile, and ShowModel has to be called afterwards to bring it back.
void Module84StageViewer::OnModelClick(engine::GameObject*) {
    if (Module84RewardWindow::IsOpenInstance()) return;
    auto appearance = std::make_shared<net::Msg1029>();
    appearance->first = 1;
    appearance->second = stage;
    Module84PreviewWindow* preview = Module84PreviewWindow::Instance();
    preview->SetArgument(appearance);
    if (model) model->SetActive(false);
}

void Module84StageViewer::ShowModel() {
    if (model) model->SetActive(true);
}

namespace {
// The sprites made from bundles let go of their atlases (the objects go
// with their parent), then the list is emptied.
void CleanUp(std::vector<engine::Handle<uikit::UIAtlasSprite>>& sprites) {
    for (const auto& sprite : sprites) {
        // A sprite may already have been destroyed along with its parent, so empty handles are
        // passed over.
        if (!sprite) continue;
        sprite->SetAtlas(nullptr);
        sprite->SetSpriteName("");
        // A GameSprite also keeps a reference to an atlas it is waiting for. Clearing the current
        // atlas alone would leave that one held.
        if (auto* s = dynamic_cast<ui::GameSprite*>(sprite.get())) s->pendingAtlas = nullptr;
    }
    sprites.clear();
}
}  // namespace

void Module84StageViewer::ReleaseSprites() {
    CleanUp(bundleSprites);
    // This sprite was also in the list just cleaned, so the handle is dropped to keep later code
    // from setting a picture on it again.
    stageSprite = {};
}

// ---------------------------------------------------------------- detail panel

const std::vector<std::string>& Module84DetailPanel::StatKeys() {
    // The order here isn't the order of the results. StatsForLevel stores each value by KeyIndex,
    // so a Module84Stats runs from One to Seven however this list is arranged.
    static const std::vector<std::string> keys = {
        n::kModule84StatKeyTwo, n::kModule84StatKeyOne,   n::kModule84StatKeyThree, n::kModule84StatKeyFour,
        n::kModule84StatKeySix, n::kModule84StatKeySeven, n::kModule84StatKeyFive};
    return keys;
}

namespace {
// The position of a stat key in key order (One .. Seven), -1 for another key.
int32_t KeyIndex(const std::string& key) {
    static const char* const order[] = {n::kModule84StatKeyOne,  n::kModule84StatKeyTwo,  n::kModule84StatKeyThree,
                                        n::kModule84StatKeyFour, n::kModule84StatKeyFive, n::kModule84StatKeySix,
                                        n::kModule84StatKeySeven};
    // The 7 has to match both the table above and the size of Module84Stats.
    for (int32_t i = 0; i < 7; ++i)
        if (key == order[i]) return i;
    return -1;
}
}  // namespace

Module84Stats Module84DetailPanel::StatsForLevel(int32_t level) {
    Module84Stats stats{};
    // Each key listed in StatKeys must also be known to KeyIndex. The index is used unchecked
    // here, and a -1 would turn into a huge size_t.
    for (const std::string& key : StatKeys())
        stats[size_t(KeyIndex(key))] =
            config::IntAt(WindowTable(), n::kModule84StatPrefix + key + n::kModule84DotSeparator + WindowDec(level));
    return stats;
}

// Adds the reward bonus to the level's plain stats: for each stat in the bonus node, its value
// times the number of rewards. With a base of 100, a bonus of 5 and 2 rewards the result is 110.
// If the node is missing or isn't an object, the plain stats are returned.
Module84Stats Module84DetailPanel::CurrentStats(int32_t level) {
    Module84Stats stats = StatsForLevel(level);
    const framework::JsonValue* bonus = config::NodeAt(WindowTable(), n::kModule84BonusNode);
    if (!bonus || !bonus->IsObject()) return stats;
    const int64_t count = Module84Data::RewardCount();
    for (const auto& [key, value] : bonus->AsObject()) {
        // A key that is none of the seven stats adds to nothing.
        const int32_t i = KeyIndex(key);
        if (i < 0) continue;
        stats[size_t(i)] = int32_t(stats[size_t(i)] + config::IntAt(bonus, key) * count);
    }
    return stats;
}

// Builds the multi-line text for both columns. With names it is the stats list; without them it
// starts with the gain prefix and uses a fixed text in place of each name. Both have one line per
// stat in the same order, which keeps the two columns and the markers level with each other.
std::string Module84DetailPanel::FormatStats(const Module84Stats& stats, bool withNames) {
    std::vector<std::optional<std::string>> parts;
    parts.emplace_back(withNames ? std::string() : TextTable::GetText(n::kModule84TextGainPrefix));
    // Lines 2..8 show the stats in key order One .. Seven.
    for (int32_t i = 0; i < 7; ++i) {
        if (i > 0) parts.emplace_back(std::string(n::kModule84LineBreak));
        // The name ids run from 104902 for i = 0 to 104908 for i = 6. The + 2 is there because the
        // first stat is number 2 in that block of texts.
        parts.emplace_back(withNames ? TextTable::GetTextById(10490 * 10 + i + 2) : std::string(n::kModule84PlainName));
        parts.emplace_back(WindowDec(stats[size_t(i)]));
    }
    parts.emplace_back(std::string(n::kModule84StatSuffix));
    return TextTable::Concat(parts);
}

// Works out what it costs to cover the items and coins missing for the current level's row. Before
// the first entry has arrived it uses level 0, and without item data the item price counts as 0.
// The calculation itself is left to module84::ShortfallCost.
int32_t Module84DetailPanel::ShortfallCost() const {
    const int32_t level = currentEntry ? currentEntry->level : 0;
    const std::string row = n::kModule84LevelPrefix + WindowDec(level);
    const int32_t needItems = config::IntAt(WindowTable(), row + n::kModule84ItemCountSuffix);
    const int32_t needCoins = config::IntAt(WindowTable(), row + n::kModule84CoinSuffix);
    const int32_t haveItems = ui::ItemUtil::OwnedCount(n::kModule84AdvanceItem);
    // The coins are the amount the coin cost shows (cost kind 4): value3
    // and value4 of the balances together.
    int64_t haveCoins = 0;
    if (const auto& own = framework::DataManager::Instance().LocalPlayer)
        haveCoins = int64_t(own->OwnBalances.value3) + own->OwnBalances.value4;
    int32_t price = 0;
    if (auto item = ui::ItemUtil::GetItemData(n::kModule84AdvanceItem)) price = item->price;
    return module84::ShortfallCost(needItems, haveItems, needCoins, haveCoins, price);
}

void Module84DetailPanel::Build() {
    engine::GameObject* go = gameObject();
    auto picture = [&](const char* asset, float x, float y) {
        auto s = UIFactory::CreateSprite(
            go, framework::AssetPaths::BundlePathMapped(n::kModule84PanelFolder, asset, n::kModule84UiAssetKind), x, y,
            0, 1, 1);
        s->SetDepth(2);
        bundleSprites.push_back(engine::Handle<uikit::UIAtlasSprite>(s.get()));
    };
    picture(n::kModule84PanelBackground, kBackgroundX, kWindowBackgroundY);
    auto bar = UIFactory::CreateButton(go, n::kModule84BarSprite, kBarX, kWindowBarY);
    bar->SetDimensions(kWindowBarW, kWindowBarH);
    bar->SetDepth(1);
    picture(n::kModule84PanelTitle, kWindowTitleX, kWindowTitleY);
    WindowLabel(maximumLabel, go, TextTable::GetTextById(kMaxText), kMaxLabelX, kMaxLabelY, nullptr, 2);
    WindowLabel(requirementLabel, go, "", kRequirementX, kRequirementY, nullptr, 2);
    // A label takes no clicks without a collider. This one covers x 40 to 120 in the label's
    // coordinates, 40 to each side of its centre at 80, so that it lies over the item text and not
    // over the start of the line.
    auto collider = requirementLabel->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(80, 30, 0));
    collider->SetCenter(Vector3(80, 0, 0));
    uikit::UIEventRelay::Get(requirementLabel->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module84DetailPanel::OnItemClick);
    coinCost = UIFactory::AddChildComponent<ui::RebuildWidget>(go, kCoinX, kCoinY, kCostZ);
    coinCost->SetKind(0);
    coinCost->SetDepth(2);
    currencyCost = UIFactory::AddChildComponent<ui::RebuildWidget>(go, kCurrencyX, kCurrencyY, kCostZ);
    currencyCost->SetKind(3);
    currencyCost->SetDepth(2);
    // The two costs take turns: the coin cost shows at first, and OnCheckboxChanged swaps them.
    currencyCost->gameObject()->SetActive(false);
    scoreLabel = UIFactory::CreateLabel(go, "", kScoreX, kScoreY, 100, 30, kScoreFont);
    scoreLabel->SetSpacingX(2);
    scoreLabel->SetGradient(true);
    scoreLabel->SetGradientTop(engine::Color(240 / 255.0f, 232 / 255.0f, 85 / 255.0f, 1));
    scoreLabel->SetGradientBottom(engine::Color(218 / 255.0f, 141 / 255.0f, 30 / 255.0f, 1));
    scoreLabel->gameObject()->SetName(n::kModule84ScoreLabelName);
    scoreLabel->SetDepth(2);
    // The position is left at 0, 0 because ShowEntry places this label, at one spot below the
    // maximum level and at another once it is reached.
    WindowLabel(statsLabel, go, "", 0, 0, n::kModule84StatsLabelName, 2)->SetAlignment(1);
    statsLabel->SetPivot(uikit::UIElementPivot::Right);
    WindowLabel(gainsLabel, go, "", kGainsX, kGainsY, n::kModule84GainsLabelName, 2);
    gainsLabel->SetPivot(uikit::UIElementPivot::Left);
    progress = UIFactory::AddChildComponent<ui::ValueBar>(go, 0, 0, 0);
    progress->SetPosition(kWindowProgressX, kWindowProgressY);
    progress->SetSize(kProgressW, kProgressH);
    progress->SetDepth(2);
    progress->gameObject()->SetName(n::kModule84ProgressName);
    advanceButton = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule84TextAdvance), kAdvanceX, kAdvanceY,
                                            kButtonW, kButtonH, kButtonFont);
    advanceButton->gameObject()->SetName(n::kModule84AdvanceButtonName);
    advanceButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module84DetailPanel::OnAdvanceClick);
    checkbox = UIFactory::CreateGroupedToggle(go, TextTable::GetText(n::kModule84TextCheckbox), kCheckboxX, kCheckboxY);
    checkbox->gameObject()->SetName(n::kModule84CheckboxName);
    checkbox->stateHandler = engine::Callback<void(bool)>(this, &Module84DetailPanel::OnCheckboxChanged);
    // The lists are emptied before filling because their index has a meaning: ShowEntry uses pip i
    // for step i.
    pips.clear();
    for (int32_t i = 0; i < 10; ++i) {
        auto pip = UIFactory::CreateButton(go, n::kModule84PipEmpty, kPipX + kPipStep * float(i), kPipY);
        pip->SetDimensions(kPipSize, kPipSize);
        pip->SetDepth(3);
        pip->gameObject()->SetName(n::kModule84PipName + WindowDec(i));
        pips.push_back(pip);
    }
    statMarkers.clear();
    for (int32_t i = 0; i < 7; ++i) {
        auto marker =
            UIFactory::CreateButton(go, n::kModule84MarkerSprite, kMarkerX, kMarkerY - kMarkerStep * float(i));
        marker->SetDimensions(kMarkerSize, kMarkerSize);
        marker->SetDepth(3);
        // Markers stay hidden until ShowEntry knows whether the entry can still grow.
        marker->gameObject()->SetActive(false);
        statMarkers.push_back(marker);
    }
    flyer = UIFactory::AddChildAt(go, 0, 0, 0);
    UIFactory::CreateScaledChild(
        flyer.get(), framework::AssetPaths::BundlePath(n::kModule84FlyerAsset, n::kModule84ModelFolder), 0, 0, 0);
    flyer->SetActive(false);
    // The maximum level is stored in Module84Data while the panel is built. ShowEntry and the
    // stage viewer read it from there, so Build has to run before the first reply is shown.
    Module84Data::MaxLevel = config::IntAt(WindowTable(), n::kModule84MaxLevelKey);
}

// Redraws the whole panel for one entry and remembers it as currentEntry, which the cost and stats
// methods use later. A level at or above the maximum hides the costs and the controls and shows a
// full bar; otherwise requirement, costs and progress come from the level's row in the table. With
// animate set, a level gain also starts the flyer.
void Module84DetailPanel::ShowEntry(const std::shared_ptr<net::Msg1140>& entry, bool animate) {
    if (!entry) return;
    currentEntry = entry;
    const int32_t level = entry->level, max = Module84Data::MaxLevel;
    const bool maxed = level >= max;
    if (maxed) {
        SetActive(coinCost.get(), false);
        SetActive(currencyCost.get(), false);
        SetActive(requirementLabel.get(), false);
        if (maximumLabel) {
            maximumLabel->SetText(TextTable::GetTextById(kMaxReachedText));
            maximumLabel->SetFontSize(kMaxReachedFont);
            maximumLabel->gameObject()->SetActive(true);
            maximumLabel->transform()->SetLocalPosition(Vector3(kMaxReachedX, kMaxReachedY, 0));
        }
        SetActive(advanceButton.get(), false);
        SetActive(checkbox.get(), false);
        if (progress) {
            // At the maximum the bar reads 1000/1000 whatever progress the entry carries.
            progress->SetMax(kProgressFull);
            progress->SetValue(kProgressFull);
            progress->SetText(WindowDec(kProgressFull) + n::kModule84PathSeparator + WindowDec(kProgressFull));
        }
    } else {
        const std::string row = n::kModule84LevelPrefix + WindowDec(level);
        // The row is that of the current level, so it holds what is needed to leave this level,
        // not what was needed to reach it.
        const int32_t needItems = config::IntAt(WindowTable(), row + n::kModule84ItemCountSuffix);
        if (requirementLabel) {
            std::string text = TextTable::GetTextById(kRequirementText);
            // If the item text can't be built, the label still gets its fixed opening words and
            // the rest of the panel is drawn as usual.
            try {
                text +=
                    ui::ItemUtil::BuildDescription(n::kModule84AdvanceItem, needItems, requirementLabel.get(), 2, true);
            } catch (const std::exception& e) {
                engine::Debug::Log(std::string("Module84: advance item: ") + e.what());
            }
            requirementLabel->SetText(text);
        }
        // Both costs are prepared although one of them may be hidden, so OnCheckboxChanged can
        // swap them without calculating anything. A failed lookup is logged and doesn't stop the
        // redraw.
        try {
            if (coinCost)
                coinCost->SetObject(
                    scene::CostCheck::Check(config::IntAt(WindowTable(), row + n::kModule84CoinSuffix), 4, true));
            if (currencyCost) currencyCost->SetObject(scene::CostCheck::Check(ShortfallCost(), 3, true));
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("Module84: costs: ") + e.what());
        }
        if (progress) {
            progress->SetMax(kProgressFull);
            progress->SetValue(entry->progress);
            progress->SetText(WindowDec(entry->progress) + n::kModule84PathSeparator + WindowDec(kProgressFull));
        }
    }
    for (int32_t i = 0; i < int32_t(pips.size()); ++i)
        if (pips[size_t(i)])
            pips[size_t(i)]->SetSpriteName(module84::PipFilled(i, level, max) ? n::kModule84PipFilled
                                                                              : n::kModule84PipEmpty);
    // The flyer starts for a real gain only: the new level must be above the last one shown.
    // ShowAll passes animate as false, so opening the window doesn't set it off.
    if (animate && level > lastShownLevel && flyer) {
        // The flight begins at the pip that stands for the gain. The result is used as an index
        // without a check, so FlyerPip has to stay within the ten pips.
        const int32_t j = module84::FlyerPip(level, max);
        if (pips[size_t(j)]) flyer->transform()->SetLocalPosition(pips[size_t(j)]->transform()->localPosition());
        flyer->SetActive(true);
        tween::TweenEngine::StartMove(
            flyer, tween::TweenEngine::BuildArgs(
                       {"position", Vector3(kFlyerTargetX, kFlyerTargetY, 0), "duration", kFlyerTime, "local", true}));
        Invoke(kHideFlyerMethod, kFlyerHideDelay);
    }
    // Updated after the flyer's test above; done earlier, the comparison would always find the
    // levels equal.
    lastShownLevel = level;
    if (statsLabel) statsLabel->SetText(FormatStats(CurrentStats(level), true));
    if (maxed) {
        if (statsLabel) statsLabel->transform()->SetLocalPosition(Vector3(kStatsMaxX, kStatsY, 0));
        if (gainsLabel) gainsLabel->SetText("");
    } else {
        if (statsLabel) statsLabel->transform()->SetLocalPosition(Vector3(kStatsX, kStatsY, 0));
        // The gains are next level minus this one, stat by stat: 120 after 100 shows 20. Plain
        // level stats are enough here, because the reward bonus is the same on both sides and
        // would cancel out.
        Module84Stats next = StatsForLevel(level + 1), now = StatsForLevel(level);
        for (size_t i = 0; i < next.size(); ++i) next[i] -= now[i];
        if (gainsLabel) {
            gainsLabel->SetText(FormatStats(next, false));
            gainsLabel->transform()->SetLocalPosition(Vector3(kGainsListX, kStatsY, 0));
        }
    }
    for (const auto& marker : statMarkers) SetActive(marker.get(), !maxed);
    if (scoreLabel) scoreLabel->SetText(WindowDec(PowerScore(StatsForLevel(level))));
}

// Recalculates the stat texts alone, for a change in the reward count. Pips, costs and progress
// depend on the entry and are left as they are.
void Module84DetailPanel::RefreshStats() {
    const int32_t level = currentEntry ? currentEntry->level : 0;
    const Module84Stats stats = CurrentStats(level);
    if (statsLabel) statsLabel->SetText(FormatStats(stats, true));
    if (scoreLabel) scoreLabel->SetText(WindowDec(PowerScore(stats)));
}

void Module84DetailPanel::OnAdvanceClick(engine::GameObject*) {
    const int32_t cost = ShortfallCost();
    const bool on = checkbox && checkbox->GetState();
    // The tip needs three things at once: a shortfall of at least 1, a checkbox that is off, and a
    // tip that hasn't been answered yet under this key.
    if (cost >= 1 && !on && !ui::KeyedTipPopup::Answered(n::kModule84TableName)) {
        // The tip offers covering the shortfall; the request goes out as it stands.
        ui::KeyedTipPopup::SetVisible(true);
        ui::TipCallback confirm;
        confirm += engine::Callback<void()>(this, &Module84DetailPanel::OnTipConfirm);
        ui::KeyedTipPopup::Show(n::kModule84TableName, TextTable::GetTextById(kShortfallText) + WindowDec(cost),
                                confirm, {}, TextTable::GetTextById(kTipConfirmText),
                                TextTable::GetTextById(kTipCancelText));
    }
    SendAdvance();
}

void Module84DetailPanel::OnTipConfirm() {
    // The checkbox is set before sending because SendAdvance reads the currency flag from it. In
    // the other order the request would go out without the player's consent in it.
    if (checkbox) checkbox->SetState(true);
    SendAdvance();
}

void Module84DetailPanel::SendAdvance() {
    // A missing checkbox counts as off, so currency is not offered unless the toggle exists and is
    // on.
    const bool on = checkbox && checkbox->GetState();
    framework::Send(framework::AppFacade::Instance(), Module84Note::AdvanceRequest,
                    BodyTable{{n::kModule84EntryIdKey, int32_t{1}}, {n::kModule84UseCurrencyKey, on}});
}

void Module84DetailPanel::OnCheckboxChanged(bool on) {
    // Exactly one of the two costs is shown: the currency cost when the box is on, the coin cost
    // when it is off.
    SetActive(currencyCost.get(), on);
    SetActive(coinCost.get(), !on);
}

void Module84DetailPanel::OnItemClick(engine::GameObject*) {
    auto item = ui::ItemUtil::GetItemData(n::kModule84AdvanceItem);
    if (!item) return;
    item->number3 = 4;
    WindowOpenHelper::OpenForItem(12, item);
}

void Module84DetailPanel::HideFlyer() {
    // The flyer is hidden and not destroyed, so ShowEntry can place it at a pip and send it off
    // again at the next gain.
    if (flyer) flyer->SetActive(false);
}

void Module84DetailPanel::ReleaseSprites() { CleanUp(bundleSprites); }

// ---------------------------------------------------------------- window

bool Module84Window::IsOpenInstance() { return Instance && !Instance->IsDestroyed() && Instance->IsOpen(); }

// The order matters. The views and the maximum level must exist before data arrives, and the
// mediator must be registered before the request goes out, or the reply would find nobody to
// receive it.
void Module84Window::OnBuilt() {
    WindowBase::OnBuilt();
    Instance = engine::Handle<Module84Window>(this);
    Build();
    mediator = std::make_shared<Module84Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    framework::Send(framework::AppFacade::Instance(), Module84Note::InfoRequest);
}

void Module84Window::Build() {
    Init(kStandardWidth, kStandardHeight);
    gameObject()->SetName(n::kModule84WindowName);
    engine::GameObject* c = contentRoot.get();
    // The two backgrounds under everything else, the second over the first;
    // they cover the window's frame, so they stand on the window's own
    // object (its top-left corner), not on the content root below the header.
    int32_t backDepth = -2;
    // The backgrounds get depths -2 and -1 in list order, which keeps both below the content and
    // the second above the first.
    for (const char* back : {n::kModule84BackgroundA, n::kModule84BackgroundB})
        UIFactory::CreateTextureView(gameObject(), framework::AssetPaths::SimplePath(back), int(kBackX), int(kBackY), 0,
                                     kStandardWidth, kStandardHeight)
            ->SetDepth(backDepth++);
    // The pictures from the window's bundle.
    auto picture = [&](const char* name, float x, float y) {
        // Pictures made here are kept in sprites, which Close goes through to destroy them. The
        // sprite is returned as well, for callers that set a size or a click handler.
        auto s = UIFactory::CreateSprite(c, WindowPicture(name), x, y, 0, 1, 1);
        s->SetDepth(1);
        sprites.push_back(s);
        return s;
    };
    picture(n::kModule84SidePanelSprite, kPanelX, kPanelY)->SetSize(kPanelW, kPanelH);
    picture(n::kModule84StageBaseSprite, kStageBoxX, kStageBoxY);
    picture(n::kModule84LevelPlateSprite, kSideX, kSideY);
    modelPanel = UIFactory::AddChildComponent<Module84StageViewer>(c, 0, 0, 0);
    modelPanel->gameObject()->SetName(n::kModule84StageViewerName);
    modelPanel->Build();
    upgradePanel = UIFactory::AddChildComponent<Module84DetailPanel>(c, kUpgradeX, kUpgradeY, 0);
    upgradePanel->gameObject()->SetName(n::kModule84DetailPanelName);
    upgradePanel->Build();
    // The spelled level sits on the level plate, placed from the window's
    // own origin.
    levelLabel = UIFactory::CreateLabel(gameObject(), "", kLevelX, kLevelY, 100, 30, 20);
    levelLabel->SetColor(engine::Color(1, 1, 217 / 255.0f, 1));
    levelLabel->SetFontSize(kLevelFont);
    levelLabel->SetOverflowMethod(0);
    levelLabel->SetAlignment(2);
    levelLabel->SetDimensions(kLevelW, kLevelH);
    levelLabel->SetDepth(3);
    levelLabel->gameObject()->SetName(n::kModule84LevelLabelName);
    // The button's touch area follows its picture's size once the bundle is in.
    auto advance = picture(n::kModule84AdvanceSprite, kWindowAdvanceX, kWindowAdvanceY);
    // Takes the button's picture, which the helper has just added, off the list again. It has to
    // follow that call directly, since pop_back removes whatever was added last.
    sprites.pop_back();
    // The collider must be there before ResizeCollider runs. The automatic resizing then keeps the
    // touch area right when the picture's real size becomes known.
    advance->gameObject()->AddComponent<engine::BoxCollider>();
    advance->autoResizeBoxCollider = true;
    advance->ResizeCollider();
    uikit::UIEventRelay::Get(advance->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module84Window::OnAdvanceClick);
    advance->gameObject()->SetName(n::kModule84UpgradeButtonName);
    advanceButton = engine::Handle<uikit::UIAtlasSprite>(advance.get());
}

// Makes the hint on the advance button match HintFlag: creates it when the flag is set and none
// exists, destroys it when the flag is cleared. If both already agree nothing happens, so it can
// be called after any update.
void Module84Window::RefreshHint() {
    if (Module84Data::HintFlag && !hint && advanceButton) {
        hint = UIFactory::CreateButton(advanceButton->gameObject(), n::kModule84HintSprite, 0, 0);
        hint->SetDimensions(kHintSize, kHintSize);
        hint->gameObject()->SetName(n::kModule84HintName);
        hint->SetDepth(2);
        hint->SetDimensions(kHintDimensions, kHintDimensions);
    } else if (!Module84Data::HintFlag && hint) {
        engine::Object::Destroy(hint->gameObject());
        // The handle is emptied so that the next call with the flag set builds a new hint.
        hint = {};
    }
}

// Takes in a full info reply and redraws everything. The data is stored first because the panels
// read it back: ShowStage takes the displayed stage from Data, and the texts use the current
// level.
void Module84Window::ShowAll(const std::shared_ptr<net::Msg0904>& data) {
    if (!data || data->entries.empty()) {
        // Nothing to show: the views keep what they showed.
        engine::Debug::LogWarning("Module84: a progress reply without entries");
        return;
    }
    Module84Data::Data = data;
    // The last entry of the reply is the one shown. It is copied, so Current is an object of its
    // own and not a part of Data.
    Module84Data::Current = CopyMessage(*data->entries[data->entries.size() - 1]);
    if (upgradePanel) upgradePanel->ShowEntry(Module84Data::Current, false);
    if (levelLabel) levelLabel->SetText(NumberTextHelper::FormatTensUnits(Module84Data::Current->level));
    if (modelPanel) {
        modelPanel->ShowStage(0);
        modelPanel->RefreshTexts();
        modelPanel->RefreshArrows();
    }
    RefreshHint();
}

// Takes in a single changed entry, usually after an advance, and lets the detail panel animate the
// gain. The stage model is reloaded only if the change of level calls for another one. A null
// entry is ignored.
void Module84Window::ShowEntry(const std::shared_ptr<net::Msg1140>& entry) {
    if (!entry) return;
    // The old level must be read before Current is replaced, because TierModelFor compares the
    // two.
    const int32_t old = Module84Data::CurrentLevel();
    Module84Data::Current = entry;
    const int32_t tier = module84::TierModelFor(old, entry->level, Module84Data::MaxLevel);
    // A tier of 0 means the model stays. Any other value goes to ShowStage as a given stage, so it
    // also becomes the applied one and ends any paging.
    if (tier != 0 && modelPanel) modelPanel->ShowStage(tier);
    if (upgradePanel) upgradePanel->ShowEntry(entry, true);
    if (modelPanel) modelPanel->RefreshTexts();
    if (levelLabel) levelLabel->SetText(NumberTextHelper::FormatTensUnits(entry->level));
}

// Records the applied stage and refreshes the texts, without loading a model, so the player keeps
// looking at the same stage.
void Module84Window::SetPanelValue(int32_t value) {
    if (!modelPanel) return;
    modelPanel->appliedStage = value;
    modelPanel->RefreshTexts();
}

void Module84Window::RefreshPanel() {
    if (modelPanel) modelPanel->RefreshArrows();
}

// Stores a new reward count and updates whatever depends on it. The count is written before the
// two refreshes, since the stats take their bonus from it. The reward window is refreshed only if
// it is open.
void Module84Window::SetField4(int32_t value) {
    if (Module84Data::Data) Module84Data::Data->rewardCount = value;
    if (Module84RewardWindow* reward = Module84RewardWindow::OpenInstance()) reward->Refresh();
    if (upgradePanel) upgradePanel->RefreshStats();
}

void Module84Window::ShowStageModel() {
    if (modelPanel) modelPanel->ShowModel();
}

void Module84Window::OnAdvanceClick(engine::GameObject*) {
    const int32_t required = config::IntAt(WindowTable(), n::kModule84MinTierKey);
    // Integer division makes a tier of every ten levels: 20 to 29 give 3, and 30 gives 4. With a
    // required tier of 4, level 29 gets the notice and level 30 opens the reward window.
    if (Module84Data::CurrentLevel() / 10 + 1 < required) {
        ShowNotice(TextFormat(TextTable::GetText(n::kModule84TextMinTier), {WindowDec(required)}));
        return;
    }
    // The model is hidden before the reward window opens; ShowStageModel shows it again.
    if (modelPanel && modelPanel->model) modelPanel->model->SetActive(false);
    OpenWindow(n::kModule84RewardWindowName, 0, 1);
}

void Module84Window::Close() {
    // The pictures are destroyed before their bundles are released, so that none of them still
    // uses an atlas from a bundle that is being let go.
    for (auto& sprite : sprites)
        if (sprite) sprite->DestroySprite();
    sprites.clear();
    // The window's two picture bundles: its own and the stage names'.
    for (const char* bundle : {n::kModule84PanelFolder, n::kModule84TableName})
        framework::ResourceLoader::Instance().Release(
            framework::AssetPaths::BundlePath(bundle, n::kModule84UiAssetKind));
    // Comes after both releases, so that what they have freed can be unloaded in the same pass.
    framework::ResourceLoader::Instance().UnloadUnused();
    // The mediator holds a pointer to this window. It is taken out of the facade and dropped
    // before the base class closes the window, so no later message is passed on to it.
    framework::AppFacade::Instance().RemoveMediator(Module84Mediator::NAME);
    mediator.reset();
    WindowBase::Close();
}

}  // namespace features
