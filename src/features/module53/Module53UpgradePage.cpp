// Module53's upgrade page (tab 1): the experience bar, the price of the next
// level, the two stat panels, the stage strip and the stage-change show.
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/guidance/GuideSession.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0605.h"
#include "net/messages/Msg1030.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/CostCheck.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using N = Module53Notes;
using CB = uikit::UIObjectEventHandler::Callback;

std::string UpgradePageText(const char* key) { return TextTable::GetText(key); }

const framework::JsonValue* LevelTable() { return ConfigCache::Table2(); }

// The number and the suffix are joined with nothing between them, so the suffix must bring its own
// separator. The level number alone is the path of the level's whole node, which SetData uses to
// test whether a level exists.
int32_t LevelInt(int32_t level, const char* suffix) {
    return ui::ConfigPath::GetInt(LevelTable(), std::to_string(level) + suffix);
}

// The level at which a stage begins. Stages are counted from 0 to 3 here, while the picture and
// banner names count from 1.
int32_t StageThreshold(int32_t stage) {
    return ui::ConfigPath::GetInt(LevelTable(), std::string(n::kModule53StageLevelPrefix) + std::to_string(stage));
}

int32_t MaxLevel() { return ui::ConfigPath::GetInt(LevelTable(), n::kModule53MaxLevelKey); }

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y, int depth) {
    auto l = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    l->SetDepth(depth);
    l->transform()->SetLocalPosition(Vector3(x, y, 0));
    return l;
}

void UpgradePageDestroyObject(engine::Handle<engine::GameObject>& go) {
    if (go) engine::Object::Destroy(go.get());
    go = {};
}

// Accepts an empty handle, so the show's steps can hide objects whose bundle has not arrived yet.
void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

std::string EffectPath(const std::string& name, const char* folder) {
    return framework::AssetPaths::BundlePath(name, folder);
}

void Load(const std::string& path, framework::LoadCallback callback) {
    framework::ResourceLoader::Instance().LoadBundle(path, std::move(callback), {}, {}, {}, 2);
}

// The asset named after its bundle, placed under the parent; none when the
// load brought nothing.
engine::Handle<engine::GameObject> UpgradePagePlace(framework::LoadParam& loaded, const std::string& name,
                                                    engine::Transform* parent, Vector3 position, Vector3 euler,
                                                    Vector3 scale) {
    if (!loaded.bundle) return {};
    auto go = scene::InstantiateAsset(loaded.bundle, name);
    // Callers go by this empty handle: OnModelLoaded and OnSwapEffectLoaded give up the show and
    // free the button, while the decorative effects are simply left out.
    if (!go) return {};
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    go->transform()->SetLocalScale(scale);
    return go;
}

// Can be null, so each use tests it before adding or removing a listener.
std::shared_ptr<framework::EventChannel> Channel() { return framework::EventChannels::Get(n::kModule53TickChannel); }

// The price text; without the own character's data (logged) an empty one,
// so that the rest of the page still fills.
std::string CostText(int32_t amount, int32_t kind, bool coloured) {
    try {
        return scene::CostCheck::CheckWithPrompt(amount, kind, coloured);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module53: upgrade price: ") + e.what());
        return "";
    }
}

// Guards std::stoi in OnMemberDetail. One to nine digits pass; the limit keeps the number within
// 32 bits, at the price of refusing "1000000000", which would still fit.
bool IsNumber(const std::string& text) {
    return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos;
}
}  // namespace

// ================================================================ stat panel

std::string Module53MemberIcon(int32_t kind) {
    // Looked up by the member kind in the same table from which RefreshStage takes the kind's
    // model name.
    const std::string icon =
        ui::ConfigPath::GetString(ConfigCache::Table5(), std::to_string(kind) + n::kModule53IconKeySuffix).value_or("");
    return framework::AssetPaths::BundlePathMapped(n::kModule53IconFolder, icon, n::kModule53IconMapping);
}

// Each part is made only if its handle is empty, so a repeated call does not double the frames.
// The icon stands for the whole group of labels made along with it.
void Module53SlotView::OnInit() {
    engine::GameObject* go = gameObject();
    if (!frame) {
        frame = SizedSprite(go, n::kModule53FrameSprite, 0, 0, 250, 165, 1);
        frame->gameObject()->SetName(n::kModule53UpgradeStatFrameName);
    }
    if (!iconFrame) {
        iconFrame = SizedSprite(go, n::kModule53UpgradeIconFrame, -75, 0, 70, 70, 2);
        iconFrame->gameObject()->SetName(n::kModule53UpgradeStatIconFrameName);
    }
    if (!icon) {
        auto style = [](const engine::Handle<uikit::UILabel>& l, int w) {
            l->SetOverflowMethod(0);
            l->SetPivot(4);
            l->SetAlignment(1);
            l->SetDimensions(w, 20);
        };
        nameLabel = Label(go, UpgradePageText(n::kModule53TextUpgradeNoName), 0, 60, 2);
        nameLabel->SetPivot(4);
        nameLabel->transform()->SetLocalPosition(Vector3(0, 60, 0));
        levelLabel = Label(go, UpgradePageText(n::kModule53TextUpgradeLevel), 45, 25, 2);
        levelLabel->gameObject()->SetName(n::kModule53UpgradeStatLevelName);
        style(levelLabel, 145);
        // The three arrays are read by the same index: key, height and label belong together.
        // SetData uses the same order for the stats array, so a changed order here must be changed
        // there and in Clear too.
        const char* keys[] = {n::kModule53TextStatA, n::kModule53TextStatB, n::kModule53TextStatC};
        const float ys[] = {-5, -30, -55};
        engine::Handle<uikit::UILabel>* labels[] = {&statLabelA, &statLabelB, &statLabelC};
        for (int i = 0; i < 3; ++i) {
            *labels[i] = Label(go, UpgradePageText(keys[i]) + n::kModule53UpgradeNoCost, 45, ys[i], 2);
            (*labels[i])->gameObject()->SetName(n::kModule53UpgradeStatLabelPrefix + std::to_string(i + 1));
            style(*labels[i], 145);
        }
        icon = UIFactory::CreateSprite(go, "", 0, -10, 0, 65, 65);
        icon->transform()->SetLocalPosition(Vector3(-75, 0, 0));
        icon->SetDepth(3);
        transform()->SetLocalScale(Vector3(1, 1, 1));
    }
    if (!namePlate) namePlate = SizedSprite(go, n::kModule53UpgradeNamePlate, 0, 60, 175, 30, 1);
    built = true;
    // Data that came before the labels existed is filled in now. It is moved out first, which
    // leaves "early" empty, and SetData does not store it again because levelLabel is set by this
    // point.
    if (early) {
        auto detail = std::move(early);
        SetData(*detail, earlyKind);
    }
}

int32_t Module53SlotView::TierOf(int32_t value) { return Module53GradeOf(value); }

