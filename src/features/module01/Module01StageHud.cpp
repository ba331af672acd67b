/*
 * Shows the stage panel and keeps its text up to date from the stage's messages. Start asks for
 * the atlas, and OnAssetsLoaded then calls Build, which makes the labels from whatever the fields
 * hold by then. A message handler therefore stores its values in the fields, or its text in
 * PendingStatus, and touches a label only if it exists. Subscribed to the one-second ticker, Tick
 * lowers RemainingSeconds and passes the remaining share of the stage time to the installed hooks.
 */
#include "features/module01/Module01StageHud.h"

#include "engine/core/EraseEach.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module01/Module01Names.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0347.h"
#include "net/messages/Msg1050.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

// ---- the panel's layout
constexpr int32_t kLabelX = -81, kTimeY = 41, kRewardY = 1, kProgressY = 8, kStatusY = -25, kExtraY = -70;
constexpr int32_t kLabelW = 100, kLabelH = 30, kFont = 20;
constexpr int32_t kBackW = 200, kBackH = 197;
constexpr int32_t kLoadPriority = 2;
constexpr float kSecondBackY = -45;
constexpr int32_t kNoRewardState = 3;
constexpr int32_t kExtraMapFrom = 29710, kExtraMapTo = 29780;
const engine::Color kGreen{0.192f, 0.867f, 0.396f, 1}, kYellow{0.784f, 0.784f, 0, 1};

// Looks the service up on each call, so hooks installed later are picked up; with none installed
// the fallback answers with the interface's defaults.
IModule01HudHooks& Hooks() {
    static IModule01HudHooks fallback;
    IModule01HudHooks* installed = engine::Service<IModule01HudHooks>::Find();
    return installed ? *installed : fallback;
}

std::string Text(const char* key) { return TextTable::GetText(key); }

// Reads the path made of the id and the name suffix, so id 12 reads "12.name". A missing table, a
// missing name or an exception while reading gives an empty name, and the reward line is still
// written.
std::string ItemName(int32_t id) {
    auto items = framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable);
    try {
        return items
                   ? ui::ConfigPath::GetString(items.get(), std::to_string(id) + n::kModule01ItemNamePath).value_or("")
                   : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

// The pointers are borrowed from the list and null elements are left out, so the result must be
// used while the message is alive, as both callers do.
template <class List>
std::vector<const net::Msg1050*> Rewards(const List& list) {
    std::vector<const net::Msg1050*> out;
    // By index: a received list hands an element to a range-for only for
    // the step that reads it; indexing keeps it in the list.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (const auto& e = list[i]) out.push_back(e.get());
    return out;
}

}  // namespace

void Module01StageHud::RegisterType() {
    engine::Class<Module01StageHud>(names::kModule01PanelClass).Base<engine::MonoBehaviour>();
}

// Until OnStatus replaces it, the pending status is the unfilled text pattern.
Module01StageHud::Module01StageHud() : PendingStatus(Text(n::kModule01HudStatusText)) {}

void Module01StageHud::Awake() { Instance = engine::Handle<Module01StageHud>(this); }

void Module01StageHud::OnDestroy() {
    StopCountdown();
    // The bundle's reference goes back, or its pending load is called off.
    framework::ResourceLoader::Instance().ReleasePath(BundlePath(),
                                                      framework::LoadCallback(this, &Module01StageHud::OnAssetsLoaded));
    // Cleared only if it still points here, so a newer panel that has taken over Instance keeps
    // it.
    if (Instance.get() == this) Instance = {};
}

std::string Module01StageHud::BundlePath() {
    return engine::EraseEach(
        framework::AssetPaths::BundlePathMapped(n::kModule01HudBundle, "", ui::widgets::kAtlasBundleFolder),
        n::kModule01BundlePathCut);
}

void Module01StageHud::Start() {
    framework::ResourceLoader::Instance().LoadAtlas(
        BundlePath(), framework::LoadCallback(this, &Module01StageHud::OnAssetsLoaded), {}, {}, {}, kLoadPriority);
}

