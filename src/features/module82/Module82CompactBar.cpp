/*
 * Draws a bar comparing the two sides of a battle, with portraits, names, levels, two fill bars
 * for each side, percentages and a countdown in sprite digits. Start builds the widgets and calls
 * Bind if a battle is already there; Bind fills in what stays fixed and starts the count, and
 * RefreshBars brings the fills and percentages up to date. Both read Module68Data::CurrentResult
 * anew. The count runs through Tick, called by name once a second, and EndCountdown may chain a
 * second count from the battle's Head3.
 */
#include "features/module82/Module82CompactBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/module68/Module68Data.h"
#include "features/module68/Module68Names.h"
#include "features/module82/Module82Names.h"
#include "features/text/IndexedFormat.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace p = names;
using engine::Vector3;
using ui::UIFactory;

constexpr float kDesignWidth = 1136;
constexpr float kHolderX = -480;
constexpr int32_t kLeftPivot = 3, kRightPivot = 5;
// ---- parts under the holder
constexpr float kBackX = 480, kBackY = -44, kBackZ = 0.2f;
constexpr int32_t kBackW = 1109, kBackH = 82, kFrameW = 1110, kFrameH = 91;
constexpr float kFrameY = -45;
constexpr float kLeftPercentX = 185, kRightPercentX = 825, kPercentY = -19;
constexpr float kLeftPortraitX = -33, kRightPortraitX = 992, kPortraitY = -38;
constexpr int32_t kPortraitSize = 69;
constexpr float kLeftNameX = 29, kLeftLevelX = 156, kRightNameX = 808, kRightLevelX = 925, kNameY = -65;
constexpr float kLeftSecondX = 151, kRightSecondX = 809, kSecondY = -39;
constexpr int32_t kSecondW = 275, kSecondH = 9;
constexpr float kLeftMainX = 175, kRightMainX = 786, kMainY = -19;
constexpr int32_t kMainW = 320, kMainH = 17;
constexpr float kCountX = 460, kCountY = -35;
constexpr int32_t kDigitSpacing = 40;

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, float x, float y, int32_t pivot, int32_t depth,
                                     const std::string& text) {
    auto label = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    label->SetEffectStyle(0);
    label->SetPivot(pivot);
    label->SetDepth(depth);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    return label;
}

// The place and size given to the factory are just starting values; SetSize and SetPosition
// replace them with the caller's. The right side's bars pass inverted as true so that they mirror
// the left ones.
engine::Handle<ui::FillBar> Bar(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w, int32_t h,
                                bool inverted) {
    auto bar = UIFactory::CreateFillBar(parent, Module82CompactBar::SpritePath(sprite), 88, -251, 316, 17, 0);
    bar->SetSize(w, h);
    bar->SetPosition(x, y, 0);
    bar->SetFillDirection(0);
    bar->SetInvertFill(inverted);
    bar->SetDepth(1);
    return bar;
}

// Raising the maximum to at least 1 avoids a division by zero, so 0 of 0 gives 0. The result is
// not clamped here: 150 of 100 gives 1.5.
float Ratio(int32_t value, int32_t maximum) { return float(value) / float(std::max(1, maximum)); }

}  // namespace

std::string Module82CompactBar::SpritePath(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(p::kModule68Bundle, sprite, p::kModule68Folder);
}

std::string Module82CompactBar::FormatLevel(int32_t level) {
    // Within this range the remainder is the level itself, so 85 gives the prefix and "85".
    if (level >= -999 && level <= 999) return std::string(p::kModule82DuelLevelPrefix) + std::to_string(level % 1000);
    // Larger levels are split into thousands and the rest: 2045 fills the text with "2" and "45",
    // and 1000 with "1" and "0".
    return FormatIndexedSafe(framework::TextTable::GetTextById(kLevelTextId),
                             {std::to_string(level / 1000), std::to_string(level % 1000)});
}

// Just an exact 0 shows the zero text. 3 of 1000 is 0.3 percent, which truncates to 0 and is
// raised to 1, so a side with a little left does not read as empty; 1200 of 1000 is held at 100.
std::string Module82CompactBar::PercentText(int32_t value, int32_t maximum) {
    if (value == 0) return std::string(p::kModule82DuelZeroText) + p::kModule82PercentSuffix;
    // A maximum below 1 counts as 1, as for the bars.
    const double ratio = double(value) / double(std::max(1, maximum));
    const int32_t percent = std::clamp(int32_t(ratio * 100), 1, 100);
    return std::to_string(percent) + p::kModule82PercentSuffix;
}