// The path is kept even without an icon sprite. A picture that cannot be set is logged and not
// passed on, so the rest of the panel still fills.
void Module53SlotView::SetIcon(const std::string& path) {
    iconPath = path;
    if (!icon) return;
    try {
        icon->SetSpriteName(path);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module53: member icon: ") + e.what());
    }
}

// A value of another type is ignored. A matching one is always shown as the current level, because
// this form carries no kind.
void Module53SlotView::SetData(const engine::Value& value) {
    if (const auto* d = value.TryAs<Module53ReplyA>()) SetData(*d, n::kModule53SlotKindCurrent);
}

void Module53SlotView::SetData(const Module53ReplyA& detail, const std::string& kind) {
    // The component can receive data before OnInit has made its labels. The latest detail and kind
    // are then copied and wait for OnInit; an earlier waiting copy is replaced.
    if (!levelLabel) {
        early = std::make_shared<Module53ReplyA>(detail);
        earlyKind = kind;
        return;
    }
    int32_t level = detail.value1;
    std::string caption;
    if (kind == n::kModule53SlotKindCurrent) {
        caption = UpgradePageText(n::kModule53TextLevelNow) + std::to_string(level);
    } else {
        // The "next" panel looks one level ahead. At level 7 the current panel shows 7 and this
        // one 8; if the table ends at 7, the check below shows the maximum caption here with the
        // stats of level 7.
        level += 1;
        caption = UpgradePageText(n::kModule53TextLevelNext) + std::to_string(level);
    }
    // Past the last level of the table: the maximum caption and the stats
    // of the level below.
    if (!ui::ConfigPath::GetNode(LevelTable(), std::to_string(level))) {
        caption = UpgradePageText(n::kModule53TextLevelMax);
        level -= 1;
    }
    if (levelLabel) levelLabel->SetText(caption);
    const framework::JsonValue* stats =
        ui::ConfigPath::GetNode(LevelTable(), std::to_string(level) + n::kModule53StatsSuffix);
    // Anything but an array counts as no stats, since the code below reads the entries by
    // position.
    if (stats && !stats->IsArray()) stats = nullptr;
    Module53Row row = Module53Data::GetRow(detail.rowId);
    // The level caption is already set at this point. Without a row for the member, the name, icon
    // and stats stay as they were.
    if (!row) return;
    // A value below every tier shows the name uncoloured.
    const int32_t tier = TierOf(row->value3);
    // The name keeps the server's colour codes, as the member list shows it.
    const std::string& name = detail.name;
    if (nameLabel) nameLabel->SetText(tier >= 0 ? Module53GradePrefix(tier) + name + n::kModule53ColourEnd : name);
    SetIcon(Module53MemberIcon(detail.rowField2));
    // The loop reads entries 0 to 2, so a shorter list leaves the stat labels unchanged and is
    // never read past its end.
    if (!stats || stats->AsArray().size() < 3) return;
    const auto& list = stats->AsArray();
    const char* keys[] = {n::kModule53TextStatA, n::kModule53TextStatB, n::kModule53TextStatC};
    engine::Handle<uikit::UILabel>* labels[] = {&statLabelA, &statLabelB, &statLabelC};
    for (size_t i = 0; i < 3; ++i)
        if (*labels[i]) (*labels[i])->SetText(UpgradePageText(keys[i]) + ui::ConfigPath::TextOf(list[i]));
}

// Puts back the captions without values. The kind decides only whether the level line reads as the
// current or the next level.
void Module53SlotView::Clear(const std::string& kind) {
    if (nameLabel) nameLabel->SetText(UpgradePageText(n::kModule53TextUpgradeNoName));
    SetIcon(framework::AssetPaths::BundlePathMapped(n::kModule53IconFolder, n::kModule53EmptyIcon,
                                                    n::kModule53IconMapping));
    const char* keys[] = {n::kModule53TextStatA, n::kModule53TextStatB, n::kModule53TextStatC};
    engine::Handle<uikit::UILabel>* labels[] = {&statLabelA, &statLabelB, &statLabelC};
    for (size_t i = 0; i < 3; ++i)
        if (*labels[i]) (*labels[i])->SetText(UpgradePageText(keys[i]));
    if (levelLabel)
        levelLabel->SetText(UpgradePageText(kind == n::kModule53SlotKindCurrent ? n::kModule53TextLevelNow
                                                                                : n::kModule53TextLevelNext));
}

void Module53SlotView::OnClose() {
    // The icon lets its atlas go.
    if (icon) icon->DestroySprite();
    icon = {};
}

// ================================================================ stage cell

void Module53StageCell::OnBuild() {
    // The background is the last of the cell's own parts to be made, so its handle marks a
    // finished cell. Fill relies on the same mark to decide whether it can draw yet.
    if (!background) Build();
}

void Module53StageCell::Build() {
    engine::GameObject* go = gameObject();
    caption = Label(go, UpgradePageText(n::kModule53TextStage), 2, -10, 1);
    caption->SetPivot(1);
    caption->transform()->SetLocalPosition(Vector3(2, -10, -1));
    stagePicture =
        UIFactory::CreateSprite(go,
                                framework::AssetPaths::BundlePathMapped(
                                    n::kModule53PictureFolder, n::kModule53StagePicture, n::kModule53PictureMapping),
                                6, 10, 0, 126, 35);
    stagePicture->SetDepth(1);
    background = SizedSprite(go, n::kModule53FrameSprite, 0, 0, 280, 90, 0);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    ListCell::Build();
    // A value that arrived before the parts existed is still held in "entry" and is drawn now. The
    // flag is cleared first so that it is drawn once.
    if (pending) {
        pending = false;
        Fill(entry);
    }
}

// The entry is copied into the cell because Fill may have to wait for Build, by which time the
// list's value may be gone.
void Module53StageCell::HookB(const engine::Value& data) {
    const auto* e = data.TryAs<Module53ReplyA>();
    if (!e) return;
    entry = *e;
    Fill(entry);
}

void Module53StageCell::Fill(const Module53ReplyA& value) {
    if (!background) {
        pending = true;
        return;
    }
    stageIndex = value.index;
    stagePicture->gameObject()->SetActive(true);
    // Stage numbers start at 0 but picture names at 1, so stage 0 uses the picture numbered 1.
    const std::string picture =
        std::string(n::kModule53StagePicturePrefix) + std::to_string(stageIndex + 1) + n::kModule53StagePictureSuffix;
    try {
        stagePicture->SetSpriteName(
            framework::AssetPaths::BundlePathMapped(n::kModule53PictureFolder, picture, n::kModule53PictureMapping));
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module53: stage picture: ") + e.what());
    }
    const int32_t threshold = StageThreshold(stageIndex);
    // The entry carries the member's level, not the stage's. With a threshold of 30, level 30
    // already counts as reached and level 29 does not.
    reached = value.value1 >= threshold;
    if (!reached) {
        engine::Color c = stagePicture->GetColor();
        // An unreached stage loses only its red part; green and blue are taken from the present
        // colour, so filling the cell again changes nothing further. The other branch writes full
        // white, which undoes this tint when the stage is reached.
        stagePicture->SetColor(engine::Color(0, c.g, c.b, 1));
        caption->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
    } else {
        stagePicture->SetColor(engine::Color(1, 1, 1, 1));
        caption->SetColor(engine::Color(1, 1, 1, 1));
    }
    const int32_t second =
        ui::ConfigPath::GetInt(LevelTable(), std::string(n::kModule53StageValuePrefix) + std::to_string(stageIndex));
    caption->SetText(UpgradePageText(n::kModule53TextStageA) + std::to_string(threshold) +
                     UpgradePageText(n::kModule53TextStageB) + std::to_string(second));
}

