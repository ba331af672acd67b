/*
 * Drives the model track window: the window builds one panel, a mediator feeds it notifications,
 * and the panel turns them into labels, a 3D model and effects. Setup lays out the widgets and
 * asks for the progress; ShowProgress redraws from what arrives, and the button handlers send
 * requests whose results come back through the mediator. The panel keeps apart the model on show,
 * the highest one the level unlocks and the active one. Bundles arrive through callbacks, which
 * check that the panel still exists before they place anything. Teardown undoes the panel before
 * the window closes.
 */
#include "features/module85/Module85Window.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/config/LenientConfig.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/messages/MessageCopy.h"
#include "features/module85/Module85.h"
#include "features/module85/Module85Names.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0096.h"
#include "net/messages/Msg0604.h"
#include "net/messages/Msg0605.h"
#include "net/messages/Msg1013.h"
#include "net/messages/Msg1014.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/CostCheck.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr float kPanelX = 0, kPanelY = 28;
constexpr int kButtonW = 125, kButtonH = 60, kButtonFont = 24;
// Row i of the stats sits at -125 - 37 * i, so the third row (i = 2) is at y -199. Its separator
// line in Setup uses the same step from -153 and lands 28 below it, at -227.
constexpr float kStatNameX = 680, kStatValueX = 870, kStatY = -125, kStatStep = 37;
// Marker i stands at x = 80 + 100 * i. The two big ones, i = 3 and i = 6, come to 380 and 680,
// which is where OnGlowsLoaded puts its glows (380 and 684); move them together.
constexpr float kMarkerX = 80, kMarkerStep = 100, kMarkerY = -455;
constexpr int kMarkerW = 52, kMarkerH = 48, kBigMarkerW = 76, kBigMarkerH = 60;
// The touch box is a cube with edges of 200. The ray Pick casts reaches no farther than 100, so a
// box that begins beyond that distance is not hit.
constexpr float kPickBox = 200, kPickDistance = 100;
constexpr int kGlowQueue = 3550;

std::string WindowDec(int64_t v) { return std::to_string(v); }
std::string T(const char* key) { return TextTable::GetText(key); }

const framework::JsonValue* WindowTable() { return Module85Data::Table(); }

// A missing entry and a lookup that throws both give an empty string, so a label shows nothing
// rather than the whole redraw failing on one bad key.
std::string ConfigText(const std::string& path) {
    try {
        return ui::ConfigPath::GetString(WindowTable(), path).value_or("");
    } catch (const std::exception&) {
        return "";
    }
}

// Element i of the list at the path as text; empty past its end.
std::string ListText(const std::string& path, size_t i) {
    // Strings pass unchanged and integers become decimal text. A missing node, a node that is no
    // list, or an element of another type gives an empty string, so callers can append the result
    // without a check.
    const framework::JsonValue* node = config::NodeAt(WindowTable(), path);
    if (!node || !node->IsArray() || i >= node->AsArray().size()) return "";
    const framework::JsonValue& v = node->AsArray()[i];
    if (v.IsString()) return v.AsString();
    if (v.IsInt()) return WindowDec(v.AsInt());
    return "";
}

// Keeps the new label in the given handle and also returns the raw pointer, so that a caller can
// chain a pivot or visibility call onto it.
uikit::UILabel* WindowLabel(engine::Handle<uikit::UILabel>& field, engine::GameObject* parent, const std::string& text,
                            int x, int y) {
    field = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    field->SetDepth(3);
    return field.get();
}