void Module82CompactBar::Start() {
    // Prefers the slot object and falls back to the UI root. With neither, the root object is
    // still built, without a parent.
    engine::GameObject* parent = ui::GameObjectUtil::GetSlot18();
    if (!parent) parent = ui::UIRoots::UIRoot();
    root = engine::GameObject::Create(p::kModule82DuelRootName);
    if (parent) {
        root->SetLayer(parent->layer());
        root->transform()->SetParent(parent->transform(), false);
    }
    // The part positions are laid out for a width of 1136, and the root scales them all: a
    // ScreenWidth of 1704 gives 1.5. Height uses the same factor, so the proportions stay.
    const float s = float(framework::SceneMath::ScreenWidth) / kDesignWidth;
    root->transform()->SetLocalScale(Vector3(s, s, 1));
    // SetPosition may have been called before there was a root; the y it stored is applied here.
    root->transform()->SetLocalPosition(Vector3(0, float(y), 0));
    holder = UIFactory::AddChildAt(root.get(), kHolderX, 0, 0);
    holder->SetName(p::kModule82DuelHolderName);
    engine::GameObject* h = holder.get();
    // The background and the frame are sliced to their width.
    background = UIFactory::CreateSprite(h, SpritePath(p::kModule82DuelBackSprite), 397, -255, 0, 960, 82);
    background->SetLocalPosition(kBackX, kBackY, kBackZ);
    background->SetDepth(0);
    background->SetSpriteType(uikit::UISpriteType::Sliced);
    background->SetSize(kBackW, kBackH);
    baseSprite = UIFactory::CreateSprite(h, SpritePath(p::kModule82DuelBaseSprite), kBackX, kBackY, kBackZ, 1, 1);
    baseSprite->SetLocalPosition(kBackX, kBackY, kBackZ);
    baseSprite->SetDepth(0);
    leftPercent = Label(h, kLeftPercentX, kPercentY, kRightPivot, 5, p::kModule82DuelPercentInitial);
    leftPercent->gameObject()->SetName(p::kModule82DuelLeftPercent);
    rightPercent = Label(h, kRightPercentX, kPercentY, kRightPivot, 5, p::kModule82DuelPercentInitial);
    rightPercent->gameObject()->SetName(p::kModule82DuelRightPercent);
    // The portraits stay empty until a battle is bound.
    leftPortrait = UIFactory::CreateSprite(h, "", kLeftPortraitX, kPortraitY, 0, kPortraitSize, kPortraitSize);
    leftPortrait->gameObject()->SetName(p::kModule82DuelLeftPortrait);
    leftPortrait->SetDepth(1);
    leftName = Label(h, kLeftNameX, kNameY, kLeftPivot, 1, "");
    leftLevel = Label(h, kLeftLevelX, kNameY, kLeftPivot, 1, "");
    leftSecond = Bar(h, p::kModule82DuelSmallBarSprite, kLeftSecondX, kSecondY, kSecondW, kSecondH, false);
    leftMain = Bar(h, p::kModule82DuelMainBarSprite, kLeftMainX, kMainY, kMainW, kMainH, false);
    // Shows the seconds as sprites; ShowCount is the one place that changes the number after this
    // setup.
    countdown = UIFactory::AddChildComponent<ui::SpriteNumber>(h, 471, kCountY, 0);
    countdown->prefix = p::kModule82DuelDigitPrefix;
    countdown->SetNumber(0, "");
    countdown->spacing = kDigitSpacing;
    countdown->transform()->SetLocalPosition(Vector3(kCountX, kCountY, 0));
    rightPortrait = UIFactory::CreateSprite(h, "", kRightPortraitX, kPortraitY, 0, kPortraitSize, kPortraitSize);
    rightPortrait->gameObject()->SetName(p::kModule82DuelRightPortrait);
    rightPortrait->SetDepth(1);
    rightName = Label(h, kRightNameX, kNameY, kRightPivot, 1, "");
    rightLevel = Label(h, kRightLevelX, kNameY, kRightPivot, 1, "");
    rightSecond = Bar(h, p::kModule82DuelSmallBarSpriteRight, kRightSecondX, kSecondY, kSecondW, kSecondH, true);
    rightMain = Bar(h, p::kModule82DuelMainBarSpriteRight, kRightMainX, kMainY, kMainW, kMainH, true);
    frame = UIFactory::CreateSprite(h, SpritePath(p::kModule82DuelFrameSprite), kBackX, kFrameY, 0, 960, 91);
    frame->SetLocalPosition(kBackX, kFrameY, 0);
    frame->SetDepth(2);
    frame->SetSpriteType(uikit::UISpriteType::Sliced);
    frame->SetSize(kFrameW, kFrameH);
    // Applies a SetVisible call that came before the root existed.
    root->SetActive(visible);
    // The arena's flag: set on entering the battle maps.
    if (Module68Data::CurrentResult && scene::SceneState::Map30101Flag) Bind();
}

// Can be called again for another battle. Without one it returns before changing any widget. The
// widgets are tested one by one, so missing ones are skipped.
void Module82CompactBar::Bind() {
    battle = Module68Data::CurrentResult;
    if (!battle) return;
    // On the arena of map 50001 only a member of Module46's match counts
    // down; the others see the count as it stands.
    if (scene::SceneState::IsMap50001() && !scene::SceneState::Module46Joined)
        ShowCount(count);
    else
        StartCountdown(battle->Head1);
    if (leftName) leftName->SetText(battle->First.Name);
    if (rightName) rightName->SetText(battle->Second.Name);
    // The bars start full; RefreshBars later sets them from the battle's values.
    for (auto* bar : {&leftMain, &leftSecond, &rightMain, &rightSecond})
        if (*bar) (*bar)->SetFillAmount(1.0f);
    if (leftLevel) leftLevel->SetText(FormatLevel(battle->First.ValueA));
    if (rightLevel) rightLevel->SetText(FormatLevel(battle->Second.ValueA));
    if (leftPortrait)
        leftPortrait->SetSpriteName(SpritePath(p::kModule82DuelPortraitFormat + std::to_string(battle->First.ValueB)));
    if (rightPortrait)
        rightPortrait->SetSpriteName(
            SpritePath(p::kModule82DuelPortraitFormatRight + std::to_string(battle->Second.ValueB)));
}