void Module53StageCell::OnDestroy() {
    if (stagePicture) stagePicture->DestroySprite();
    stagePicture = {};
}

// ================================================================ upgrade page

Module53View::Module53View()
    : stageModelNames{n::kModule53StageModel0, n::kModule53StageModel1, n::kModule53StageModel2,
                      n::kModule53StageModel3} {}

void Module53View::Awake() {
    instance = engine::Handle<Module53View>(this);
    gameObject()->SetName(GetName());
    transform()->SetLocalScale(Vector3(1, 1, 1));
    firstFill = true;
}

std::string Module53View::GetTitle() const { return TextTable::GetText(n::kModule53TextViewTitle); }

// Removes what the stage show and the result effects created and empties the handles. The empty
// handles matter: RefreshStage then makes a new banner and RestartResultEffects loads its effects
// again.
void Module53View::DestroyShowObjects() {
    UpgradePageDestroyObject(stageModel);
    UpgradePageDestroyObject(swapEffect);
    UpgradePageDestroyObject(memberModel);
    if (stageBanner) {
        stageBanner->DestroySelf();
        engine::Object::Destroy(stageBanner->gameObject());
    }
    stageBanner = {};
    UpgradePageDestroyObject(stageBase);
    UpgradePageDestroyObject(resultEffectA);
    UpgradePageDestroyObject(resultEffectB);
}

void Module53View::OnShow() {
    instance = engine::Handle<Module53View>(this);
    // A show cut short earlier may still have timed steps waiting. They are cancelled before its
    // objects are destroyed, so no step runs on a page that has just been reset.
    for (const char* step : {"StartSwap", "EndSwap", "FinishSwap"}) CancelInvoke(step);
    if (auto channel = Channel()) channel->RemoveListener(framework::ChannelListener(this, &Module53View::OnStageTick));
    firstFill = true;
    ready = true;
    DestroyShowObjects();
    if (!built) Build();
    Show(buttonEffect, false);
    Show(barEffect, false);
    // Without a current id there is no member to ask about.
    if (Module53Data::currentId != 0) framework::Send(framework::AppFacade::Instance(), N::RequestMsg0107);
}

void Module53View::Build() {
    engine::GameObject* page = gameObject();
    frontRoot = UIFactory::AddChildAt(page, 0, 0, 0);
    frontRoot->SetName(n::kModule53UpgradeFront);
    frontRoot->transform()->SetLocalPosition(Vector3(0, 10.6f, 0));
    backRoot = UIFactory::AddChildAt(page, 0, 0, 0);
    backRoot->SetName(n::kModule53UpgradeBack);
    backRoot->transform()->SetLocalPosition(Vector3(0, 0, 0.1f));
    // Each root draws on its own panel at the window's depth.
    frontRoot->AddComponent<uikit::UIRenderPanel>()->SetDepth(Module53Window::blockerDepthBase);
    backRoot->AddComponent<uikit::UIRenderPanel>()->SetDepth(Module53Window::blockerDepthBase);
    engine::GameObject* front = frontRoot.get();
    engine::GameObject* back = backRoot.get();

    upgradeButton = UIFactory::CreateWidget(front, UpgradePageText(n::kModule53TextUpgrade), 620, -280, 125, 60, 24);
    upgradeButton->SetSize(104, 52);
    upgradeButton->gameObject()->SetName(n::kModule53UpgradeButton);
    // Bound to the press, not the click, to go with the repeat set below: OnUpgradeClick can run
    // many times during one hold and must refuse calls while the page is not ready.
    upgradeButton->onPress = CB(this, &Module53View::OnUpgradeClick);
    // Held, the button upgrades again and again.
    upgradeButton->repeatPress = true;

    costLabel = Label(front, "", 45, -260, 2);
    costLabel->SetEffectStyle(0);
    // The x of 345 is only a start value. OnMemberDetail moves the widget to the right of the cost
    // text once that text's width is known.
    costWidget = UIFactory::AddChildComponent<ui::RebuildWidget>(front, 345, -260, -0.01f);
    costWidget->SetKind(0);
    costWidget->SetInt(0);
    costWidget->gameObject()->SetName(n::kModule53UpgradeCostName);
    costWidget->gameObject()->SetActive(false);
    extraCostWidget = UIFactory::AddChildComponent<ui::RebuildWidget>(front, 415, -296, -0.01f);
    extraCostWidget->SetKind(3);
    extraCostWidget->SetInt(0);
    extraCostWidget->gameObject()->SetName(n::kModule53UpgradeExtraName);
    extraLabel = UIFactory::CreateLabelC(front, UpgradePageText(n::kModule53TextExtra), 0, 0, 100, 30, 20);
    extraLabel->transform()->SetLocalPosition(Vector3(355, -297, 0));
    extraLabel->gameObject()->SetName(n::kModule53UpgradeExtraLabelName);
    ShowPart(extraLabel, false);
    ShowPart(extraCostWidget, false);
    // Occupies nearly the same spot as the extra cost and its caption, so one or the other is
    // visible, depending on the toggle.
    noExtraLabel = Label(front, UpgradePageText(n::kModule53TextNoExtra), 364, -295, 2);
    autoToggle = UIFactory::CreateGroupedToggle(
        front, std::string(n::kModule53CaptionColour) + UpgradePageText(n::kModule53TextAuto) + n::kModule53ColourEnd,
        60, -295);
    autoToggle->gameObject()->SetName(n::kModule53UpgradeToggleName);
    autoToggle->SetOption(0);
    autoToggle->stateHandler = engine::Callback<void(bool)>(this, &Module53View::OnAutoToggled);
    // Stays hidden until the first member detail arrives; OnMemberDetail shows it and gives it the
    // shared state.
    ShowPart(autoToggle, false);

    auto barObject = UIFactory::AddChildAt(front, 0, 0, 0);
    barObject->SetName(n::kModule53UpgradeBarName);
    expBar = barObject->AddComponent<ui::ValueBar>();
    expBar->SetPosition(48, -228);
    expBar->SetSize(600, 26);
    ShowBar(0, 200);
    // ShowBar has just written the ratio text for the placeholder values 0 and 200, so it is
    // blanked again until real numbers come.
    expBar->SetText("");

    auto slot = [&](const char* name, float x) {
        auto go = UIFactory::AddChildAt(front, x, -105, -1);
        go->SetName(name);
        go->transform()->SetLocalScale(Vector3(1, 1, 1));
        // The panel may be given data before its own OnInit has run; Module53SlotView keeps that
        // data until then.
        return go->AddComponent<Module53SlotView>();
    };
    currentSlot = slot(n::kModule53UpgradeSlotNow, 145);
    nextSlot = slot(n::kModule53UpgradeSlotNext, 545);

    stagePanel = std::make_unique<Module53Panel>(front, Module53Panel::Horizontal, n::kModule53StageStripName,
                                                 kStageClipX[0], 0, kStripClipWidth, kStripClipHeight);
    stagePanel->SetupCells<Module53StageCell>(95, 290, 1, 1, 0, 0);
    stagePanel->SetPosition(kStripX, kStripY, kStripZ);
    stagePanel->SetScrollBarVisible(false);
    // One above the two root panels, so the strip's cells are not covered by its background
    // picture.
    stagePanel->SetDepth(Module53Window::blockerDepthBase + 1);

    // The page's own art, from the module's picture bundle.
    auto art = [&](const char* picture, float x, float y, int w, int h, int depth) {
        engine::Handle<ui::GameSprite> s = UIFactory::CreateSprite(
            back,
            framework::AssetPaths::BundlePathMapped(n::kModule53PictureFolder, picture, n::kModule53PictureMapping), x,
            y, 0, w, h);
        s->SetDepth(depth);
        return engine::Handle<uikit::UIAtlasSprite>(s.get());
    };
    stageButton = art(n::kModule53UpgradeButtonPicture, 345, -100, 110, 60, 1);
    stripBackground = art(n::kModule53UpgradeStripPicture, 343, -363, 690, 125, -1);
    leftEdge = art(n::kModule53UpgradeEdgePicture, 35, -362, 62, 116, 0);
    rightEdge = art(n::kModule53UpgradeEdgePicture, 651, -362, 62, 116, 0);
    prevArrow = UIFactory::CreateIconCell(back, n::kModule53UpgradePrev, n::kModule53ArrowSpriteLeft,
                                          n::kModule53ArrowSpriteLeft, n::kModule53ArrowSpriteLeft, 35, -363,
                                          CB(this, &Module53View::OnPrevClick), "", true);
    nextArrow = UIFactory::CreateIconCell(back, n::kModule53UpgradeNext, n::kModule53ArrowSpriteRight,
                                          n::kModule53ArrowSpriteRight, n::kModule53ArrowSpriteRight, 655, -363,
                                          CB(this, &Module53View::OnNextClick), "", true);
    // Over the edges they stand on.
    prevArrow->SetDepth(1);
    nextArrow->SetDepth(1);
    linkLabel = page->AddComponent<Module53LinkLabel>();
    linkLabel->SetKind(2);
    linkLabel->SetPosition(303, -170, 0);
    // Show and hide both depend on this flag: OnShow skips the build while it is set, and OnHide
    // releases the four effect bundles below only if it is set.
    built = true;
    stageBaseNames = {n::kModule53StageBase0, n::kModule53StageBase1, n::kModule53StageBase2, n::kModule53StageBase3,
                      n::kModule53StageBase4};
    using LC = framework::LoadCallback;
    // These four bundles stay loaded as long as the page is shown, so their handlers do not
    // release them. OnHide does so under the same paths, and a bundle added here must be added
    // there too.
    Load(EffectPath(n::kModule53ButtonEffect, n::kModule53EffectFolder), LC(this, &Module53View::OnButtonEffectLoaded));
    Load(EffectPath(n::kModule53ClickEffect, n::kModule53UiEffectFolder), LC(this, &Module53View::OnClickEffectLoaded));
    Load(EffectPath(n::kModule53BarMarker, n::kModule53UiEffectFolder), LC(this, &Module53View::OnMarkerLoaded));
    Load(EffectPath(n::kModule53ExpBarEffect, n::kModule53EffectFolder), LC(this, &Module53View::OnBarEffectLoaded));
    if (GuideSession::IsActive())
        GuideSession::Start(
            upgradeButton->gameObject(), [] { GuideSession::End(); }, 1, 0.01f);
}