// Accepts null, so that callers can pass handle.get() without testing whether the widget still
// exists.
void SetActive(const engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// An instance of a panel effect bundle's prefab under the panel, or none.
// The caller releases the bundle.
engine::Handle<engine::GameObject> PlaceEffect(Module85Panel* panel, framework::LoadParam& asset, const char* name,
                                               Vector3 euler, Vector3 at, bool shown) {
    // Stays empty when the bundle did not load or gives no instance. The callers store the handle
    // as it is, so the step methods have to test it before use.
    engine::Handle<engine::GameObject> effect;
    if (asset.bundle) effect = scene::InstantiateAsset(asset.bundle, name);
    if (!effect) return effect;
    // It draws with the panel's camera: its whole tree takes the panel's layer.
    uikit::UITools::SetLayer(effect.get(), panel->gameObject()->layer());
    engine::Transform* t = effect->transform();
    // The parent comes first, because the scale and position set after it are local and therefore
    // measured against the panel.
    t->SetParent(panel->transform(), false);
    t->SetLocalScale(Vector3(1, 1, 1));
    t->SetEulerAngles(euler);
    t->SetLocalPosition(at);
    effect->SetActive(shown);
    return effect;
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The handle is cleared together with the object, so a second call does nothing and later tests
// find no effect.
void DestroyObject(engine::Handle<engine::GameObject>& object) {
    if (object) engine::Object::Destroy(object.get());
    object = {};
}

}  // namespace

// ---------------------------------------------------------------- panel: layout

void Module85Panel::Setup() {
    // Open, called at the end of Setup, returns at once unless this flag is set. OnModelLoaded
    // reads it too, to drop a model that arrives after Teardown.
    opened = true;
    progress = {};
    engine::GameObject* go = gameObject();
    contentRoot = UIFactory::AddChildAt(go, 0, 0, 0);
    // In spite of its name this root carries the stat rows, the markers and some frames. The 3D
    // model hangs on the panel itself, see PlaceModel.
    modelRoot = UIFactory::AddChildAt(go, 0, 0, 0.1f);
    engine::GameObject* c = contentRoot.get();
    WindowLabel(hintLabel, c, T(n::kModule85TextHint), 412, -534);
    // Both arrows share OnArrowClick, which tells them apart by object name. A renamed arrow would
    // stop working unless the handler is changed with it.
    auto arrow = [&](engine::Handle<ui::IconCell>& cell, const char* name, int x) {
        cell = UIFactory::CreateIconCell(c, name, n::kModule85ArrowSprite, n::kModule85ArrowSprite, "", x, -236,
                                         uikit::UIObjectEventHandler::Callback(this, &Module85Panel::OnArrowClick), "",
                                         false);
        cell->SetDepth(2);
    };
    arrow(nextArrow, n::kModule85NextArrowName, 625);
    arrow(prevArrow, n::kModule85PrevArrowName, 65);
    auto button = [&](engine::Handle<ui::SpriteButton>& b, const std::string& caption, int x, int y,
                      void (Module85Panel::*handler)(engine::GameObject*)) {
        b = UIFactory::CreateWidget(c, caption, x, y, kButtonW, kButtonH, kButtonFont);
        b->SetPosition(float(x), float(y), -10);
        b->SetDepth(2);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, handler);
    };
    button(activateButton, T(n::kModule85TextUse), 115, -375, &Module85Panel::OnActivateClick);
    button(autoButton, T(n::kModule85TextStart), 575, -375, &Module85Panel::OnAutoClick);
    button(advanceButton, T(n::kModule85TextAdvance), 895, -520, &Module85Panel::OnAdvanceClick);
    // The labels start with their texts; the first progress fills them.
    descLabel = UIFactory::CreateLabelStyled(c, T(n::kModule85TextDescription), 188, -80, 100, 30, 20);
    descLabel->SetDepth(3);
    // The position is written again after the pivot, so that the given point is where the top left
    // corner ends up, whatever the change of pivot did to the position.
    descLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    descLabel->transform()->SetLocalPosition(Vector3(188, -80, 0));
    WindowLabel(costLabel, c, T(n::kModule85TextCost), 50, -490)->SetPivot(uikit::UIElementPivot::TopLeft);
    costLabel->transform()->SetLocalPosition(Vector3(50, -490, 0));
    costLabel->SetEffectStyle(0);
    // The centre pivot matters to the cost widget below, which is placed at this label's x plus
    // half its width plus 45. With a width of 100 that is 500 + 50 + 45 = 595.
    WindowLabel(stageLabel, c, T(n::kModule85TextStage), 500, -500)->SetPivot(uikit::UIElementPivot::Center);
    stageLabel->transform()->SetLocalPosition(Vector3(500, -500, 0));
    stageLabel->SetEffectStyle(0);
    WindowLabel(unlockLabel, c, T(n::kModule85TextLocked), 355, -325)->SetPivot(uikit::UIElementPivot::Top);
    unlockLabel->transform()->SetLocalPosition(Vector3(355, -325, 0));
    unlockLabel->SetDepth(4);
    // The toggle and the currency label start hidden. ShowProgress decides on them once the level
    // is known, and hides them again at the top level.
    currencyToggle = UIFactory::CreateGroupedToggle(c, T(n::kModule85TextCurrency), 60, -535);
    currencyToggle->stateHandler = engine::Callback<void(bool)>(this, &Module85Panel::OnCurrencyToggle);
    currencyToggle->gameObject()->SetActive(false);
    WindowLabel(currencyLabel, c, T(n::kModule85TextCurrency), 340, -535)->gameObject()->SetActive(false);
    priceWidget = UIFactory::AddChildComponent<ui::RebuildWidget>(c, 400, -535, -0.01f);
    priceWidget->SetKind(3);
    costWidget = UIFactory::AddChildComponent<ui::RebuildWidget>(c, 600, -535, -0.01f);
    costWidget->SetKind(0);
    // Beside the stage text.
    costWidget->transform()->SetLocalPosition(
        Vector3(stageLabel->transform()->localPosition().x + float(stageLabel->GetWidth() / 2) + 45, -500, 0));
    levelLabel = UIFactory::CreateLabelStyled(c, T(n::kModule85TextLevelPrefix), 317, -80, 100, 30, 20);
    levelLabel->SetDepth(3);
    levelLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    levelLabel->transform()->SetLocalPosition(Vector3(317, -80, 0));
    auto frame = [&](engine::GameObject* parent, float x, float y, int w, int h, int32_t depth) {
        auto s = UIFactory::CreateButton(parent, n::kModule85PanelSprite, x, y);
        s->SetDimensions(w, h);
        s->SetDepth(depth);
        return s;
    };
    frame(go, 815, -93, 315, 31, 1)->SetSpriteName(n::kModule85StripSprite);
    frame(go, 815, -262, 290, 295, 1);
    WindowLabel(powerCaption, go, T(n::kModule85TextPower), 700, -93);
    WindowLabel(powerValue, go, T(n::kModule85TextPowerValue), 855, -93);
    engine::GameObject* m = modelRoot.get();
    // The lists are cleared before they are filled, here and below, so that a second Setup does
    // not leave handles of an earlier layout in them. Row i of the titles, name labels and value
    // labels belongs together.
    statTitles.clear();
    for (const char* key : {n::kModule85TextStat0, n::kModule85TextStat1, n::kModule85TextStat2, n::kModule85TextStat3,
                            n::kModule85TextStat4, n::kModule85TextStat5, n::kModule85TextStat6, n::kModule85TextStat7})
        statTitles.push_back(T(key));
    statNameLabels.clear();
    statValueLabels.clear();
    for (int32_t i = 0; i < kStatRows; ++i) {
        engine::Handle<uikit::UILabel> name, value;
        const float y = kStatY - kStatStep * float(i);
        WindowLabel(name, m, "-", int(kStatNameX), int(y))->SetPivot(uikit::UIElementPivot::TopLeft);
        name->transform()->SetLocalPosition(Vector3(kStatNameX, y, 0));
        WindowLabel(value, m, "-", int(kStatValueX), int(y))->SetPivot(uikit::UIElementPivot::TopLeft);
        value->transform()->SetLocalPosition(Vector3(kStatValueX, y, 0));
        statNameLabels.push_back(name);
        statValueLabels.push_back(value);
        // The lines come from the window's own bundle, which its close
        // releases.
        auto line = UIFactory::CreateSprite(
            m,
            framework::AssetPaths::BundlePath(n::kModule85WindowName, n::kModule85WindowBundleFolder) +
                ui::GameSprite::kPathSeparator + n::kModule85RowLineImage,
            815, -153 - kStatStep * float(i), 0, 280, 3);
        line->SetDepth(2);
    }
    markers.clear();
    for (int32_t i = 0; i < kMarkerCount; ++i) {
        // The fourth and seventh markers are the big ones. ShowProgress repeats this test to
        // choose their sprites, so the two places must agree. Only these markers get a collider
        // and open the tip on a click.
        const bool big = i == 3 || i == 6;
        auto marker = UIFactory::CreateButton(m, big ? n::kModule85BigMarkerSprite : n::kModule85MarkerSprite,
                                              kMarkerX + kMarkerStep * float(i), kMarkerY);
        marker->SetDimensions(big ? kBigMarkerW : kMarkerW, big ? kBigMarkerH : kMarkerH);
        marker->SetDepth(1);
        if (big) {
            auto box = marker->gameObject()->AddComponent<engine::BoxCollider>();
            box->SetSize(Vector3(66, 60, 0));
            uikit::UIEventRelay::Get(marker->gameObject())->onClick =
                uikit::UIObjectEventHandler::Callback(this, &Module85Panel::OnMarkerClick);
        }
        markers.push_back(marker);
    }
    frame(m, 410, -205, 750, 313, 0)->gameObject()->SetActive(false);
    frame(m, 345, -245, 618, 343, 1);
    frame(m, 815, -245, 305, 343, 0);
    frame(m, 350, -255, 261, 141, 2);
    // The track: the model ids and the levels that unlock them.
    modelIds.clear();
    modelLevels.clear();
    // The track list itself serves only for its length; ids and levels are read from numbered keys
    // that start at 1, such as trackModel.1 and trackLevel.1. The two vectors are filled side by
    // side, and the rest of the panel relies on equal indices meaning the same model.
    const framework::JsonValue* track = config::NodeAt(WindowTable(), n::kModule85TrackKey);
    const size_t count = track && track->IsArray() ? track->AsArray().size() : 0;
    for (size_t i = 1; i <= count; ++i) {
        modelIds.push_back(config::IntAt(WindowTable(), n::kModule85TrackModelPrefix + WindowDec(int64_t(i))));
        modelLevels.push_back(config::IntAt(WindowTable(), n::kModule85TrackLevelPrefix + WindowDec(int64_t(i))));
    }
    // maxIndex is a count, not an index: OnArrowClick stops at maxIndex - 1. It is lowered here
    // when the configured track is shorter, so that the arrows do not walk past the list.
    maxIndex = std::min<int32_t>(maxIndex, int32_t(modelIds.size()));
    Open();
}

void Module85Panel::Open() {
    if (!opened) return;
    LoadPanelEffects();
    // Until a ProgressChanged notification reaches ShowProgress, the panel stays on the texts
    // Setup gave it and has no model.
    framework::Send(framework::AppFacade::Instance(), Module85Note::InfoRequest);
    PointGuide();
}

// First half of a two-step guide: it points at the start button here, and OnAutoClick moves it on
// to the advance button if a guide session is still active then.
void Module85Panel::PointGuide() {
    if (GuideSession::IsActive() && autoButton)
        GuideSession::Start(
            autoButton->gameObject(), [] { GuideSession::End(); }, 1, 0.01f);
}

void Module85Panel::OpenLinkedWindow() {
    if (ui::GameGlobals::Switch06)
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kModule85LinkedWindow, 0, 0, {}});
    else
        ShowNotice(T(n::kModule85TextLinkedClosed));
}