void Module01StageHud::OnAssetsLoaded(framework::LoadParam& loaded) {
    Assets = engine::Handle<uikit::UISpriteAtlas>(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
    // A missing atlas is logged and the build goes on with a null one.
    if (!Assets) engine::Debug::LogError("Module01StageHud: no atlas in " + loaded.path);
    Build();
}

// Index 0 of the pattern takes the given value and index 1 the current StageState, so StageState
// must be set before this is called.
std::string Module01StageHud::StatusText(int32_t value) const {
    return framework::FormatIndexedSafe(Text(n::kModule01HudStatusText),
                                        {std::to_string(value), std::to_string(StageState)});
}

// A total of 0 means there is no progress to show and leaves the label empty.
std::string Module01StageHud::ProgressText() const {
    if (ProgressTotal == 0) return {};
    return Text(n::kModule01HudProgressPrefix) + std::to_string(ProgressDone) + Text(n::kModule01HudProgressSeparator) +
           std::to_string(ProgressTotal);
}

// Every label starts from the stored fields, which is how messages that came before the atlas
// still show. TimeLabel holds only its caption until the first Tick writes a time.
void Module01StageHud::Build() {
    engine::GameObject* self = gameObject();
    auto back = ui::UIFactory::CreateButton(self, n::kModule01HudSprite, 0, 0, nullptr, Assets.get());
    back->SetDimensions(kBackW, kBackH);
    back->SetDepth(-1);
    ui::UIFactory::CreateButton(self, n::kModule01HudSprite, 0, kSecondBackY, nullptr, Assets.get());
    auto label = [&](const std::string& text, int32_t y, const engine::Color& colour) {
        auto l = ui::UIFactory::CreateLabel(self, text, kLabelX, y, kLabelW, kLabelH, kFont);
        l->SetColor(colour);
        return l;
    };
    TimeLabel = label(Text(n::kModule01HudTimeCaption), kTimeY, kGreen);
    RewardLabel = label(RewardText, kRewardY, kYellow);
    RewardLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    // Rewards and status exclude each other: state 0 shows the reward lines, any other state the
    // status line.
    RewardLabel->gameObject()->SetActive(StageState == 0);
    ProgressLabel = label(ProgressText(), kProgressY, kGreen);
    StatusLabel = label(StageState != 0 ? PendingStatus : std::string(), kStatusY, kYellow);
    auto& own = framework::DataManager::Instance().LocalPlayer;
    // Both ends of the map id range count. This extra label is not kept in a field, so nothing
    // updates it later.
    if (own && own->MapId >= kExtraMapFrom && own->MapId <= kExtraMapTo)
        label(TextTable::GetTextById(n::kModule01HudExtraText), kExtraY, kYellow);
}

void Module01StageHud::BuildRewards(const std::vector<const net::Msg1050*>& rewards) {
    RewardText.clear();
    for (const net::Msg1050* r : rewards)
        RewardText += framework::FormatIndexedSafe(Text(n::kModule01HudRewardLine),
                                                   {ItemName(r->itemId), std::to_string(r->count)}) +
                      n::kModule01HudLineSeparator;
}

void Module01StageHud::OnStageStart(const net::Msg0228& m) {
    RemainingSeconds = m.remainingSeconds;
    TotalSeconds = m.totalSeconds;
    // This state takes over the two times only; rewards, StageState and the countdown stay as they
    // were.
    if (m.state == kNoRewardState) return;
    BuildRewards(Rewards(m.entries));
    if (RewardLabel) RewardLabel->SetText(RewardText);
    // Set before StatusText is called below, since that text includes StageState.
    StageState = m.stageState;
    if (StageState == 0) {
        StartCountdown();
        return;
    }
    if (StatusLabel) {
        StatusLabel->SetText(StatusText(m.statusValue));
        if (RewardLabel) RewardLabel->gameObject()->SetActive(false);
        StartCountdown();
    }
}

void Module01StageHud::OnStatus(const net::Msg0347& m) {
    const std::string text = StatusText(m.count);
    if (StatusLabel)
        StatusLabel->SetText(text);
    else
        PendingStatus = text;
}

// The counts are stored first, so a later Build can show them through ProgressText when there is
// no label yet.
void Module01StageHud::OnProgress(const net::Msg0241& m) {
    ProgressDone = m.stage;
    ProgressTotal = m.stageTotal;
    if (ProgressLabel)
        ProgressLabel->SetText(Text(n::kModule01HudProgressPrefix) + std::to_string(ProgressDone) +
                               Text(n::kModule01HudProgressSeparator) + std::to_string(ProgressTotal));
}

void Module01StageHud::OnRewards(const net::Msg0229& m) {
    BuildRewards(Rewards(m.entries));
    if (RewardLabel) RewardLabel->SetText(RewardText);
}

// With less than one second left nothing is subscribed, so the time is not counted below zero.
void Module01StageHud::StartCountdown() {
    if (RemainingSeconds >= 1)
        framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &Module01StageHud::Tick));
}

// Builds an equal callback from the same object and method; the ticker has to match on those two
// to find the subscription.
void Module01StageHud::StopCountdown() {
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &Module01StageHud::Tick));
}

void Module01StageHud::Suspend() { StopCountdown(); }

void Module01StageHud::Resume() {
    framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &Module01StageHud::Tick));
}

void Module01StageHud::Tick() {
    // The second is not counted while the hub's timed view is shown, so the countdown stands still
    // for that time.
    if (Hooks().HubTimedViewShown()) return;
    --RemainingSeconds;
    if (!TimeLabel) return;
    // 125 seconds give 2 minutes and 5 seconds; a second count below 10 gets the fill text in
    // front.
    const int32_t m = RemainingSeconds / 60, s = RemainingSeconds % 60;
    const std::string seconds = (s < 10 ? Text(n::kModule01TextFill) : std::string()) + std::to_string(s);
    TimeLabel->SetText(framework::FormatIndexedSafe(Text(n::kModule01HudTimeText), {std::to_string(m), seconds}));
    // Leaves the ticker at zero, yet the line below still runs for this last tick and brings the
    // bar to 0. With 30 of 120 seconds left the bar gets 0.25.
    if (RemainingSeconds < 1) StopCountdown();
    // The stage's full time is never 0 on a bar (a zero would divide by zero).
    Hooks().ResetCountdownFill(TotalSeconds != 0 ? float(RemainingSeconds) / float(TotalSeconds) : 0.0f);
}

}  // namespace features