bool Module53View::AutoOn() const {
    // Before its first frame the checkbox holds the state it was given.
    return autoToggle && (autoToggle->checkBox ? autoToggle->GetState() : autoToggle->state);
}

void Module53View::MoveMarker() {
    if (!barMarker || barMaximum <= 0) return;
    // The marker travels from x 3 to 596 along the 600 wide bar. With 50 of 200 the fraction is
    // 0.25, so it stands at 0.25 * 593 + 3 = 151.25. A maximum of 0 has returned above, which
    // avoids a division by zero.
    const double fraction = double(barValue) / double(barMaximum);
    barMarker->transform()->SetLocalPosition(Vector3(float(fraction * (600 - 7) + 3), 0, 0));
}

// The values are stored before any widget is touched, because the marker's bundle may arrive
// later; OnMarkerLoaded then places it by these stored numbers.
void Module53View::ShowBar(int64_t value, int64_t maximum) {
    barValue = value;
    barMaximum = maximum;
    barText = std::to_string(value) + n::kModule53RatioSeparator + std::to_string(maximum);
    if (expBar) {
        expBar->SetMax(maximum);
        expBar->SetValue(value);
        expBar->SetText(barText);
    }
    MoveMarker();
    // The flag is set by a press of the upgrade button, so the flash belongs to the first bar
    // change after it. If the effect has not loaded yet, the flag stays set and a later change
    // plays it.
    if (barEffect && pendingBarEffect) {
        pendingBarEffect = false;
        barEffect->SetActive(true);
        Invoke("HideBarEffect", 0.8f);
    }
}