std::string Module85Panel::GetTitle() const { return T(n::kModule85TextTitle); }

std::string Module85Panel::GetBundleSuffix() const { return n::kModule85ModelFolder; }

void Module85Panel::OnMarkerClick(engine::GameObject*) {
    ui::PositionedPopup::Instance()->Show(framework::TextTable::GetTextById(kMarkerTipText), "", 276, 152, 18, 0, 0,
                                          false);
}

void Module85Panel::Teardown() {
    // Pending invokes, the channel listener and the running tween are stopped before the effects
    // are destroyed, so that none of them works on an object that is gone. The ids and the
    // progress go back to zero at the end, which makes a later ShowProgress choose its model
    // afresh.
    CancelInvoke();
    effectRunning = false;
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module85Panel::OnEffectTick));
    if (levelEffect) tween::TweenEngine::StopAll(levelEffect);
    for (auto* effect : {&stageEffect, &levelEffect, &glowA, &glowB, &markerEffect, &buttonGlow})
        DestroyObject(*effect);
    itemRead = false;
    if (model) engine::Object::Destroy(model.get());
    // With this handle empty, OnEffectLoaded returns without placing anything. The paths of those
    // loads are still listed and are given back by ReleaseEffectPaths below.
    model = {};
    // The loads still under way release their bundles when they arrive.
    opened = false;
    for (auto& effect : effectObjects)
        if (effect) engine::Object::Destroy(effect.get());
    effectObjects.clear();
    ReleaseEffectPaths();
    progress = {};
    shownModelId = bestModelId = activeModelId = 0;
    dragTarget = {};
    dragging = false;
}

// ---------------------------------------------------------------- panel: progress and actions

std::string Module85Panel::Row(int32_t level, const char* key) const {
    // Builds the key of one field of a level's row: level 5 with the suffix .name gives
    // level.5.name.
    return n::kModule85LevelRowPrefix + WindowDec(level) + key;
}

// Position on the track, or -1 for an id that is not on it. Callers must test for that before they
// index modelLevels.
int32_t Module85Panel::IndexOf(int32_t id) const {
    auto it = std::find(modelIds.begin(), modelIds.end(), id);
    return it == modelIds.end() ? -1 : int32_t(it - modelIds.begin());
}

// Walks the track from its end and takes the first model whose level has been reached, which is
// the highest one only if the levels rise along the track. With levels 1, 10 and 20, level 12
// gives the second model; below level 1 nothing matches and the result is 0.
int32_t Module85Panel::BestModelFor(int32_t level) const {
    for (size_t i = modelIds.size(); i-- > 0;)
        if (modelLevels[i] <= level) return modelIds[i];
    return 0;
}

// The button's caption is also the record of whether the track is running. The start and stop
// texts must therefore differ, and code that changes the caption changes what the next click does.
bool Module85Panel::StartedCaption() const { return autoButton && autoButton->GetText() == T(n::kModule85TextStop); }

void Module85Panel::ShowProgress(const Module85Progress& given) {
    // Works on a copy because the id may be replaced below, and because OnStepResult passes the
    // panel's own progress, which is overwritten further down.
    Module85Progress p = given;
    const int32_t previousModel = progress.modelId;
    // Taken before the fallback on the next line, so 0 still means that no model is active, while
    // the panel shows the first of the track.
    activeModelId = p.modelId;
    if (p.modelId == 0 && !modelIds.empty()) p.modelId = modelIds.front();
    // An id of 0 on show means that nothing has been chosen yet, or that OnStepResult or
    // ShowUnlockedModel asked for a fresh choice. Otherwise the model picked with the arrows stays
    // on show across updates.
    if (shownModelId == 0) shownModelId = bestModelId = p.modelId;
    // Below the first unlock level BestModelFor gives 0, and the value set before is kept.
    if (const int32_t best = BestModelFor(p.level)) bestModelId = best;
    // Compares with the model id of the previous progress, not with the one on show. An update
    // that only changes the level thus keeps the loaded instance instead of fetching its bundle
    // again.
    const bool sameModel = model && p.modelId == previousModel;
    if (!sameModel) LoadModel(shownModelId);
    // Must be stored before the branch below, since AttachEffects reads the level from progress to
    // decide how the model is dressed.
    progress = p;
    if (sameModel) {
        // The same model at a new level: its animation starts over and its
        // dress follows the level.
        if (auto animator = model->GetComponent<engine::Animator>())
            animator->SetInteger(n::kModule85AnimatorParameter, 0);
        AttachEffects();
    }
    const int32_t level = p.level;
    // The item the next step costs. The advance button, OwnedCount and the price query read these
    // two fields, and itemRead lets RefreshCost start working.
    itemId = config::IntAt(WindowTable(), Row(level, n::kModule85RowItemId));
    itemCount = config::IntAt(WindowTable(), Row(level, n::kModule85RowItemCount));
    itemRead = true;
    // The rows beyond the configured lists stay empty.
    for (size_t i = 0; i < statNameLabels.size(); ++i) {
        if (statNameLabels[i])
            statNameLabels[i]->SetText((i < statTitles.size() ? statTitles[i] : std::string()) +
                                       ListText(Row(level, n::kModule85RowStatNames), i));
        if (statValueLabels[i])
            statValueLabels[i]->SetText(n::kModule85StatValuePrefix +
                                        ListText(Row(level, n::kModule85RowStatValues), i));
    }
    // Clamped because the count comes from configuration and is later used to place the marker
    // effect. With 4 lit, markers 0 to 3 are lit, and the last of them is a big one.
    litMarkers = std::clamp(config::IntAt(WindowTable(), Row(level, n::kModule85RowMarkers)), 0, kMarkerCount);
    for (int32_t i = 0; i < int32_t(markers.size()); ++i) {
        const bool big = i == 3 || i == 6, lit = i < litMarkers;
        if (markers[size_t(i)])
            markers[size_t(i)]->SetSpriteName(big ? (lit ? n::kModule85BigMarkerLitSprite : n::kModule85BigMarkerSprite)
                                                  : (lit ? n::kModule85MarkerLitSprite : n::kModule85MarkerSprite));
    }
    if (levelLabel) levelLabel->SetText(ConfigText(Row(level, n::kModule85RowName)));
    // At the top level there is no next step: the cost line shows the maxed text, the advance
    // button is off, and the currency widgets are hidden.
    if (level >= kTopLevel) {
        if (stageLabel) stageLabel->SetText("");
        if (costLabel)
            costLabel->SetText(std::string(n::kModule85ColourA) + T(n::kModule85TextMaxed) + n::kModule85ColourEnd);
        if (advanceButton) advanceButton->SetEnabled(false);
        SetActive(priceWidget.get(), false);
        SetActive(currencyToggle.get(), false);
        SetActive(currencyLabel.get(), false);
        SetActive(costWidget.get(), false);
    } else {
        if (stageLabel) stageLabel->SetText(ConfigText(Row(level, n::kModule85RowStage)));
        if (costLabel) {
            std::string text = std::string(n::kModule85ColourA) + T(n::kModule85TextCost) + n::kModule85ColourEnd;
            // If the item's description cannot be built, the caption alone is shown and the rest
            // of the redraw goes on.
            try {
                text += ui::ItemUtil::BuildDescriptionB(WindowDec(itemId), itemCount, costLabel.get(), 2, true);
            } catch (const std::exception&) {}
            costLabel->SetText(text);
        }
        if (advanceButton) advanceButton->SetEnabled(true);
        RefreshCost();
        SetActive(currencyToggle.get(), true);
        if (currencyToggle) currencyToggle->SetState(Module85Data::CurrencyMode);
        // Short of the item, the currency cost shows while the toggle is on.
        SetActive(costWidget.get(), itemCount > OwnedCount() && currencyToggle && currencyToggle->GetState());
        SetActive(currencyLabel.get(), Module85Data::CurrencyMode);
        SetActive(priceWidget.get(), Module85Data::CurrencyMode);
    }
    if (autoButton) autoButton->SetText(T(p.state == 1 ? n::kModule85TextStop : n::kModule85TextStart));
    RefreshModelInfo();
    // Ask for the currency price of the step.
    auto query = std::make_shared<net::Msg0604>();
    auto& entry = query->items.emplace_back(std::make_unique<net::Msg1014>());
    entry->itemId = itemId;
    entry->amount = itemCount;
    query->price = std::make_unique<net::Msg1013>();
    query->price->amount = config::IntAt(WindowTable(), WindowDec(level) + n::kModule85CostSuffix);
    framework::Send(framework::AppFacade::Instance(), PriceQueryNote::PriceQueryRequest, query);
    pendingEffect = false;
}

