/*
 * Keeps a panel on screen that shows an instance's name, remaining time, counts and the picture
 * and text of its current entity. Start asks for the atlas, and the widgets are built only when
 * that load calls back. Messages may arrive before then, so SetProgress, SetStage and SetScore
 * first store a copy and then draw only if their widgets exist; OnAtlasLoaded replays the stored
 * copies. SetProgress also starts a per-second callback that counts the time down and stops itself
 * at zero. One file-wide handle names the current view.
 */
#include "features/instance/InstanceProgressView.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/InstancePanelKit.h"
#include "features/instance/InstanceWindow.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MessageCopy.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0984.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneMapRecord.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// The view that Instance() hands out, or null when none is registered. OnDestroy clears it only
// while it still names the view being destroyed, so an old view that goes late can't unregister
// its successor.
engine::Handle<engine::Object> gProgress;
}  // namespace

// ---------------------------------------------------------------- progress view

InstanceProgressView* InstanceProgressView::Instance() { return dynamic_cast<InstanceProgressView*>(gProgress.get()); }

// The excluded list is taken by reference, so the erase changes the service's own list, and
// OnDestroy doesn't put the entry back. A null list or a map that isn't in it is left as it is.
InstanceProgressView::InstanceProgressView() {
    gProgress = engine::Handle<engine::Object>(this);
    // The current map no longer stops the periodic action from gathering
    // (its first entry in the excluded list goes).
    if (auto& excluded = ui::PeriodicActionService::Instance().excludedMaps)
        if (auto at = std::find(excluded->begin(), excluded->end(), framework::SceneMath::MapIdText);
            at != excluded->end())
            excluded->erase(at);
}

// The engine knows the component from its Awake on.
void InstanceProgressView::Awake() { gProgress = engine::Handle<engine::Object>(this); }

InstanceProgressView::~InstanceProgressView() = default;

// Start loads by this path and OnDestroy releases by it, so both must go on using the same one.
std::string InstanceProgressView::AtlasPath() { return OwnArtPath(n::kInstanceProgressBundle); }

void InstanceProgressView::Start() {
    framework::ResourceLoader::Instance().LoadAtlas(
        AtlasPath(), framework::LoadCallback(this, &InstanceProgressView::OnAtlasLoaded), {}, {}, {}, 2);
}

// A callback that comes after the view is destroyed, or once the frame exists, builds nothing;
// otherwise a second set of widgets would lie over the first.
void InstanceProgressView::OnAtlasLoaded(framework::LoadParam& loaded) {
    // One load, one build.
    if (frame || IsDestroyed()) return;
    // The atlas has to be set before BuildFrame, which passes it to the frame, the cover and the
    // kind picture as it creates them.
    atlas = AtlasOf(loaded, "InstanceProgressView");
    BuildFrame();
    engine::GameObject* go = gameObject();
    // Without a local player the table is looked up for map 0, and a node without a name gives an
    // empty title.
    auto own = framework::DataManager::Instance().LocalPlayer;
    titleLabel =
        Label(go,
              ConfigPath::GetString(InstanceTable::Node(std::to_string(own ? own->MapId : 0)), n::kInstanceKeyName)
                  .value_or(""),
              0, 158, 2);
    timeLabel = Label(go, "", -96, 74, 2, Pivot::Left);
    timeLabel->SetColor(1, 0, 0, 1);
    countLabel = Label(go, "", -96, 45, 2, Pivot::Left);
    countLabel->SetColor(0, 1, 0, 1);
    stageLabel = Label(go, "", -96, 17, 2, Pivot::Left);
    stageLabel->SetColor(0, 1, 0, 1);
    noteLabel = Label(go, "", -81, -36, 2, Pivot::Left, 17);
    noteLabel->SetColor(0, 1, 0, 1);
    kindLabel = Label(go, "", -32, -65, 2, Pivot::Left, 17);
    kindLabel->SetColor(0.207843f, 0.901961f, 1, 1);
    infoLabel = Label(go, "", -32, -96, 2, Pivot::Left, 17);
    infoLabel->SetColor(0.207843f, 0.901961f, 1, 1);
    // The width stays at 130 and the height follows the text, so 100 is only the starting height.
    infoLabel->SetOverflowMethod(uikit::UILabel::Overflow::ResizeHeight);
    infoLabel->SetDimensions(130, 100);
    const std::pair<uikit::UILabel*, const char*> names[] = {
        {titleLabel.get(), n::kInstanceProgressTitleName}, {timeLabel.get(), n::kInstanceProgressTimeName},
        {countLabel.get(), n::kInstanceProgressCountName}, {stageLabel.get(), n::kInstanceProgressStageName},
        {noteLabel.get(), n::kInstanceProgressNoteName},   {kindLabel.get(), n::kInstanceProgressKindName},
        {infoLabel.get(), n::kInstanceProgressInfoName}};
    for (const auto& [label, name] : names) label->gameObject()->SetName(name);
    // Kept copies: each setter replaces the one it is given.
    if (auto m = lastProgress) SetProgress(*m);
    // Stage and score come after the full progress state because SetProgress writes the count,
    // stage, kind and info labels too. Replayed first, their values would be overwritten by it.
    if (auto m = lastStage) SetStage(*m);
    if (auto m = lastScore) SetScore(*m);
}