void Module53View::OnMemberDetail(const Module53ReplyA& body) {
    // Counted again only when the level differs. A detail for the same level leaves it at 0, so
    // the strip is not scrolled below and stays where the player left it.
    reachedStages = 0;
    if (detail && detail->value1 == body.value1) {
        *detail = body;
    } else {
        stageEntries.clear();
        // Each of the four entries carries the member's level and its own stage number, which is
        // what the cell needs to compare level and threshold. With thresholds 10, 20, 30 and 40
        // and level 25, two stages count as reached.
        for (int32_t s = 0; s < 4; ++s) {
            Module53ReplyA entry;
            entry.value1 = body.value1;
            entry.index = s;
            stageEntries.push_back(entry);
            if (StageThreshold(s) <= body.value1) ++reachedStages;
        }
        // A level change fills the strip here only while firstFill is set. Otherwise the new
        // entries wait in stageEntries until EndSwap hands them over, so the strip changes
        // together with the show.
        if (firstFill && stagePanel) {
            firstFill = false;
            std::vector<engine::Value> cells;
            for (const Module53ReplyA& e : stageEntries) cells.emplace_back(e);
            stagePanel->SetData(std::move(cells), true);
            stagePanel->EnableDragArea(scrollEnabled);
            ++stripFills;
        }
        if (auto channel = Channel())
            channel->AddListener(5, 1, framework::ChannelListener(this, &Module53View::OnStageTick));
        detail = std::make_shared<Module53ReplyA>(body);
    }
    const int32_t level = detail->value1;
    currentExp = detail->value2;
    ShowBar(currentExp, LevelInt(level, n::kModule53ExpSuffix));
    if (currentSlot) currentSlot->SetData(*detail, n::kModule53SlotKindCurrent);
    if (nextSlot) nextSlot->SetData(*detail, n::kModule53SlotKindNext);
    if (upgradeButton) upgradeButton->SetEnabled(true);
    const int32_t maxLevel = MaxLevel();
    // At the last level nothing more can be gained, so the button is disabled and the bar is drawn
    // full, with the level's own experience figure on both sides of the ratio.
    if (level == maxLevel) {
        if (upgradeButton) upgradeButton->SetEnabled(false);
        const int32_t maximum = LevelInt(level, n::kModule53ExpSuffix);
        ShowBar(maximum, maximum);
    }
    costItemId = ui::ConfigPath::GetString(LevelTable(), std::to_string(level) + n::kModule53LevelItemSuffix)
                     .value_or(n::kModule53UpgradeNoCost);
    // An absent and an empty item id both become the no-cost marker, so later tests in this page
    // need to compare with one value only.
    if (costItemId.empty()) costItemId = n::kModule53UpgradeNoCost;
    costItemCount = LevelInt(level, n::kModule53LevelCountSuffix);
    const int32_t price = LevelInt(level, n::kModule53LevelPriceSuffix);
    const bool hasCost = costItemId != n::kModule53UpgradeNoCost;
    if (costLabel) {
        std::string description;
        if (hasCost) {
            // An item the configuration does not know shows no description
            // rather than stopping the page.
            try {
                description = ui::ItemUtil::BuildDescriptionB(costItemId, costItemCount, costLabel.get(), 2, true);
            } catch (const std::exception& e) {
                engine::Debug::LogWarning(std::string("Module53: upgrade cost: ") + e.what());
            }
        }
        costLabel->SetText(std::string(n::kModule53CaptionColour) + UpgradePageText(n::kModule53TextCost) +
                           n::kModule53ColourEnd + description);
    }
    if (costWidget) {
        costWidget->SetObject(CostText(price, 4, true));
        // Needs the label's final text, so it must follow SetText. A label at x 45 that is 200
        // wide puts the price at 45 + 200 + 30 = 275.
        const float x = costLabel ? costLabel->transform()->localPosition().x + float(costLabel->GetWidth()) + 30 : 345;
        costWidget->SetPosition(x, -260, -0.01f);
    }
    RefreshExtraCost();
    if (autoToggle) {
        autoToggle->gameObject()->SetActive(true);
        autoToggle->SetState(Module53Data::optionToggleState);
    }
    // Read after SetState above, so the three parts below follow the shared toggle state and not
    // the one left from the previous detail.
    const bool on = AutoOn();
    if (hasCost && on && ui::ItemUtil::OwnedCount(costItemId) < costItemCount) {
        ShowPart(costLabel, true);
        ShowPart(costWidget, true);
    }
    ShowPart(extraLabel, on);
    ShowPart(extraCostWidget, on);
    ShowPart(noExtraLabel, !on);
    ShowPart(costWidget, hasCost);
    // Two reached stages scroll to stage 1, the last one reached. The range test matters because
    // ScrollToStage throws for a number outside 0 to 3.
    if (reachedStages >= 1 && reachedStages <= 4) ScrollToStage(reachedStages - 1);
    // A level without a numeric cost item asks about item 0.
    Module53Util::RequestItemInfo(IsNumber(costItemId) ? std::stoi(costItemId) : 0, costItemCount, price);
}

// Passes false, so RefreshStage only updates the stage position or frees the button; it returns
// before loading anything.
void Module53View::OnStageTick() { RefreshStage(false); }

void Module53View::OnUpgradeClick(engine::GameObject*) {
    if (clickEffect) {
        clickEffect->SetActive(true);
        Invoke("HideClickEffect", 0.8f);
    }
    // Tested after the click effect, so a press during a show still gets its visible answer but
    // sends nothing.
    if (!ready) return;
    if (costItemId == n::kModule53UpgradeNoCost) {
        ShowNotice(UpgradePageText(n::kModule53TextNoUpgrade));
        return;
    }
    pendingBarEffect = true;
    // FinishSwap leaves the new stage's model standing on the page, so the remains of the last
    // show are cleared before the next upgrade is sent.
    StopShow();
    if (AutoOn()) {
        SendUpgradeExtra();
        return;
    }
    // With the toggle off, a known price of 1 or more needs the player's consent before the
    // request with 1 goes out. With no price known, or a price below 1, the request below goes out
    // with 0.
    if (extraPrice && extraPrice->ownedAmount >= 1) {
        ShowModule53Confirm(framework::FormatIndexedSafe(UpgradePageText(n::kModule53TextUpgradeConfirm),
                                                         {std::to_string(extraPrice->ownedAmount)}),
                            framework::DialogCallback(this, &Module53View::SendUpgradeExtra),
                            UpgradePageText(n::kModule53TextConfirmTitle));
        // Held down, the button asks again once the dialog is answered.
        if (upgradeButton) upgradeButton->StartRepeat();
        return;
    }
    framework::Send(framework::AppFacade::Instance(), N::RequestMsg0105, int32_t(0));
}

void Module53View::SendUpgradeExtra() { framework::Send(framework::AppFacade::Instance(), N::RequestMsg0105, 1); }

void Module53View::OnUpgradeResult(const Module53ReplyA& result) {
    const std::string unit = UpgradePageText(n::kModule53TextGainB);
    // In the other case the amount is negated for display, so a value4 of -5 is shown as 5. It is
    // widened to 64 bits first, so even the lowest 32-bit number can be negated without overflow.
    if (result.value3 == 1)
        ShowNotice(UpgradePageText(n::kModule53TextGainA) + std::to_string(result.value4) + unit);
    else
        ShowNotice(UpgradePageText(n::kModule53TextGainC) + std::to_string(-int64_t(result.value4)) + unit);
    // Other results end with the notice. Only this one locks the button and starts the longer
    // show.
    if (result.value5 != 1) return;
    // Blocks further upgrades until FinishSwap, or until one of the earlier steps finds that there
    // is nothing to play and sets it back.
    ready = false;
    ShowPart(stageBanner, false);
    Show(memberModel, false);
    Show(swapEffect, false);
    // Steps left from an earlier show would otherwise fire in the middle of this one and free the
    // button too soon.
    for (const char* step : {"StartSwap", "EndSwap", "FinishSwap"}) CancelInvoke(step);
    RestartResultEffects();
    // Before any detail there is no level to fill the bar with.
    if (detail) {
        const int32_t maximum = LevelInt(detail->value1, n::kModule53ExpSuffix);
        // The bar is held full while the result effects play. OnResultTick then replaces this with
        // the member's true experience.
        ShowBar(maximum, maximum);
    }
    if (auto channel = Channel())
        channel->AddListener(60, 1, framework::ChannelListener(this, &Module53View::OnResultTick));
}