void Module85Panel::ShowRunning() {
    if (autoButton) autoButton->SetText(T(n::kModule85TextStop));
}

void Module85Panel::ShowStopped() {
    if (autoButton) autoButton->SetText(T(n::kModule85TextStart));
}

// The button goes off because the model on show is now the active one. PlaceModel turns it on
// again when the next unlocked model is placed.
void Module85Panel::OnModelUsed() {
    if (activateButton) activateButton->SetEnabled(false);
    activeModelId = shownModelId;
}

void Module85Panel::OnStepResult(const net::Msg0096& m) {
    // Runs when the result of an advance arrives. A result other than 1 is a failure and redraws
    // the unchanged progress; a success stores the new level and then either plays the level
    // effect at once or, if the level unlocks a model, leaves effect and redraw to
    // ShowUnlockedModel.
    if (currencyToggle) currencyToggle->SetState(Module85Data::CurrencyMode);
    // The reply lifts the wait that OnAdvanceClick began, so the next click need not sit out the
    // rest of the second.
    canAdvance = true;
    if (m.result != 1) {
        ShowNotice(T(n::kModule85TextFailed));
        ShowProgress(progress);
        return;
    }
    framework::SoundFacade::Play(n::kModule85SuccessSound, false);
    progress.level = m.level;
    ShowNotice(T(n::kModule85TextSucceeded));
    // A level found in modelLevels is one that unlocks a model of the track.
    if (std::find(modelLevels.begin(), modelLevels.end(), m.level) != modelLevels.end()) {
        newUnlockLevel = m.level;
        // Level 1 takes both ways. The instance is removed and the shown id set to 0, so that
        // ShowProgress below loads the model anew, while the scheduled call later only brings the
        // unlocked model into view.
        if (m.level == 1) {
            if (model) engine::Object::Destroy(model.get());
            model = {};
            bestModelId = shownModelId;
            shownModelId = 0;
        }
        ScheduleUnlock();
        if (m.level != 1) return;
    }
    // Has to come before ShowProgress: the effect is placed by litMarkers, which still holds the
    // previous level's count here and is replaced by the redraw.
    StartLevelEffect(false);
    pendingEffect = true;
    ShowProgress(progress);
}

void Module85Panel::ScheduleUnlock() { Invoke(kUnlockMethod, 0.4f); }

void Module85Panel::ShowUnlockedModel() {
    // Level 1 was already redrawn by OnStepResult, so the block is skipped for it. For other
    // levels the shown id is set to 0, the effect starts on the old marker count, and ShowProgress
    // then recomputes the best model for the new level.
    if (newUnlockLevel != 1) {
        bestModelId = shownModelId;
        shownModelId = 0;
        StartLevelEffect(true);
        pendingEffect = true;
        ShowProgress(progress);
    }
    // Comes after the redraw, which has put the progress's own model on show; this replaces it
    // with the newly unlocked one. The better bestModelId is in place by now, so that model is not
    // drawn as locked.
    auto it = std::find(modelLevels.begin(), modelLevels.end(), newUnlockLevel);
    if (it != modelLevels.end()) ShowModelAt(int32_t(it - modelLevels.begin()));
}

int64_t Module85Panel::OwnedCount() const {
    // An item the catalogue does not give counts as zero held, which makes ShowProgress treat the
    // player as short of it.
    const ItemPtr held = ItemCatalog::Instance().CreateItem(WindowDec(itemId));
    return held ? held->count : 0;
}

void Module85Panel::RefreshCost() {
    // A change of the catalogue can arrive before the first progress. Until the level's item has
    // been read there is no cost to show.
    if (!itemRead) return;
    RefreshPrice();
    try {
        if (costWidget)
            costWidget->SetObject(scene::CostCheck::CheckWithPrompt(
                config::IntAt(WindowTable(), WindowDec(progress.level) + n::kModule85CostSuffix), 4, true));
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("Module85: cost: ") + e.what());
    }
}

void Module85Panel::RefreshPrice() {
    // Called both when a price arrives and from RefreshCost, so either the record or the widget
    // may be missing.
    if (!priceRecord || !priceWidget) return;
    try {
        priceWidget->SetObject(scene::CostCheck::CheckWithPrompt(priceRecord->ownedAmount, 3, true));
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("Module85: price: ") + e.what());
    }
}

void Module85Panel::SetPriceRecord(const std::shared_ptr<net::Msg0605>& record) {
    priceRecord = record;
    RefreshPrice();
}

void Module85Panel::OnCurrencyToggle(bool on) {
    // Without an item there is no step to pay for, and the toggle changes nothing. Otherwise the
    // choice goes into Module85Data::CurrencyMode, which ShowProgress and OnStepResult read to
    // restore the toggle, and the hint gives way to the currency label and price.
    if (itemId < 1) return;
    RefreshCost();
    Module85Data::CurrencyMode = on;
    SetActive(currencyLabel.get(), on);
    SetActive(priceWidget.get(), on);
    SetActive(hintLabel.get(), !on);
}

void Module85Panel::OnArrowClick(engine::GameObject* clicked) {
    if (!clicked) return;
    // An id that is not on the track gives -1: the previous arrow then reports the first model,
    // and the next arrow leads to index 0.
    int32_t index = IndexOf(shownModelId);
    if (clicked->name() == n::kModule85PrevArrowName) {
        if (index <= 0) {
            ShowNotice(T(n::kModule85TextFirstModel));
            if (prevArrow) prevArrow->ApplyDisabledLook();
            return;
        }
        if (nextArrow) nextArrow->ApplyNormalLook();
        --index;
    } else if (clicked->name() == n::kModule85NextArrowName) {
        // With maxIndex 10 the last index is 9, and a click there only shows the notice and dims
        // the arrow. A step the other way gives that arrow its normal look back.
        if (index >= maxIndex - 1) {
            ShowNotice(T(n::kModule85TextLastModel));
            if (nextArrow) nextArrow->ApplyDisabledLook();
            return;
        }
        if (prevArrow) prevArrow->ApplyNormalLook();
        ++index;
    } else {
        return;
    }
    ShowModelAt(index);
}

void Module85Panel::ShowModelAt(int32_t index) {
    // An index outside the configured track names no model.
    if (index < 0 || index >= int32_t(modelIds.size())) return;
    // The shown id is set before the load begins, because OnModelLoaded accepts just the bundle
    // whose id matches it.
    shownModelId = modelIds[size_t(index)];
    LoadModel(shownModelId);
}

void Module85Panel::OnActivateClick(engine::GameObject*) {
    // Turned off before the request goes out, so that a second click does not send it twice.
    // OnModelUsed confirms the change.
    if (activateButton) activateButton->SetEnabled(false);
    framework::Send(framework::AppFacade::Instance(), Module85Note::UseModelRequest, shownModelId);
}