// The frame, the cover and the kind picture from the view's own atlas, the
// title's bar from the shared atlases.
void InstanceProgressView::BuildFrame() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kInstanceProgressViewName);
    frame = UIFactory::CreateButton(go, n::kInstanceProgressFrameSprite, -4, 23, nullptr, atlas.get());
    frame->SetSize(216, 325);
    frame->SetDepth(-1);
    cover = UIFactory::CreateButton(go, n::kInstanceProgressCoverSprite, 0, -8, nullptr, atlas.get());
    // The cover is built disabled, but OnSecond still uses it to find out whether the atlas was
    // lost, so it can't simply be dropped.
    cover->SetEnabled(false);
    kindIcon = UIFactory::CreateButton(
        go,
        framework::FormatIndexedSafe(n::kInstanceProgressKindFormat, {std::to_string(InstanceRules::KindIconId(0))}),
        -69, -84, nullptr, atlas.get());
    kindIcon->SetDimensions(60, 60);
    kindIcon->SetDepth(1);
    // The picture made for id 0 is only a placeholder. It stays hidden until ShowKindIcon gives it
    // the sprite of a real entity.
    kindIcon->gameObject()->SetActive(false);
    titleBar = UIFactory::CreateButton(go, n::kInstanceStripSprite, -1, 158);
    titleBar->SetSize(216, 31);
    titleBar->SetSpriteType(uikit::UISpriteType::Sliced);
}

// Only the seconds are padded, and only on request: a split into 1 minute and 5 seconds passes "1"
// and "05" to the text when padded, "1" and "5" when not.
std::string InstanceProgressView::TimeText(int32_t seconds, bool padded) {
    const auto [minutes, rest] = InstanceRules::MinutesSeconds(seconds);
    const std::string s = padded && rest < 10 ? "0" + std::to_string(rest) : std::to_string(rest);
    return FormatIndexedSafe(Text(n::kInstanceTextProgressTime), {std::to_string(minutes), s});
}

// Takes a full state: it restarts the countdown from the message's values and rewrites each label
// except the title.
void InstanceProgressView::SetProgress(const net::Msg0228& m) {
    lastProgress = CopyMessage(m);
    // The info label is the last widget built, so once it exists all the others used below do too.
    // Until then the copy stored above waits for the replay.
    if (!infoLabel) return;
    infoLabel->SetText(FormatIndexedSafe(Text(n::kInstanceTextProgressInfo), {std::to_string(m.infoValue)}));
    secondsLeft = m.remainingSeconds;
    totalSeconds = m.totalSeconds;
    countLabel->SetText(FormatIndexedSafe(Text(n::kInstanceTextProgressCount),
                                          {std::to_string(m.stage), std::to_string(m.stageCount)}));
    stageLabel->SetText(FormatIndexedSafe(Text(n::kInstanceTextProgressStage), {std::to_string(m.score)}));
    noteLabel->SetText(Text(n::kInstanceTextProgressNote));
    ShowKindIcon(m.kindId);
    kindLabel->SetText(
        Text(std::string(n::kInstanceTextProgressKind) + std::to_string(InstanceRules::KindTextIndex(m.kindId))));
    // The first text is unpadded while OnSecond pads its own, so a rest of 9 seconds shows as "9"
    // and a second later as "08".
    timeLabel->SetText(TimeText(secondsLeft, false));
    // Equal callbacks are one entry: two full states in a second tick once.
    framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &InstanceProgressView::OnSecond));
}