// The first time, the effects are loaded, and OnResultEffectLoaded plays the sound once the first
// one is placed. After that the objects are reused and the sound is played here, so it is heard
// once either way.
void Module53View::RestartResultEffects() {
    using LC = framework::LoadCallback;
    if (!resultEffectA) {
        Load(EffectPath(n::kModule53UpgradeResultA, n::kModule53EffectFolder),
             LC(this, &Module53View::OnResultEffectLoaded));
    } else {
        // Switched off and on again so that an effect still active from the last result is
        // activated anew.
        resultEffectA->SetActive(false);
        resultEffectA->SetActive(true);
        framework::SoundFacade::Play(n::kModule53ResultSound, false);
    }
    if (!resultEffectB) {
        Load(EffectPath(n::kModule53UpgradeResultB, n::kModule53EffectFolder),
             LC(this, &Module53View::OnResultEffectBLoaded));
    } else {
        resultEffectB->SetActive(false);
        resultEffectB->SetActive(true);
    }
}

// Takes itself off the channel, hides the result effects and restores the true bar values. The
// call with true is what may start the stage show; if the level begins no stage, RefreshStage
// frees the button at once.
void Module53View::OnResultTick() {
    if (auto channel = Channel())
        channel->RemoveListener(framework::ChannelListener(this, &Module53View::OnResultTick));
    Show(resultEffectA, false);
    Show(resultEffectB, false);
    if (detail) ShowBar(detail->value2, LevelInt(detail->value1, n::kModule53ExpSuffix));
    RefreshStage(true);
}

void Module53View::RefreshCosts() {
    if (costWidget && detail)
        costWidget->SetObject(CostText(LevelInt(detail->value1, n::kModule53LevelPriceSuffix), 4, true));
    RefreshExtraCost();
}

// A null message is accepted: the widget keeps its last amount, and OnUpgradeClick then treats the
// upgrade as having no extra price.
void Module53View::SetExtraPrice(const std::shared_ptr<net::Msg0605>& m) {
    extraPrice = m;
    RefreshExtraCost();
}

void Module53View::RefreshExtraCost() {
    if (extraPrice && extraCostWidget) extraCostWidget->SetObject(CostText(extraPrice->ownedAmount, 3, true));
}

void Module53View::OnAutoToggled(bool state) {
    RefreshExtraCost();
    Module53Data::optionToggleState = state;
    // The choice has already been stored for both pages. Without a cost the captions are left as
    // they are, since there is nothing to pay extra for.
    if (costItemId == n::kModule53UpgradeNoCost) return;
    ShowPart(extraLabel, state);
    ShowPart(extraCostWidget, state);
    ShowPart(noExtraLabel, !state);
}

void Module53View::ClearSlots() {
    if (!nextSlot) return;
    nextSlot->Clear(n::kModule53SlotKindNext);
    if (currentSlot) currentSlot->Clear(n::kModule53SlotKindCurrent);
}

// The two tables are read by the same stage number and must stay in step, because PlaceStrip
// applies the clip and the content position together.
void Module53View::ScrollToStage(int32_t stage) {
    if (stage < 0 || stage > 3) throw std::out_of_range("Module53: no stage " + std::to_string(stage));
    stripClipX = kStageClipX[stage];
    stripContentX = kStageContentX[stage];
    PlaceStrip();
}

void Module53View::ScrollBack(int32_t pages) {
    if (StripX() - kStagePage < kStageClipX[0]) return;
    // The clip goes left and the content right by the same distance, so their sum does not change:
    // the window stays in its place while other stages come into it. ScrollForward does the
    // reverse.
    stripClipX -= kStagePage * float(pages);
    stripContentX += kStagePage * float(pages);
    PlaceStrip();
}

void Module53View::ScrollForward(int32_t pages) {
    // Refuses a step that would take the clip past 724. The test uses the position read from the
    // panel, not the stored one.
    if (StripX() + kStagePage > 724) return;
    stripClipX += kStagePage * float(pages);
    stripContentX -= kStagePage * float(pages);
    PlaceStrip();
}

// Adds the panel's clip offset to its base region, so movement held in the offset counts as well.
// The result is cut to a whole number. Without a clip panel the last stored position is used.
int32_t Module53View::StripX() const {
    const uikit::UIRenderPanel* clip = stagePanel ? stagePanel->clipPanel.get() : nullptr;
    if (clip == nullptr) return int32_t(stripClipX);
    return int32_t(clip->GetBaseClipRegion().x + clip->GetClipOffset().x);
}

void Module53View::PlaceStrip() {
    // The new position is already stored by the callers, so a missing strip only means that
    // nothing is moved.
    if (!stagePanel) return;
    if (stagePanel->clipPanel)
        stagePanel->clipPanel->SetBaseClipRegion(engine::Vector4(stripClipX, 0, kStripClipWidth, kStripClipHeight));
    // The content slides by whole stages from where the page placed the
    // strip, so the strip keeps its row inside its frame.
    if (stagePanel->contentObject)
        stagePanel->contentObject->transform()->SetLocalPosition(
            Vector3(float(kStripX) + stripContentX, float(kStripY), float(kStripZ)));
}

// ---------------------------------------------------------------- show

void Module53View::RefreshStage(bool reload) {
    // The show's usual x position; the last stage uses 495 instead. The handlers for the base and
    // the stage model read it when their bundles arrive.
    stageX = 200;
    if (!detail) {
        ready = true;
        return;
    }
    int32_t found = -1;
    // Only a level exactly equal to a threshold starts a stage. With thresholds 10 and 20, level
    // 20 finds stage 1, while level 21 finds none and the button is freed. Going down from 3 lets
    // the higher stage win if two thresholds are equal.
    for (int32_t s = 3; s >= 0; --s)
        if (detail->value1 == StageThreshold(s)) {
            found = s;
            break;
        }
    if (found < 0) {
        ready = true;
        return;
    }
    if (found == 3) stageX = 495;
    // stageModelName holds a name only while that stage's loads are under way, so the same stage
    // is not started twice. The handlers clear it when they finish or give up.
    if (stageModelNames[size_t(found)] == stageModelName || !reload) return;
    stageModelName = stageModelNames[size_t(found)];
    modelName =
        ui::ConfigPath::GetString(ConfigCache::Table5(), std::to_string(detail->rowField2) + n::kModule53ModelKeySuffix)
            .value_or("");
    if (modelName.empty()) {
        // A member kind without a model has no show to play.
        stageModelName.clear();
        ready = true;
        return;
    }
    if (std::find(loadedModelNames.begin(), loadedModelNames.end(), modelName) == loadedModelNames.end())
        loadedModelNames.push_back(modelName);
    if (!stageBanner && frontRoot) {
        stageBanner = UIFactory::AddChildComponent<ui::CellGroupView>(frontRoot.get(), 270, -180, 0);
        stageBanner->SetSize(500, 70);
        stageBanner->SetDepth(1);
        stageBanner->SetObjectName(n::kModule53StageBannerName);
        stageBanner->gameObject()->SetName(n::kModule53StageBannerName);
        // Hidden until StartSwap shows it, since the loads and the swap effect come first.
        stageBanner->gameObject()->SetActive(false);
    }
    if (stageBanner)
        stageBanner->SetTextureName(framework::AssetPaths::SimplePath(
            std::string(n::kModule53StageBannerPrefix) + std::to_string(found + 1) + n::kModule53StageBannerSuffix));
    // Fixed before the load starts, because the later handlers choose the stage base by it.
    stageIndex = found;
    // The show is a chain of loads: the member model, then the swap effect, then the stage's base
    // and model. Each handler starts the next load, and the timed steps begin with the swap
    // effect.
    Load(EffectPath(modelName, n::kModule53ModelFolder), framework::LoadCallback(this, &Module53View::OnModelLoaded));
}