void Module85Panel::OnAutoClick(engine::GameObject*) {
    // The click does not change the caption itself. ShowRunning, ShowStopped or a new progress
    // does that once the mediator hears of it, so the caption follows the reply and not the click.
    if (!StartedCaption()) {
        framework::Send(framework::AppFacade::Instance(), Module85Note::StartRequest);
    } else {
        RefreshModelInfo();
        framework::Send(framework::AppFacade::Instance(), Module85Note::StopRequest);
    }
    if (GuideSession::IsActive() && advanceButton)
        GuideSession::Start(
            advanceButton->gameObject(), [] { GuideSession::End(); }, 1, 0.01f);
}

void Module85Panel::OnAdvanceClick(engine::GameObject*) {
    // Two guards come first: a step still waiting for its reply or its second to pass, and a level
    // without an item, where the track has ended. After them the step is paid in one of three
    // ways: with currency if the toggle is on, with currency after a question if the price record
    // holds 1 or more, or with the item.
    if (!canAdvance) {
        ShowNotice(T(n::kModule85TextWait));
        return;
    }
    if (itemId == 0) {
        ShowNotice(T(n::kModule85TextTop));
        return;
    }
    // The effects of the previous step are cut off first, so that a quick series of steps does not
    // leave old ones on the screen.
    StopEffects();
    canAdvance = false;
    Invoke(kTimerMethod, 1.0f);
    bool asked = false;
    if (currencyToggle && currencyToggle->GetState()) {
        ConfirmCurrencyStep();
    } else if (priceRecord && priceRecord->ownedAmount >= 1) {
        asked = true;
        ui::DialogCallback confirm;
        confirm += engine::Callback<void()>(this, &Module85Panel::ConfirmCurrencyStep);
        ui::ConfirmDialog::Instance()->Show(
            TextFormat(T(n::kModule85TextConfirmPrice), {WindowDec(priceRecord->ownedAmount)}), std::move(confirm),
            T(n::kModule85TextConfirmTitle), {}, 0, false, 24, 400, 250);
    } else {
        // The body tells the two payments apart: 0 is the step paid with the item, 1 the currency
        // step that ConfirmCurrencyStep sends.
        framework::Send(framework::AppFacade::Instance(), Module85Note::StepRequest, int32_t{0});
    }
    // StopEffects above has cancelled an earlier hide, so the glow gets its full 0.8 seconds again
    // on a repeated click.
    if (buttonGlow) {
        buttonGlow->SetActive(true);
        Invoke(kHideGlowMethod, 0.8f);
    }
    // After the question the button takes the shared button channel again.
    if (asked && advanceButton) advanceButton->StartRepeat();
}

void Module85Panel::ConfirmCurrencyStep() {
    framework::Send(framework::AppFacade::Instance(), Module85Note::StepRequest, int32_t{1});
}

void Module85Panel::OnTimer() { canAdvance = true; }

void Module85Panel::RefreshModelInfo() {
    // Compares ids rather than positions, which holds as long as the ids rise along the track.
    // With 600000003 as the best model, 600000002 counts as unlocked and 600000004 does not.
    const bool unlocked = bestModelId >= shownModelId;
    if (unlocked) {
        if (autoButton) autoButton->SetEnabled(true);
        if (unlockLabel) unlockLabel->SetText("");
    } else {
        const bool started = StartedCaption();
        // On a locked model the button stays usable to stop a running track, or to start one from
        // the first model. The unlock text is hidden in just one case: the track is stopped and
        // the first model is on show.
        if (autoButton) autoButton->SetEnabled(started || shownModelId == n::kModule85FirstTrackModel);
        SetActive(unlockLabel.get(), started || shownModelId != n::kModule85FirstTrackModel);
        const int32_t index = IndexOf(shownModelId);
        // For a model outside the track the level falls back to 0 instead of indexing with -1.
        const int32_t level = index >= 0 ? modelLevels[size_t(index)] : 0;
        if (unlockLabel)
            unlockLabel->SetText(TextFormat(T(n::kModule85TextUnlock), {ConfigText(Row(level, n::kModule85RowName))}) +
                                 n::kModule85ColourEnd);
    }
    // The key starts with the model id, as in 600000001.description.
    if (descLabel) descLabel->SetText(ConfigText(WindowDec(shownModelId) + n::kModule85DescriptionSuffix));
}

// ---------------------------------------------------------------- panel: model and drag

void Module85Panel::LoadModel(int32_t id) {
    // An id of 0 stands for no model, and no bundle is asked for.
    if (id == 0) return;
    // A model's bundle and its prefab are named by its id.
    const std::string path = framework::AssetPaths::BundlePath(WindowDec(id), n::kModule85ModelFolder);
    modelPaths.push_back(path);
    // The id travels with the load as its user data. When two arrow clicks start two loads,
    // OnModelLoaded compares it with shownModelId and keeps the later choice, in whichever order
    // the bundles arrive.
    framework::ResourceLoader::Instance().LoadBundle(path, framework::LoadCallback(this, &Module85Panel::OnModelLoaded),
                                                     engine::Value(id), {}, {}, 2);
}

void Module85Panel::OnModelLoaded(framework::LoadParam& asset) {
    // The load's reference goes once the instance is made (or not made).
    auto erase = std::find(modelPaths.begin(), modelPaths.end(), asset.path);
    if (erase != modelPaths.end()) modelPaths.erase(erase);
    const int32_t* id = asset.userData.TryAs<int32_t>();
    // A load for a model shown earlier is not placed over the current one,
    // nor one that arrives after the window closed.
    if (IsDestroyed() || !opened || !id || *id != shownModelId || !asset.bundle) {
        framework::ResourceLoader::Instance().Release(asset.path);
        return;
    }
    // The former instance goes only now, so it stays visible while its successor loads. Whichever
    // way this method ends, the bundle is released once.
    if (model) engine::Object::Destroy(model.get());
    model = scene::InstantiateAsset(asset.bundle, WindowDec(*id));
    framework::ResourceLoader::Instance().Release(asset.path);
    if (!model) {
        ShowNotice(T(n::kModule85TextMissingModel) + WindowDec(*id));
        return;
    }
    AttachEffects();
    PlaceModel();
}

void Module85Panel::PlaceModel() {
    if (!model) return;
    uikit::UITools::SetLayer(model.get(), gameObject()->layer());
    engine::Transform* t = model->transform();
    t->SetParent(transform(), false);
    // With no best model known yet (0) nothing counts as locked. A locked model is drawn grey and
    // its activate button is off; otherwise the button is turned on here.
    const bool locked = bestModelId != 0 && bestModelId < shownModelId;
    if (locked)
        GreyOut(false);
    else if (activateButton)
        activateButton->SetEnabled(true);
    RefreshModelInfo();
    t->SetLocalScale(Vector3(1, 1, 1));
    // The place comes from model.<id>.px to .pz and .rx to .rz. The values are read as integers,
    // so a fractional coordinate cannot be given this way.
    const std::string key = n::kModule85ModelPrefix + WindowDec(shownModelId);
    auto at = [&](const char* suffix) { return float(config::IntAt(WindowTable(), key + suffix)); };
    t->SetLocalPosition(Vector3(at(".px"), at(".py"), at(".pz")));
    t->SetEulerAngles(Vector3(at(".rx"), at(".ry"), at(".rz")));
    if (auto animator = model->GetComponent<engine::Animator>()) animator->SetInteger(n::kModule85AnimatorParameter, 0);
    // Four models that the configured place does not suit.
    auto place = [&](Vector3 position, Vector3 euler) {
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles(euler);
        t->SetLocalScale(Vector3(1, 1, 1));
    };
    // This model keeps its configured place and is only made smaller. The other three replace
    // position, angles and scale altogether.
    if (shownModelId == n::kModule85ScaledModel)
        t->SetLocalScale(Vector3(0.85f, 0.85f, 0.85f));
    else if (shownModelId == n::kModule85PlacedModelA)
        place(Vector3(310, -285, -263), Vector3(16, 125, -10));
    else if (shownModelId == n::kModule85PlacedModelB)
        place(Vector3(406, -423, -150), Vector3(16, 130, -20));
    else if (shownModelId == n::kModule85PlacedModelC)
        place(Vector3(349, -395.9f, -415), Vector3(16, 130, -20));
}