void InstanceProgressView::SetStage(const net::Msg0229& m) {
    lastStage = CopyMessage(m);
    if (!kindIcon) return;
    ShowKindIcon(m.kindId);
    stageLabel->SetText(FormatIndexedSafe(Text(n::kInstanceTextProgressStage), {std::to_string(m.score)}));
    infoLabel->SetText(FormatIndexedSafe(Text(n::kInstanceTextProgressInfo), {std::to_string(m.infoValue)}));
    kindLabel->SetText(
        Text(std::string(n::kInstanceTextProgressKind) + std::to_string(InstanceRules::KindTextIndex(m.kindId))));
    // The order of messages matters: number 1 marks the stage done only if an earlier SetScore has
    // already found the count complete. The setters never clear either flag.
    if (countReached && m.number == 1) stageDone = true;
}

void InstanceProgressView::SetScore(const net::Msg0241& m) {
    lastScore = CopyMessage(m);
    if (!countLabel) return;
    countLabel->SetText(FormatIndexedSafe(Text(n::kInstanceTextProgressCount),
                                          {std::to_string(m.stage), std::to_string(m.stageTotal)}));
    // The count is complete only on equality, for example 5 of 5; 4 of 5 leaves the flag as it
    // was.
    if (m.stage == m.stageTotal) countReached = true;
}

// Uses kindIcon unchecked, so callers must first make sure that the widgets are built.
void InstanceProgressView::ShowKindIcon(int32_t entityId) {
    kindIcon->SetSpriteName(framework::FormatIndexedSafe(n::kInstanceProgressKindFormat,
                                                         {std::to_string(InstanceRules::KindIconId(entityId))}));
    kindIcon->gameObject()->SetActive(true);
}

void InstanceProgressView::OnSecond() {
    // While the start countdown is on screen the whole tick is skipped, so the remaining time
    // stands still and begins to fall only afterwards.
    if (StartCountdownShown()) return;
    // A lost atlas comes back from the countdown ring, which loads the same art.
    if (cover && AtlasLost(cover.get()))
        if (uikit::UISpriteAtlas* ring = CountdownAtlas()) {
            // Frame and cover move to the ring's atlas together. If the ring has none to give,
            // both stay as they are and the next tick tries again.
            frame->SetAtlas(ring);
            cover->SetAtlas(ring);
            transform()->SetLocalScale(Vector3(1, 1, 1));
        }
    --secondsLeft;
    if (timeLabel) timeLabel->SetText(TimeText(secondsLeft, true));
    // With 1 second left this tick shows zero and ends the subscription. A later SetProgress
    // subscribes again.
    if (secondsLeft <= 0)
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceProgressView::OnSecond));
    // Runs on the last tick as well, so the fill also gets the final value and doesn't stop one
    // second short.
    ResetCountdownFill(secondsLeft, totalSeconds);
}

void InstanceProgressView::OnDestroy() {
    // Compared first because a newer view may already have registered itself.
    if (gProgress.get() == this) gProgress = {};
    // The per-second callback ends with the view.
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceProgressView::OnSecond));
    // The special instance window, while open, keeps drawing from the texture.
    const bool kept = ui::ComponentRegistry::Instance().Get(n::kInstanceSpecialWindow, false) != nullptr;
    // The flag tells the release that the special instance window still needs the art, so closing
    // this panel doesn't take the texture from under it.
    ReleaseOwnArt(this, AtlasPath(), atlas, &InstanceProgressView::OnAtlasLoaded, kept);
}

}  // namespace features