// Steps and listener are stopped before the objects go, so nothing is left to act on them. "ready"
// is not changed here; that is up to the caller.
void Module53View::StopShow() {
    for (const char* step : {"StartSwap", "EndSwap", "FinishSwap"}) CancelInvoke(step);
    framework::SoundFacade::Stop(n::kModule53ResultSound);
    framework::SoundFacade::Stop(n::kModule53SwapSound);
    if (auto channel = Channel()) channel->RemoveListener(framework::ChannelListener(this, &Module53View::OnStageTick));
    DestroyShowObjects();
}

void Module53View::OnModelLoaded(framework::LoadParam& loaded) {
    UpgradePageDestroyObject(memberModel);
    memberModel =
        UpgradePagePlace(loaded, modelName, transform(), Vector3(200, -188, -40), Vector3(0, 120, 0), Vector3(1, 1, 1));
    // The bundle is released as soon as the object has been made, whether that worked or not, so
    // OnHide has nothing to release for the show.
    framework::ResourceLoader::Instance().Release(loaded.path);
    if (!memberModel) {
        // Without the model there is no show to wait for.
        ready = true;
        // Cleared so that RefreshStage does not take this stage for one still loading and can
        // start it again.
        stageModelName.clear();
        return;
    }
    memberModel->SetActive(false);
    if (auto animator = memberModel->GetComponentInChildren<engine::Animator>()) {
        animator->SetInteger(n::kModule53AnimatorState, 0);
        animator->SetSpeed(0.8f);
    }
    Load(EffectPath(n::kModule53SwapEffect, n::kModule53EffectFolder),
         framework::LoadCallback(this, &Module53View::OnSwapEffectLoaded));
}

void Module53View::OnSwapEffectLoaded(framework::LoadParam& loaded) {
    UpgradePageDestroyObject(swapEffect);
    swapEffect = UpgradePagePlace(loaded, n::kModule53SwapEffect, transform(), Vector3(200, -180, -10),
                                  Vector3(0, 0, 0), Vector3(1, 1, 1));
    framework::ResourceLoader::Instance().Release(loaded.path);
    if (!swapEffect) {
        ready = true;
        stageModelName.clear();
        return;
    }
    swapEffect->SetActive(false);
    framework::SoundFacade::Play(n::kModule53SwapSound, false);
    // The three seconds run from the moment the effect is placed, while the base and the stage
    // model are still loading. StartSwap and EndSwap therefore test for these objects and do not
    // assume them.
    Invoke("StartSwap", 3.0f);
    if (stageIndex >= 0 && size_t(stageIndex) < stageBaseNames.size())
        Load(EffectPath(stageBaseNames[size_t(stageIndex)], n::kModule53EffectFolder),
             framework::LoadCallback(this, &Module53View::OnStageBaseLoaded));
    Load(EffectPath(stageModelName, n::kModule53EffectFolder),
         framework::LoadCallback(this, &Module53View::OnStageModelLoaded));
}

void Module53View::OnStageBaseLoaded(framework::LoadParam& loaded) {
    UpgradePageDestroyObject(stageBase);
    // Uses the same range test as the load in OnSwapEffectLoaded, so the array is not read outside
    // its bounds.
    const std::string name =
        stageIndex >= 0 && size_t(stageIndex) < stageBaseNames.size() ? stageBaseNames[size_t(stageIndex)] : "";
    stageBase = UpgradePagePlace(loaded, name, transform(), Vector3(stageX, -338, -10), Vector3(45, 180, 180),
                                 Vector3(1, 1, 1));
    Show(stageBase, false);
    framework::ResourceLoader::Instance().Release(loaded.path);
}

void Module53View::OnStageModelLoaded(framework::LoadParam& loaded) {
    UpgradePageDestroyObject(stageModel);
    stageModel = UpgradePagePlace(loaded, stageModelName, transform(), Vector3(stageX, -338, -10), Vector3(0, 180, 0),
                                  Vector3(1, 1, 1));
    Show(stageModel, false);
    // Cleared only after it has named the asset to place. From here on, RefreshStage may play the
    // same stage again.
    stageModelName.clear();
    framework::ResourceLoader::Instance().Release(loaded.path);
}

void Module53View::StartSwap() {
    if (stageBase) {
        stageBase->transform()->SetLocalPosition(Vector3(200, 0, 0));
        stageBase->SetActive(true);
    }
    // If the show's objects were lost in the meantime, the remaining steps are not scheduled, so
    // the button has to be freed here.
    if (!memberModel || !swapEffect) {
        ready = true;
        return;
    }
    memberModel->SetActive(false);
    swapEffect->SetActive(false);
    Show(stageModel, false);
    ShowPart(stageBanner, true);
    // One second, the same as the base's slide below, so EndSwap hides the base when it has
    // arrived under the model.
    Invoke("EndSwap", 1.0f);
    // The base slides under the new stage's model over the second.
    if (stageBase && stageModel)
        tween::TweenEngine::StartMove(
            stageBase, tween::TweenEngine::BuildArgs(
                           {"duration", 1.0f, "local", true, "position", stageModel->transform()->localPosition()}));
}

void Module53View::EndSwap() {
    Show(stageBase, false);
    if (stagePanel) {
        // The strip receives the entries of the new level only now, so a newly reached stage
        // lights up as its model appears.
        std::vector<engine::Value> cells;
        for (const Module53ReplyA& e : stageEntries) cells.emplace_back(e);
        stagePanel->SetData(std::move(cells), false);
        stagePanel->EnableDragArea(scrollEnabled);
        ++stripFills;
    }
    Show(stageModel, true);
    ShowPart(stageBanner, false);
    Invoke("FinishSwap", 2.0f);
}

// The normal end of the show: 3 seconds of swap effect, 1 of sliding and 2 with the new model make
// 6 seconds from the effect's arrival until the button works again. The model itself stays
// visible.
void Module53View::FinishSwap() {
    ShowPart(stageBanner, false);
    ready = true;
}