void Module85Panel::GreyOut(bool enable) {
    // The argument concerns the button alone and takes effect even when no model is loaded; the
    // shader is changed in either case.
    if (activateButton) activateButton->SetEnabled(enable);
    if (!model) return;
    engine::Handle<engine::Shader> grey = engine::Shader::Find(n::kModule85GreyShader);
    if (!grey) return;
    engine::Transform* root = model->transform();
    // Only direct children of the model are visited. A renderer on the root or deeper in the tree
    // keeps its shader.
    for (int i = 0; i < root->childCount(); ++i)
        if (auto renderer = root->GetChild(i)->gameObject()->GetComponent<engine::Renderer>())
            if (auto material = renderer->material()) material->SetShader(grey);
}

int32_t Module85Panel::FirstEffectLevel(int32_t modelId) {
    // Two ids have fixed levels; the others follow 9 * k - 5, with k counted from 600000000. For
    // 600000003 that is 9 * 3 - 5 = 22, while 600000021 gives 94 and not the 184 of the formula.
    if (modelId == 600000021) return 94;
    if (modelId == 600000025) return 103;
    // The track's ids count from 600000000; wrapping like the 32-bit sum.
    const uint32_t k = uint32_t(modelId) - 600000000u;
    return int32_t(9u * k - 5u);
}

namespace {

// The [group, child path] pairs of the shown model's switch list; a pair
// with an empty group is skipped.
std::vector<std::string> SwitchedPaths(int32_t modelId, const char* suffix) {
    std::vector<std::string> paths;
    const framework::JsonValue* list = ui::ConfigPath::GetNode(ConfigCache::Table1(), WindowDec(modelId) + suffix);
    if (!list || !list->IsArray()) return paths;
    for (const framework::JsonValue& pair : list->AsArray()) {
        if (!pair.IsArray() || pair.AsArray().size() < 2) continue;
        if (pair.AsArray()[0].ToText().empty()) continue;
        paths.push_back(pair.AsArray()[1].ToText());
    }
    return paths;
}

}  // namespace

void Module85Panel::SetParts(bool on) {
    // Switches the listed child objects of the model on or off. A path the model does not have is
    // passed over, so the list may name more than a prefab contains.
    if (!model) return;
    for (const std::string& path : SwitchedPaths(shownModelId, n::kModule85PartsSuffix))
        if (engine::Transform* child = model->transform()->Find(path)) child->gameObject()->SetActive(on);
}