// Needs a battle and all four bars, or nothing is updated. The percentages come from BarA, the
// value of the main bars; BarB has no text.
void Module82CompactBar::RefreshBars() {
    battle = Module68Data::CurrentResult;
    if (!battle || !leftMain || !rightMain || !leftSecond || !rightSecond) return;
    const auto& l = battle->First;
    const auto& r = battle->Second;
    leftMain->SetFillAmount(Ratio(l.BarA, l.BarAMax));
    rightMain->SetFillAmount(Ratio(r.BarA, r.BarAMax));
    leftSecond->SetFillAmount(Ratio(l.BarB, l.BarBMax));
    rightSecond->SetFillAmount(Ratio(r.BarB, r.BarBMax));
    if (leftPercent) leftPercent->SetText(PercentText(l.BarA, l.BarAMax));
    if (rightPercent) rightPercent->SetText(PercentText(r.BarA, r.BarAMax));
}

// A value below 1 is stored but neither shown nor scheduled.
void Module82CompactBar::StartCountdown(int32_t seconds) {
    count = seconds;
    if (seconds < 1) return;
    ShowCount(seconds);
    // A count restarted while Tick is already scheduled just gets the new number. A second
    // schedule would take two off per second.
    if (count >= 1 && !IsInvoking(kTickMethod)) InvokeRepeating(kTickMethod, 1.0f, 1.0f);
}

// Started with 2, the display shows 2, then 1 and 0 on the next two ticks; the third tick ends the
// count. The 0 thus stays visible for a second.
void Module82CompactBar::Tick() {
    if (count < 1) {
        EndCountdown();
        // EndCountdown may have put Head3 into count, so this shows either the new count's start
        // or the finished value.
        ShowCount(count);
        return;
    }
    --count;
    ShowCount(count);
}

void Module82CompactBar::EndCountdown() {
    // The cancel must come before StartCountdown, which would otherwise see Tick as scheduled and
    // keep the old schedule, and which would lose its new one if the cancel came after.
    CancelInvoke();
    if (battle && battle->Head2 == kCountdownPhase) {
        // The phase moves on before the Head3 count starts, so the end of that count is judged by
        // the new phase.
        battle->Head2 = kSecondPhase;
        StartCountdown(battle->Head3);
    }
}

// The number is remembered in shownCount even when the digit widget does not exist yet.
void Module82CompactBar::ShowCount(int32_t number) {
    shownCount = number;
    if (countdown) countdown->SetNumber(number, "");
}

// Before Start there is no root, so the coordinates are just stored; z is not kept.
void Module82CompactBar::SetPosition(int32_t px, int32_t py, int32_t pz) {
    if (root) root->transform()->SetLocalPosition(Vector3(float(px), float(py), float(pz)));
    x = px;
    y = py;
}

// Showing stops the count as well as hiding does, and the display goes to 0. count itself is
// unchanged, but the seconds run again only after a new StartCountdown, directly or through Bind.
void Module82CompactBar::SetVisible(bool shown) {
    if (root) root->SetActive(shown);
    visible = shown;
    CancelInvoke(kTickMethod);
    ShowCount(0);
}

// The sprites and bars are destroyed before the bundle they take their images from is released.
// That release runs on each call, whether or not the root still exists.
void Module82CompactBar::Release() {
    // The portraits are just let go here; they are children of the holder and go with the root
    // below.
    leftPortrait = rightPortrait = {};
    for (auto* sprite : {&background, &frame, &baseSprite}) {
        if (*sprite) (*sprite)->DestroySprite();
        *sprite = {};
    }
    for (auto* bar : {&leftSecond, &leftMain, &rightSecond, &rightMain}) {
        if (*bar) (*bar)->DestroyBar();
        *bar = {};
    }
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(p::kModule68Bundle, p::kModule68Folder));
    if (root) engine::Object::Destroy(root.get());
    // With the handle cleared, later calls of SetPosition and SetVisible store their values and
    // leave the destroyed object alone.
    root = {};
}

// Links the name that StartCountdown passes to InvokeRepeating with Tick. Both use kTickMethod, so
// the scheduled name and the registered one cannot drift apart.
void RegisterModule82CompactBar() {
    engine::Class<Module82CompactBar>(Module82CompactBar::kClassName)
        .Base<engine::MonoBehaviour>()
        .Method(Module82CompactBar::kTickMethod, &Module82CompactBar::Tick);
}

}  // namespace features