// Called by name 0.8 seconds after a press, so a rename must also change the string in
// OnUpgradeClick. HideBarEffect depends in the same way on the string in ShowBar.
void Module53View::HideClickEffect() { Show(clickEffect, false); }

void Module53View::HideBarEffect() { Show(barEffect, false); }

void Module53View::OnButtonEffectLoaded(framework::LoadParam& loaded) {
    // The load may finish after the button is gone, and the effect would then have no parent to
    // hang on. The next handlers test their own parents for the same reason.
    if (!upgradeButton) return;
    UpgradePageDestroyObject(buttonEffect);
    buttonEffect = UpgradePagePlace(loaded, n::kModule53ButtonEffect, upgradeButton->transform(), Vector3(0, 2, 0),
                                    Vector3(45, 180, 180), Vector3(0.75f, 1, 1));
    if (!buttonEffect) return;
    engine::Transform* glow = buttonEffect->transform()->Find(n::kModule53ButtonEffectChild);
    if (glow == nullptr) return;
    engine::Handle<engine::Renderer> renderer = glow->gameObject()->GetComponent<engine::Renderer>();
    // The child may come without a renderer. One is added so that there can be a material to take
    // the shader.
    if (!renderer) renderer = glow->gameObject()->AddComponent<engine::MeshRenderer>();
    if (engine::Handle<engine::Material> material = renderer->material())
        material->SetShader(engine::Shader::Find(n::kModule53ButtonEffectShader));
}

void Module53View::OnClickEffectLoaded(framework::LoadParam& loaded) {
    if (!upgradeButton) return;
    UpgradePageDestroyObject(clickEffect);
    clickEffect = UpgradePagePlace(loaded, n::kModule53ClickEffect, upgradeButton->transform(), Vector3(0, 0, 0),
                                   Vector3(45, 180, 180), Vector3(1, 1, 1));
    Show(clickEffect, false);
}

void Module53View::OnMarkerLoaded(framework::LoadParam& loaded) {
    if (!expBar) return;
    UpgradePageDestroyObject(barMarker);
    barMarker = UpgradePagePlace(loaded, n::kModule53BarMarker, expBar->transform(), Vector3(3, 0, 0),
                                 Vector3(45, 180, 180), Vector3(1, 1, 1));
    // The bar was probably filled before the marker loaded, so it is moved from its start at x 3
    // to the stored values at once.
    MoveMarker();
}

void Module53View::OnBarEffectLoaded(framework::LoadParam& loaded) {
    if (!frontRoot) return;
    UpgradePageDestroyObject(barEffect);
    barEffect = UpgradePagePlace(loaded, n::kModule53ExpBarEffect, frontRoot->transform(), Vector3(344, -228, 0),
                                 Vector3(45, 180, 180), Vector3(1, 1, 1));
    // Kept hidden until ShowBar finds a pending flash.
    Show(barEffect, false);
}

void Module53View::OnResultEffectLoaded(framework::LoadParam& loaded) {
    UpgradePageDestroyObject(resultEffectA);
    resultEffectA = UpgradePagePlace(loaded, n::kModule53UpgradeResultA, transform(), Vector3(40, -218, -10),
                                     Vector3(45, 0, 180), Vector3(1, 1, 1));
    if (resultEffectA) framework::SoundFacade::Play(n::kModule53ResultSound, false);
    framework::ResourceLoader::Instance().Release(loaded.path);
}

void Module53View::OnResultEffectBLoaded(framework::LoadParam& loaded) {
    UpgradePageDestroyObject(resultEffectB);
    resultEffectB = UpgradePagePlace(loaded, n::kModule53UpgradeResultB, transform(), Vector3(160, -180, -10),
                                     Vector3(0, 0, 0), Vector3(1, 1, 1));
    framework::ResourceLoader::Instance().Release(loaded.path);
}

// Takes the page down completely: timers and listeners first, then the objects, then the bundles,
// and the two roots last. Unlike the slot panel, nothing of the widgets is kept, so the next show
// builds them anew.
void Module53View::OnHide() {
    if (instance.get() == this) instance = {};
    for (const char* step : {"StartSwap", "EndSwap", "FinishSwap"}) CancelInvoke(step);
    if (auto channel = Channel()) {
        // The page may be hidden while a result is still playing, so both callbacks are removed;
        // either could otherwise reach the page after its objects are gone.
        channel->RemoveListener(framework::ChannelListener(this, &Module53View::OnResultTick));
        channel->RemoveListener(framework::ChannelListener(this, &Module53View::OnStageTick));
    }
    firstFill = true;
    if (leftEdge) engine::Object::Destroy(leftEdge->gameObject());
    if (rightEdge) engine::Object::Destroy(rightEdge->gameObject());
    leftEdge = rightEdge = {};
    if (stagePanel) stagePanel->Destroy();
    stagePanel.reset();
    // The maximum is 1 and not 0 because MoveMarker ignores a bar without a maximum; 0 of 1 takes
    // the marker back to x 3. The text written by this call is blanked again below.
    ShowBar(0, 1);
    barText.clear();
    if (expBar) expBar->SetText("");
    DestroyShowObjects();
    UpgradePageDestroyObject(buttonEffect);
    UpgradePageDestroyObject(clickEffect);
    UpgradePageDestroyObject(barMarker);
    UpgradePageDestroyObject(barEffect);
    // Goes over pointers so that the members themselves are emptied. OnClose must come before the
    // object is destroyed, because it gives back the icon's sprite.
    for (auto* slot : {&currentSlot, &nextSlot}) {
        if (*slot) {
            (*slot)->OnClose();
            engine::Object::Destroy((*slot)->gameObject());
        }
        *slot = {};
    }
    if (prevArrow) engine::Object::Destroy(prevArrow->gameObject());
    if (nextArrow) engine::Object::Destroy(nextArrow->gameObject());
    prevArrow = nextArrow = {};
    if (linkLabel) linkLabel->Release();
    linkLabel = {};
    // Each bundle once, under the path it was loaded with; the show's own
    // were released when their objects were placed.
    auto& loader = framework::ResourceLoader::Instance();
    // Only Build starts these loads, so a page that was never built has nothing to release.
    // Clearing the flag at the end keeps a second OnHide from releasing them twice.
    if (built) {
        for (const std::string& path : {EffectPath(n::kModule53ButtonEffect, n::kModule53EffectFolder),
                                        EffectPath(n::kModule53ClickEffect, n::kModule53UiEffectFolder),
                                        EffectPath(n::kModule53BarMarker, n::kModule53UiEffectFolder),
                                        EffectPath(n::kModule53ExpBarEffect, n::kModule53EffectFolder)})
            loader.Release(path);
    }
    pendingBarEffect = false;
    // Destroying the roots takes their remaining children along, such as the button, labels, cost
    // widgets and art, which are not destroyed one by one above.
    UpgradePageDestroyObject(frontRoot);
    UpgradePageDestroyObject(backRoot);
    built = false;
}

}  // namespace features