void Module85Panel::SetAnimators(bool on) {
    // Like SetParts, but the objects stay visible and just their animators are enabled or
    // disabled.
    if (!model) return;
    for (const std::string& path : SwitchedPaths(shownModelId, n::kModule85AnimatorsSuffix))
        if (engine::Transform* child = model->transform()->Find(path))
            if (auto animator = child->gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}

void Module85Panel::AttachEffects() {
    // Begins by removing the effects of the previous model or level, so that repeated calls do not
    // pile them up. What follows depends on the shown id and on the level in progress, which both
    // have to be current.
    for (auto& effect : effectObjects)
        if (effect) engine::Object::Destroy(effect.get());
    effectObjects.clear();
    const int32_t start = FirstEffectLevel(shownModelId);
    const int32_t level = progress.level;
    const bool firstEffect =
        ui::ConfigPath::GetNode(ConfigCache::Table1(), WindowDec(shownModelId) + n::kModule85FirstEffectSuffix) !=
        nullptr;
    // For its first three levels a model with a firstEffect entry stays bare: parts and animators
    // off, no effects. Model 600000003 starts at 22, so levels 22, 23 and 24 are bare and level 25
    // gets the full dress. Without the entry the dress is there from the start.
    if (level >= start && level - start < 3 && firstEffect) {
        SetParts(false);
        SetAnimators(false);
        return;
    }
    SetParts(true);
    SetAnimators(true);
    const framework::JsonValue* list =
        ui::ConfigPath::GetNode(ConfigCache::Table1(), WindowDec(shownModelId) + n::kModule85EffectsSuffix);
    if (!list || !list->IsArray()) return;
    // A pair is [effect, anchor] here, the reverse of the preview lists. The anchor may be left
    // out, which places the effect on the model itself; a pair without an effect name is skipped.
    for (const framework::JsonValue& pair : list->AsArray()) {
        if (!pair.IsArray() || pair.AsArray().empty()) continue;
        const std::string name = pair.AsArray()[0].ToText();
        if (name.empty()) continue;
        const std::string anchor = pair.AsArray().size() > 1 ? pair.AsArray()[1].ToText() : std::string();
        const std::string formatted = n::kModule85EffectPrefix + name;
        const std::string path = framework::AssetPaths::BundlePath(formatted, n::kModule85EffectFolder);
        // Listed before the load starts, so that a teardown in the meantime can give the bundle
        // back. OnEffectLoaded takes the entry off once the effect is placed.
        effectPaths.push_back(path);
        framework::ResourceLoader::Instance().LoadBundle(
            path, framework::LoadCallback(this, &Module85Panel::OnEffectLoaded),
            engine::Value(std::vector<std::string>{anchor, formatted}), {}, {}, 2);
    }
}

void Module85Panel::OnEffectLoaded(framework::LoadParam& asset) {
    const auto* what = asset.userData.TryAs<std::vector<std::string>>();
    // The user data is the pair AttachEffects packed: the anchor first, then the name of bundle
    // and prefab.
    if (IsDestroyed() || !model || !what || what->size() < 2 || !asset.bundle) return;
    const std::string& anchorName = (*what)[0];
    engine::Transform* anchor = model->transform();
    // An empty anchor and the name root both mean the model's own transform; other names are
    // looked up below it.
    if (!anchorName.empty() && anchorName != n::kModule85RootAnchor) {
        anchor = model->transform()->Find(n::kModule85AnchorPrefix + anchorName);
        if (!anchor) {
            engine::Debug::Log("Module85: no effect anchor " + anchorName);
            return;
        }
    }
    auto effect = scene::InstantiateAsset(asset.bundle, (*what)[1]);
    if (!effect) return;
    effect->SetName((*what)[1]);
    uikit::UITools::SetLayer(effect.get(), gameObject()->layer());
    engine::Transform* t = effect->transform();
    t->SetParent(anchor, false);
    t->SetLocalScale(Vector3(1, 1, 1));
    t->SetLocalPosition(Vector3(0, 0, 0));
    t->SetLocalEulerAngles(Vector3(0, 0, 0));
    // Kept so that the next AttachEffects or the teardown can destroy it.
    effectObjects.push_back(effect);
    scene::GameObjectUtil::RefreshShaders(t, false);
    // The placed effect keeps no hold on its bundle; a load that placed
    // nothing stays listed and goes at teardown.
    auto placed = std::find(effectPaths.begin(), effectPaths.end(), asset.path);
    if (placed != effectPaths.end()) effectPaths.erase(placed);
    framework::ResourceLoader::Instance().Release(asset.path);
}

void Module85Panel::ReleaseEffectPaths() {
    for (const std::string& path : effectPaths) framework::ResourceLoader::Instance().Release(path);
    effectPaths.clear();
}

// ---------------------------------------------------------------- panel: step effects

void Module85Panel::LoadPanelEffects() {
    // The stage effect stands for the whole set: once it is there, a further Open does not load
    // the five bundles again.
    if (stageEffect) return;
    const struct {
        const char* bundle;
        void (Module85Panel::*loaded)(framework::LoadParam&);
    } loads[] = {{n::kModule85LevelEffectBundle, &Module85Panel::OnLevelEffectLoaded},
                 {n::kModule85StageEffectBundle, &Module85Panel::OnStageEffectLoaded},
                 {n::kModule85ButtonGlowBundle, &Module85Panel::OnButtonGlowLoaded},
                 {n::kModule85MarkerEffectBundle, &Module85Panel::OnMarkerEffectLoaded},
                 {n::kModule85GlowBundle, &Module85Panel::OnGlowsLoaded}};
    // No user data is needed, since each bundle has its own callback. They can arrive in another
    // order than listed, so the step methods test the effects they use.
    for (const auto& load : loads) {
        const std::string path = framework::AssetPaths::BundlePath(load.bundle, n::kModule85EffectFolder);
        framework::ResourceLoader::Instance().LoadBundle(path, framework::LoadCallback(this, load.loaded), {}, {}, {},
                                                         2);
    }
}

void Module85Panel::OnLevelEffectLoaded(framework::LoadParam& asset) {
    if (IsDestroyed()) return framework::ResourceLoader::Instance().Release(asset.path);
    // A move may be running on the old instance; it is stopped before the object goes.
    if (levelEffect) tween::TweenEngine::StopAll(levelEffect);
    DestroyObject(levelEffect);
    levelEffect =
        PlaceEffect(this, asset, n::kModule85LevelEffectBundle, Vector3(0, 0, 0), Vector3(350, -200, -1), false);
    framework::ResourceLoader::Instance().Release(asset.path);
}

void Module85Panel::OnMarkerEffectLoaded(framework::LoadParam& asset) {
    if (IsDestroyed()) return framework::ResourceLoader::Instance().Release(asset.path);
    DestroyObject(markerEffect);
    markerEffect =
        PlaceEffect(this, asset, n::kModule85MarkerEffectBundle, Vector3(0, 0, 0), Vector3(1, 1, -10), false);
    framework::ResourceLoader::Instance().Release(asset.path);
}

void Module85Panel::OnGlowsLoaded(framework::LoadParam& asset) {
    if (IsDestroyed()) return framework::ResourceLoader::Instance().Release(asset.path);
    // Two instances come from one bundle, which is released after both are made. Unlike the other
    // panel effects they are visible from the start.
    glowA = PlaceEffect(this, asset, n::kModule85GlowBundle, Vector3(0, 0, 0), Vector3(380, -459, -1), true);
    glowB = PlaceEffect(this, asset, n::kModule85GlowBundle, Vector3(0, 0, 0), Vector3(684, -459, -1), true);
    // The glows draw over the window's widgets.
    for (const auto& glow : {glowA, glowB}) {
        if (!glow) continue;
        engine::Transform* t = glow->transform();
        // At most the first two children are moved to the later render queue; min keeps a prefab
        // with fewer children from being indexed past its end.
        for (int i = 0; i < std::min(2, t->childCount()); ++i)
            if (auto renderer = t->GetChild(i)->gameObject()->GetComponent<engine::Renderer>())
                if (auto material = renderer->material()) material->SetRenderQueue(kGlowQueue);
    }
    framework::ResourceLoader::Instance().Release(asset.path);
}

void Module85Panel::OnStageEffectLoaded(framework::LoadParam& asset) {
    if (IsDestroyed()) return framework::ResourceLoader::Instance().Release(asset.path);
    DestroyObject(stageEffect);
    DestroyObject(buttonGlow);
    stageEffect =
        PlaceEffect(this, asset, n::kModule85StageEffectBundle, Vector3(45, 180, 180), Vector3(342, -76, -1), false);
    framework::ResourceLoader::Instance().Release(asset.path);
}

void Module85Panel::OnButtonGlowLoaded(framework::LoadParam& asset) {
    if (IsDestroyed()) return framework::ResourceLoader::Instance().Release(asset.path);
    buttonGlow =
        PlaceEffect(this, asset, n::kModule85ButtonGlowBundle, Vector3(45, 180, 180), Vector3(895, -520, -1), false);
    framework::ResourceLoader::Instance().Release(asset.path);
}

void Module85Panel::StartLevelEffect(bool newStage) {
    // First of three timed stages: the marker effect plays for a second, EffectStep2 sends the
    // level effect from there to the level name, and EffectStep3 shows the stage effect and pops
    // the name. Stages still pending from an earlier step are cancelled first, so that two chains
    // do not overlap.
    effectRunning = true;
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module85Panel::OnEffectTick));
    CancelInvoke(kEffectStep2Method);
    CancelInvoke(kEffectStep3Method);
    // The x of the marker effect. With 4 markers lit, a step within the stage gives 4 * 100 + 85 =
    // 485, beside the next marker at 480, and a new stage gives 400. With none or all lit it
    // returns to the first marker, at 85.
    effectX = litMarkers == 0 || litMarkers == kMarkerCount ? 85 : litMarkers * 100 + (newStage ? 0 : 85);
    // If either effect has not arrived, the chain does not start and the step goes without its
    // animation.
    if (markerEffect && stageEffect) {
        markerEffect->transform()->SetLocalPosition(Vector3(float(effectX), -455, -1));
        markerEffect->SetActive(true);
        stageEffect->SetActive(false);
        Invoke(kEffectStep2Method, 1.0f);
    }
}

void Module85Panel::EffectStep2() {
    if (!markerEffect) return;
    markerEffect->SetActive(false);
    Show(stageEffect, false);
    if (!levelEffect) return;
    // The marker effect is already hidden, but its transform still tells where the flight begins.
    // The move takes 0.8 seconds, the same as the delay before EffectStep3; change the two
    // together, or the flight is cut short or waits at its end.
    levelEffect->transform()->SetLocalPosition(markerEffect->transform()->localPosition());
    levelEffect->SetActive(true);
    tween::TweenEngine::StartMove(levelEffect, tween::TweenEngine::BuildArgs({"position", Vector3(346, -76, -1),
                                                                              "duration", 0.8f, "local", true}));
    Invoke(kEffectStep3Method, 0.8f);
}

void Module85Panel::EffectStep3() {
    Show(markerEffect, false);
    if (levelEffect) {
        tween::TweenEngine::StopAll(levelEffect);
        levelEffect->SetActive(false);
    }
    Show(stageEffect, true);
    if (levelLabel) {
        // The level name jumps to 1.4 times its size and shrinks back to 1 in 0.4 seconds.
        engine::Handle<engine::GameObject> label(levelLabel->gameObject());
        label->transform()->SetLocalScale(Vector3(1.4f, 1.4f, 1.4f));
        // The callback holds a handle rather than a bare this, so a tween that ends after the
        // panel is gone calls nothing.
        engine::Handle<Module85Panel> self(this);
        tween::TweenEngine::StartScale(
            label, tween::TweenEngine::BuildArgs(
                       {"scale", Vector3(1, 1, 1), "duration", 0.4f, "easing", tween::EasingKind::CubicIn, "onend",
                        tween::TweenCallback([self](tween::TweenEngine&, const engine::Value&) {
                            if (self) self->OnLevelTweenDone();
                        })}));
    } else {
        OnLevelTweenDone();
    }
    MainChannel()->AddListener(30, 1, framework::ChannelListener(this, &Module85Panel::OnEffectTick));
    framework::SoundFacade::Play(n::kModule85LevelSound, false);
}

void Module85Panel::OnLevelTweenDone() {
    if (levelLabel) levelLabel->SetText(ConfigText(Row(progress.level, n::kModule85RowName)));
}

void Module85Panel::OnEffectTick() {
    // Sets the scale to 1 outright in case the tween was cut short, and removes its own listener
    // so that it runs once for each chain.
    if (levelLabel) levelLabel->transform()->SetLocalScale(Vector3(1, 1, 1));
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module85Panel::OnEffectTick));
    effectRunning = false;
}

void Module85Panel::StopEffects() {
    // Cancels the effect stages and the glow's hide by name. The step timer and a scheduled unlock
    // are left alone, so a newly unlocked model still appears when the player clicks on.
    CancelInvoke(kEffectStep2Method);
    CancelInvoke(kEffectStep3Method);
    CancelInvoke(kHideGlowMethod);
    framework::SoundFacade::Play(n::kModule85StopSoundA, false);
    framework::SoundFacade::Play(n::kModule85StopSoundB, false);
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module85Panel::OnEffectTick));
    Show(markerEffect, false);
    Show(stageEffect, false);
    if (levelEffect) {
        tween::TweenEngine::StopAll(levelEffect);
        levelEffect->SetActive(false);
    }
}

// Runs through Show, so a glow that did not load does no harm.
void Module85Panel::HideGlow() { Show(buttonGlow, false); }

void Module85Panel::Pick() {
    if (!model) return;
    // Only a model with a pick child can be turned; the child gets its
    // touch box the first time.
    engine::Transform* pick = model->transform()->Find(n::kModule85PickName);
    if (!pick) return;
    if (!pick->gameObject()->GetComponent<engine::BoxCollider>())
        pick->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(kPickBox, kPickBox, kPickBox));
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    if (!camera) return;
    engine::RaycastHit hit;
    // The ray may meet another collider first. A drag begins only if the nearest hit carries the
    // pick child's name; otherwise a drag still marked as running ends here.
    const bool hitSomething =
        engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit, kPickDistance);
    if (hitSomething && hit.collider && hit.collider->gameObject()->name() == n::kModule85PickName) {
        dragging = true;
        dragTarget = engine::Handle<engine::GameObject>(hit.collider->gameObject());
    } else {
        dragging = false;
    }
}

void Module85Panel::Turn(float axis) {
    // Turns by a fixed step about the vertical axis. Only the sign of the movement counts, not its
    // size, and 0 leaves the model as it is.
    if (!dragTarget) return;
    if (axis > 0) dragTarget->transform()->Rotate(Vector3(0, 1, 0), kTurnStep);
    if (axis < 0) dragTarget->transform()->Rotate(Vector3(0, 1, 0), -kTurnStep);
}

void Module85Panel::OnTouch(const engine::Touch& touch) {
    lastTouch = touch;
    // A touch that begins decides by Pick whether it holds the model; later movement turns it only
    // in that case. The end of a touch needs no handling, because the next one picks afresh.
    if (touch.phase == engine::TouchPhase::Began) {
        Pick();
    } else if (dragging && touch.phase == engine::TouchPhase::Moved) {
        lastDeltaX = touch.deltaPosition.x;
        Turn(lastDeltaX);
    }
}

void Module85Panel::Update() {
    // The press is handled before the turn, so that dragging already reflects this frame's pick.
    // The flag stays set after release, which is why the turn also asks for the button to be held.
    if (engine::Input::GetMouseButtonDown(0)) Pick();
    if (dragging && engine::Input::GetMouseButton(0)) Turn(engine::Input::GetAxis(n::kModule85MouseAxis));
    if (engine::Input::touchCount() > 0) OnTouch(engine::Input::GetTouch(0));
}

// ---------------------------------------------------------------- mediator

std::vector<std::string> Module85Mediator::ListNotificationInterests() {
    // This list and HandleNotification belong together: a notification handled there has to be
    // named here as well.
    return {Module85Note::ProgressChanged.Name(),   Module85Note::Started.Name(),
            Module85Note::Stopped.Name(),           Module85Note::ModelUsed.Name(),
            Module85Note::StepResult.Name(),        item_names::CatalogCountNote.Name(),
            PriceQueryNote::PriceQueryResult.Name()};
}

void Module85Mediator::HandleNotification(framework::INotification& notification) {
    Module85Window* window = Window();
    if (!window) return;
    Module85Panel* panel = window->panel.get();
    // Handled before the panel is tested, because a price goes to the window, which makes that
    // check itself. Each branch matches the name first and reads the body afterwards, since the
    // body's type depends on the notification.
    if (const auto* price = PriceQueryNote::PriceQueryResult.Matches(notification)
                                ? framework::BodyOf(PriceQueryNote::PriceQueryResult, notification)
                                : nullptr) {
        window->ShowPriceResult(*price);
        return;
    }
    if (!panel) return;
    if (const Module85Progress* p = Module85Note::ProgressChanged.Matches(notification)
                                        ? framework::BodyOf(Module85Note::ProgressChanged, notification)
                                        : nullptr) {
        panel->ShowProgress(*p);
    } else if (Module85Note::Started.Matches(notification)) {
        panel->ShowRunning();
    } else if (Module85Note::Stopped.Matches(notification)) {
        panel->ShowStopped();
    } else if (Module85Note::ModelUsed.Matches(notification)) {
        ShowNotice(T(n::kModule85TextUsed));
        panel->OnModelUsed();
    } else if (const auto* result = Module85Note::StepResult.Matches(notification)
                                        ? framework::BodyOf(Module85Note::StepResult, notification)
                                        : nullptr) {
        // The body is itself a pointer and can be empty, so it is tested before it is followed.
        if (*result) panel->OnStepResult(**result);
    } else if (item_names::CatalogCountNote.Matches(notification)) {
        // A changed item count alters what the step costs the player, but neither level nor model,
        // so a refresh of the cost is enough.
        panel->RefreshCost();
    }
}

// ---------------------------------------------------------------- window

void Module85Window::OnBuilt() {
    WindowBase::OnBuilt();
    Instance = engine::Handle<Module85Window>(this);
    BuildContent();
    // The mediator is registered before Setup, because Setup ends by sending the request for the
    // progress; the answer needs someone listening.
    mediator = std::make_shared<Module85Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    if (panel) panel->Setup();
}

void Module85Window::BuildContent() {
    Init(kStandardWidth, kStandardHeight);
    gameObject()->SetName(n::kModule85WindowName);
    auto bar = engine::GameObject::Create(n::kModule85ShortcutBarName);
    // The bar stands on the content root with the panel, as on the other
    // windows of the shortcut bar.
    bar->SetLayer(contentRoot->layer());
    bar->transform()->SetParent(contentRoot->transform(), false);
    bar->transform()->SetLocalPosition(Vector3(-140, 30, 0));
    bar->AddComponent<ui::WindowShortcutBar>()->SetTarget(16, n::kModule85WindowName);
    panel = UIFactory::AddChildComponent<Module85Panel>(contentRoot.get(), kPanelX, kPanelY, 0);
    panel->gameObject()->SetName(n::kModule85PanelName);
}

void Module85Window::ShowPriceResult(const std::shared_ptr<net::Msg0605>& m) {
    if (panel && m) panel->SetPriceRecord(m);
}

void Module85Window::Close() {
    // Cleared first, so that the window can no longer be found through Instance while it is taken
    // apart. The panel goes before the mediator, and the window's own bundle, which holds the stat
    // row lines, is released before unused resources are unloaded. The base class closes last,
    // when nothing here needs the window any more.
    Instance = {};
    if (panel) panel->Teardown();
    framework::AppFacade::Instance().RemoveMediator(Module85Mediator::NAME);
    mediator.reset();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule85WindowName, n::kModule85WindowBundleFolder));
    framework::ResourceLoader::Instance().UnloadUnused();
    WindowBase::Close();
}

}  // namespace features
