/*
 * Builds the chat window and moves chat lines from the mediator's queue into the tab lists, the
 * strip, the private panel and the unread badges. Build runs once, reuses parts that already exist
 * under the window and creates the rest; methods that need the line store call it first. Channel
 * lines are queued, then filed one at a time by DispatchQueuedLine, whose onFiled callback puts
 * them in the lists. Private lines skip that queue and go straight to the private panel. Open
 * state, unread counts and the voice cache live in the static ChatState, shared with the other
 * chat views.
 */
#include "features/chat/ChatWindow.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/chat/ChatInputBar.h"
#include "features/chat/ChatLink.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatPanels.h"
#include "features/chat/ChatViews.h"
#include "features/chat/VoiceClipConverter.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1016.h"
#include "scene/state/SceneState.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace cn = chat_names;
using CV = ui::ChatViewUtil;
using engine::Vector3;
using Pivot = uikit::UIElementPivot;

namespace {
// The clip values of the tab panels (the private panel has its own builder).
struct Clip {
    // The fields stand in the order in which Build passes them to CV::BuildScrollArea.
    float cx, cy, cw, ch, ox, oy, ow, oh;
};
// Indexed like ChatTabBar::kPanelNames. Entry 5 is not read; it holds the private panel's place so
// that entry 6 keeps its index.
constexpr Clip kClips[7] = {{-3, 2, 902, 346, 6, -16, 712, 292}, {-3, 2, 902, 346, 6, -15, 712, 292},
                            {-3, 2, 902, 346, 5, -15, 710, 294}, {-3, 2, 902, 346, 6, -16, 712, 294},
                            {-3, 2, 902, 346, 7, -16, 714, 296}, {0, 0, 0, 0, 0, 0, 0, 0},
                            {-3, 2, 902, 346, 6, -15, 712, 292}};
const char* kBackgroundSprite = "dev_window_frame";
const char* kFrameSprite = "dev_list_row";
const char* kTitleBarSprite = "dev_title_bar";
const char* kListFrameSprite = "dev_notice_frame";

void Send(const char* name, engine::Value body = engine::Value()) {
    framework::Facade::InstanceBase().SendNotification(name, body);
}
}  // namespace

// Takes a null parent and returns null for a missing child, so Build can ask for a part and create
// it when the answer is null.
engine::GameObject* ChatWindow::Part(engine::Transform* under, const char* name) const {
    if (under == nullptr) return nullptr;
    engine::Transform* t = under->Find(name);
    return t != nullptr ? t->gameObject() : nullptr;
}

namespace {
// Puts the chat's own components on objects that are handed over through the ui interface. The
// hooks that add something look for the component first, so an object passed twice still has one.
class ChatViewParts : public ui::IChatViewParts {
public:
    void AddInputBackground(engine::GameObject*) override {}
    void AddBadge(engine::GameObject* badge) override {
        if (badge && !badge->GetComponent<TextLineView>()) badge->AddComponent<TextLineView>();
    }
    void AddStripButton(engine::GameObject* button) override {
        if (button && !button->GetComponent<ChatContactTab>()) button->AddComponent<ChatContactTab>();
    }
    void AddListBar(engine::GameObject* bar, engine::GameObject* list, engine::Transform*) override {
        if (!bar || bar->GetComponent<ChatListView>()) return;
        engine::Handle<ChatListView> view = bar->AddComponent<ChatListView>();
        view->root = bar;
        view->content = list;
    }
    void AddBottomAnchor(engine::GameObject*) override {}
};
}  // namespace

ui::IChatViewParts& ChatViewPartsService() {
    // One instance for the whole program, made on the first call; callers may keep the reference.
    static ChatViewParts parts;
    return parts;
}

void ResetChatViewsForTests() {
    // Puts static state back to its starting values. It outlives a window, so without this one
    // test's tabs, counts and flags would leak into the next.
    ChatState::ResetForTests();
    ui::ChatViewUtil::ResetState();
    PrivateChatPanel::ContactTabs.clear();
    ChatWindowState::TabChannels = cn::kMenuTabs;
    ChatWindowState::CurrentIndex = -1;
    ChatWindowState::BroadcastMode = false;
    ChatTabBar::SelectedTab = 0;
    ChatMessageList::FollowLatest = false;
    FacePickerView::IsOpen = false;
    ChatStripView::Instance = nullptr;
}

ChatWindow* ChatWindow::Create(engine::GameObject* parent) {
    engine::Handle<engine::GameObject> go = ui::UIFactory::AddChildAt(parent, 0, 0, 0);
    go->SetName(kObjectName);
    // A panel of its own, lifted with the others while the window is open.
    go->AddComponent<uikit::UIRenderPanel>();
    engine::Handle<ChatWindow> window = go->AddComponent<ChatWindow>();
    window->Build();
    // The window is fully built on return. The pointer does not own it; the component belongs to
    // its game object and ends with it.
    return window.get();
}

void ChatWindow::OnDestroy() {
    // The mediator holds this window and its onFiled callback captures it, so it must be removed
    // before the window goes. The lines pointer points into the mediator and is invalid after the
    // reset.
    if (mediator) framework::Facade::InstanceBase().RemoveMediator(ChatMediator::NAME);
    mediator.reset();
}

void ChatWindow::Build() {
    if (built) return;
    // Set before the work starts, so a call that comes back into Build during construction returns
    // at once.
    built = true;
    engine::GameObject* self = gameObject();
    // 1. The content root.
    content = Part(transform(), kContentName);
    if (!content) {
        content = ui::UIFactory::AddChildAt(self, 0, 0, 0);
        content->SetName(kContentName);
    }
    // The strip's holder with the line template, then the strip.
    if (!Part(transform(), ChatStripView::kHolder)) CV::BuildHiddenLayer(transform());
    stripObject = Part(transform(), CV::kBarName);
    if (!stripObject) {
        stripObject = CV::BuildBarWithButton(transform());
        if (engine::Transform* inner = stripObject->transform()->Find(CV::kBarInnerName))
            if (engine::Transform* icon = inner->Find(CV::kButtonSprite))
                icon->gameObject()->SetName(ChatStripView::kIcon);
    }
    strip = stripObject->GetComponent<ChatStripView>();
    if (!strip) strip = stripObject->AddComponent<ChatStripView>();
    // The strip's bar is the main screen's main bar, which slides with the HUD.
    ui::HudScreenAnchors::MainBar = stripObject;
    // Recorded once, before a slide can have moved the bar; MoveMainBar works out both of its end
    // positions from this height.
    mainBarShownY = stripObject->transform()->localPosition().y;
    // 3. The banner above the strip.
    engine::Handle<engine::GameObject> bannerObject = ui::UIFactory::AddChildAt(stripObject.get(), 0, 0, 0);
    banner = bannerObject->AddComponent<BroadcastBanner>();
    // 4. The tab bar.
    tabBarObject = Part(content->transform(), CV::kTabStripName);
    if (!tabBarObject) tabBarObject = CV::BuildTabStrip(content->transform());
    // 5. The frame.
    engine::GameObject* c = content.get();
    // The frame parts share the centre line x = 32: this one starts at -455 and is 974 wide, so
    // its middle is -455 + 487 = 32, and the list frame's is -431 + 463 = 32. The position is set
    // again after the pivot so that the point holds for the top left corner.
    auto back = ui::UIFactory::CreateButton(c, kBackgroundSprite, -455, 258);
    back->SetPivot(Pivot::TopLeft);
    back->transform()->SetLocalPosition(engine::Vector3(-455, 258, 0));
    back->SetDimensions(974, 535);
    auto frame = ui::UIFactory::CreateButton(c, kFrameSprite, 32, -18);
    frame->SetDimensions(904, 350);
    frame->SetDepth(1);
    engine::Handle<uikit::UILabel> title =
        ui::UIFactory::CreateLabel(c, framework::TextTable::GetTextById(cn::kWindowTitleText), 32, 243, 100, 30, 20);
    title->SetPivot(Pivot::Center);
    title->transform()->SetLocalPosition(engine::Vector3(32, 243, 0));
    title->SetDepth(2);
    title->SetFontSize(30);
    title->SetSpacingX(10);
    title->SetFontStyle(1);
    auto titleBar = ui::UIFactory::CreateButton(c, kTitleBarSprite, 32, 244);
    titleBar->SetDimensions(974, 50);
    titleBar->SetDepth(1);
    titleBar->SetSpriteType(uikit::UISpriteType::Sliced);
    auto listFrame = ui::UIFactory::CreateButton(c, kListFrameSprite, -431, 166);
    listFrame->SetPivot(Pivot::TopLeft);
    listFrame->transform()->SetLocalPosition(engine::Vector3(-431, 166, 0));
    listFrame->SetDimensions(926, 420);
    // The line template the lists clone.
    if (!Part(content->transform(), CV::kLineTemplateName)) CV::BuildLineTemplate(content->transform());
    // 6. The tab panels.
    for (int i = 0; i < 7; ++i) {
        // A panel's index is its tab number, so the order of kPanelNames, kClips and panels must
        // stay the same. Panels created here start hidden; one that was already there keeps its
        // state.
        const char* name = ChatTabBar::kPanelNames[std::size_t(i)];
        engine::GameObject* panel = Part(content->transform(), name);
        if (panel == nullptr) {
            if (i == 5) {
                panel = CV::BuildListHolders(content->transform());
                panel->SetName(name);
                // The template for contact tabs gets its tab and badge components here and then
                // stays hidden. The checks are needed because the builder may have attached them
                // already through ChatViewParts.
                engine::GameObject* templ = CV::BuildStripButton(panel, PrivateChatPanel::kTabTemplate, 0, 0, 0);
                if (!templ->GetComponent<ChatContactTab>()) templ->AddComponent<ChatContactTab>();
                if (engine::Transform* badge = templ->transform()->Find(chat_children::kTabMark))
                    if (!badge->gameObject()->GetComponent<TextLineView>())
                        badge->gameObject()->AddComponent<TextLineView>();
                templ->SetActive(false);
            } else {
                const Clip& k = kClips[i];
                panel = CV::BuildScrollArea(content->transform(), name, k.cx, k.cy, k.cw, k.ch, k.ox, k.oy, k.ow, k.oh);
            }
            panel->SetActive(false);
        }
        panels[std::size_t(i)] = panel;
    }
    // 7. The input bar.
    engine::GameObject* bar = Part(content->transform(), CV::kInputBarName);
    if (bar == nullptr) bar = CV::BuildInputBar(content->transform());
    recorder = bar->GetComponent<VoiceRecorderView>();
    if (!recorder) recorder = bar->AddComponent<VoiceRecorderView>();
    if (recorder->channelSprite && !recorder->channelSprite->gameObject()->GetComponent<ChatWindowState>())
        recorder->channelSprite->gameObject()->AddComponent<ChatWindowState>()->window = this;
    // 9. The line lists.
    listSystem = AttachLineList(panels[4].get());
    listChannel3 = AttachLineList(panels[2].get());
    listChannel2 = AttachLineList(panels[3].get());
    listChannel1 = AttachLineList(panels[1].get());
    listSpecial = AttachLineList(panels[6].get());
    listAll = AttachLineList(panels[0].get());
    // Tabs of conversations that went with an earlier window (the scene was
    // built again) count no longer.
    std::erase_if(PrivateChatPanel::ContactTabs, [](const auto& entry) { return !entry.second; });
    // Counted after the dead entries are gone, so OpenCount matches the tabs that still exist.
    ChatState::OpenCount = int32_t(PrivateChatPanel::ContactTabs.size());
    // 10. The private panel.
    privatePanel = panels[5]->GetComponent<PrivateChatPanel>();
    if (!privatePanel) privatePanel = panels[5]->AddComponent<PrivateChatPanel>();
    // 11. The mediator; its dispatch shows one queued line every 0.2 s.
    mediator = std::make_shared<ChatMediator>(this);
    lines = &mediator->lines;
    // Set before the mediator is registered, so that a line filed from then on reaches its list.
    lines->onFiled = [this](ChatLines::List list, const ChatLine& line) {
        // The array is indexed by ChatLines::List, so its order must follow that enum; a list that
        // was not attached is skipped.
        engine::Handle<ChatMessageList> views[ChatLines::ListCount] = {listAll,      listChannel1, listChannel2,
                                                                       listChannel3, listSpecial,  listSystem};
        if (views[list]) views[list]->AddLine(line);
    };
    framework::Facade::InstanceBase().RegisterMediator(mediator);
    // The builders' parts take the window's layer (the UI camera draws it).
    uikit::UITools::SetLayer(self, self->layer());
    // Closed until opened.
    engine::Handle<engine::BoxCollider> box = self->GetComponent<engine::BoxCollider>();
    // While closed the box is a single unit in size. SetOpen widens it to 2000 by 1500 on opening
    // and shrinks it again on closing.
    if (!box) box = self->AddComponent<engine::BoxCollider>();
    box->SetCenter(Vector3(0, 0, 0));
    box->SetSize(Vector3(1, 1, 1));
    content->SetActive(false);
}

ChatMessageList* ChatWindow::AttachLineList(engine::GameObject* panel) {
    if (panel == nullptr) return nullptr;
    engine::Handle<ChatMessageList> list = panel->GetComponent<ChatMessageList>();
    if (!list) list = panel->AddComponent<ChatMessageList>();
    // The container is the panel's content child, where the lines go. The template is looked up
    // from the window's content instead, because the lists share the one built there.
    if (engine::Transform* body = panel->transform()->Find(CV::kContentName)) list->container = body->gameObject();
    list->templateRoot = content->transform();
    // A drag up to read older lines stops other players' lines from
    // scrolling the list to the newest; a drag back down resumes it.
    list->BindDragFinished();
    return list.get();
}

void ChatWindow::EnsureTabBar() {
    // The tab bar component is added on first need and not in Build, so callers run this before
    // they use tabBar.
    if (tabBar || !tabBarObject) return;
    tabBar = tabBarObject->GetComponent<ChatTabBar>();
    if (!tabBar) tabBar = tabBarObject->AddComponent<ChatTabBar>();
}

void ChatWindow::SetOpen(int32_t mode, bool selectFirst) {
    Build();
    engine::Handle<engine::BoxCollider> box = gameObject()->GetComponent<engine::BoxCollider>();
    // Mode 1 opens; every other value closes.
    if (mode == 1) {
        auto own = framework::DataManager::Instance().LocalPlayer;
        // The refusal comes before any state changes, so the window stays as it was. A missing
        // local player is refused with the same notice.
        if (!own || own->Level < cn::kOpenLevel) {
            framework::services::ShowNotice(framework::TextTable::GetText(cn::kTextOpenLevelTooLow));
            return;
        }
        if (box) box->SetSize(Vector3(2000, 1500, 0));
        content->SetActive(true);
        // Read again at each opening, so a changed UI scale takes effect the next time the window
        // opens.
        const float scale = framework::CurrentUiScale();
        content->transform()->SetLocalScale(Vector3(scale, scale, scale));
        ChatState::ChatWindowOpen = true;
        ui::GameGlobals::AddCoveringWindow(cn::kOpenPanelEntry);
        // The depth is taken at opening time and ApplyLift adds it to the window's panels. The
        // closing branch sets it back to 0 and calls ApplyLift again, which restores their own
        // depths.
        liftDepth = ui::WindowManager::NextDepth();
        ApplyLift();
        // The note's value is 2 when the window opens and 1 when it closes.
        Send(ui::kHudExpandedNote.Name(), engine::Value(int32_t{2}));
        if (selectFirst) {
            EnsureTabBar();
            tabBar->Select(1);
        }
        return;
    }
    if (recorder) recorder->SetFacePanel(false);
    ChatState::ChatWindowOpen = false;
    ui::GameGlobals::RemoveCoveringWindow(cn::kOpenPanelEntry);
    if (box) box->SetSize(Vector3(1, 1, 1));
    content->SetActive(false);
    stripObject->SetActive(true);
    liftDepth = 0;
    ApplyLift();
    // Lines that arrived while the strip was hidden were not drawn on it, so the newest one is
    // shown now. Private lines are left out, as they are in DispatchQueuedLine.
    if (strip && lastLine && lastLine->channel != cn::kPrivateChannel) strip->ShowLine(lastLine);
    Send(ui::kHudExpandedNote.Name(), engine::Value(int32_t{1}));
}

void ChatWindow::OpenAtTab(int32_t tab) {
    // Below the opening level the window stays shut, but the tab is chosen
    // all the same: the next opening shows it.
    SetOpen(1, false);
    EnsureTabBar();
    tabBar->Select(tab);
    // Choosing a tab can bring in panels that were not there when SetOpen applied the lift; this
    // raises them at once instead of at the next LateUpdate.
    ApplyLift();
    engine::Debug::Log("chat window: open at tab " + std::to_string(tab));
}

void ChatWindow::LateUpdate() {
    // Repeated while the window is open, so that panels added later, for instance with new tabs,
    // are lifted too.
    if (liftDepth != 0) ApplyLift();
}

void ChatWindow::ApplyLift() {
    // Hidden panels are included, so a tab that is shown later already has the right depth.
    for (const engine::Handle<uikit::UIRenderPanel>& panel :
         gameObject()->GetComponentsInChildren<uikit::UIRenderPanel>(true)) {
        // emplace keeps the depth stored when a panel was first seen, so repeated calls do not add
        // up: a panel of depth 3 with a lift of 100 stays at 103, and a lift of 0 brings back 3.
        const auto [entry, added] = panelDepths.emplace(panel->GetInstanceID(), panel->GetDepth());
        panel->SetDepth(entry->second + liftDepth);
    }
}

void ChatWindow::OpenPrivateChat(const ChatEntry& entry) {
    SetOpen(1, false);
    EnsureTabBar();
    // The tab is chosen before the conversation is opened. As in OpenAtTab, both happen even when
    // the level keeps the window shut.
    tabBar->Select(5);
    if (privatePanel) privatePanel->OpenConversation(entry);
    ApplyLift();
}

void ChatWindow::QueueChannelLine(const ChatLine& line) {
    Build();
    if (line) lines->Queue(line);
}

void ChatWindow::DispatchQueuedLine() {
    Build();
    // DispatchOne files the line through onFiled, so it is already in its list when the counts and
    // badges below are refreshed. With nothing to dispatch, the method ends here.
    if (!lines->DispatchOne()) return;
    const ChatLine& line = lines->LastLine();
    // Channel 2 goes to the second counter and channel 3 to the first, the same crossing as the
    // panel order in Build.
    if (line->channel == 2) ChannelCountSecond() += 1;
    if (line->channel == 3) ChannelCountFirst() += 1;
    // Kept so that SetOpen can put it on the strip when the window closes.
    lastLine = line;
    if (strip && stripObject) {
        if (stripObject->activeSelf() && line->channel != cn::kPrivateChannel) strip->ShowLine(line);
        if (tabBar) tabBar->RefreshCounts();
        if (ChatStripView::Instance) ChatStripView::Instance->RefreshUnread();
    }
}

void ChatWindow::ShowBroadcastLine(const ChatLine& line) {
    if (banner) banner->Enqueue(line);
}

void ChatWindow::ShowSystemText(const BodyTable& text) {
    Build();
    // Queued through the lines' own reading of the dictionary.
    lines->QueueSystemText(text);
}

void ChatWindow::AddPrivateLine(const ChatLine& line) {
    Build();
    if (!privatePanel || !line) return;
    // A single new line passes true; AddPrivateLines passes false for each line of a batch.
    privatePanel->AddLine(line, true);
    CountUnread(line);
    FileOwnVoice(line);
    if (ChatStripView::Instance) ChatStripView::Instance->RefreshUnread();
}

void ChatWindow::AddPrivateLines(const ChatLineList& list) {
    Build();
    if (!privatePanel) return;
    for (const ChatLine& line : list) {
        if (!line) continue;
        privatePanel->AddLine(line, false);
        CountUnread(line);
        FileOwnVoice(line);
    }
}

void ChatWindow::CountUnread(const ChatLine& line) {
    auto own = framework::DataManager::Instance().LocalPlayer;
    const int64_t sender = line->senderId;
    // Own lines come back from the server too and must not count as unread.
    if (own && own->EntityId == sender) return;
    // Nothing is counted when the sender's conversation is on screen, which takes all three
    // conditions. With the window open on tab 5 and player 9 chosen, a line from player 7 still
    // counts.
    if (ChatState::ChatWindowOpen && ChatState::CurrentTab == 5 && ChatState::PrivateTargetId == sender) return;
    ChatState::UnreadCounts[sender] += 1;
    RefreshPrivateBadges();
}

void ChatWindow::FileOwnVoice(const ChatLine& line) {
    auto own = framework::DataManager::Instance().LocalPlayer;
    // A sent clip has no id until its own line comes back with one. The oldest waiting clip is
    // taken as the match, so this relies on lines returning in the order they were sent.
    if (line->voiceId == 0 || !own || own->EntityId != line->senderId || ChatState::SentVoiceClips.empty()) return;
    const int64_t id = line->voiceId;
    ChatState::VoiceCacheOrder.push_back(id);
    std::shared_ptr<VoiceClipRecord> clip = ChatState::SentVoiceClips.front();
    clip->id = id;
    ChatState::VoiceCache[id] = clip;
    ChatState::SentVoiceClips.erase(ChatState::SentVoiceClips.begin());
    // Two or more clips still waiting are dropped: with three waiting, the first gets its id and
    // the other two are cleared.
    if (ChatState::SentVoiceClips.size() >= 2) ChatState::SentVoiceClips.clear();
    // One clip is added per call, so removing the oldest one keeps the cache at its limit.
    // VoiceCacheOrder lists the ids oldest first and must change together with VoiceCache.
    if (ChatState::VoiceCache.size() > cn::kVoiceCacheLimit && !ChatState::VoiceCacheOrder.empty()) {
        ChatState::VoiceCache.erase(ChatState::VoiceCacheOrder.front());
        ChatState::VoiceCacheOrder.erase(ChatState::VoiceCacheOrder.begin());
    }
}

void ChatWindow::PlayVoice(const std::shared_ptr<VoiceClipRecord>& record) {
    if (!record || record->data.empty()) return;
    const std::string id = std::to_string(record->id);
    // ChatLinkView::PlayVoiceLink lists ids here when a voice is stopped. An entry is used up by
    // one call, so the clip after that plays normally.
    auto skip = std::find(ChatState::SkipVoiceIds.begin(), ChatState::SkipVoiceIds.end(), id);
    if (skip != ChatState::SkipVoiceIds.end()) {
        ChatState::SkipVoiceIds.erase(skip);
        return;
    }
    std::shared_ptr<engine::AudioClip> decoded =
        VoiceClipConverter::DecodeClip(record->data, ChatState::VoiceSampleRateMode, 1.0f);
    if (!decoded) return;
    // The playable clip takes its length, channels and frequency from the decoded one; its samples
    // are then written from offset 0.
    engine::Handle<engine::AudioClip> clip =
        engine::AudioClip::Create("voice_" + id, decoded->samples(), decoded->channels(), decoded->frequency());
    if (!clip) return;
    clip->SetData(decoded->data(), 0);
    framework::SoundFacade::PlayVoice(clip, record->seconds);
}

void ChatWindow::OnPrivateTargetChanged() {
    // -1 means that no conversation is chosen. The count is cleared only while the window is open,
    // since a choice made behind a closed window does not show the lines.
    if (ChatState::ChatWindowOpen && ChatState::PrivateTargetId != -1)
        ChatState::UnreadCounts[ChatState::PrivateTargetId] = 0;
    RefreshPrivateBadges();
}

void ChatWindow::RefreshPrivateBadges() {
    int32_t total = 0;
    for (const auto& [id, n] : ChatState::UnreadCounts) total += n;
    if (total >= 1) {
        for (auto& [key, object] : PrivateChatPanel::ContactTabs) {
            ChatContactTab* tab = object ? object->GetComponent<ChatContactTab>().get() : nullptr;
            if (tab == nullptr) continue;
            // The tab's key is the player's id as text; a key that is not a number is passed over.
            const std::optional<int64_t> id = ChatLink::Number(key, INT64_MIN, INT64_MAX);
            if (!id) continue;
            const int64_t player = *id;
            auto it = ChatState::UnreadCounts.find(player);
            // The chosen conversation never carries a mark. With counts of 3 for player 7 and 1
            // for player 9, and 9 chosen, tab 7 shows 3 and tab 9 shows nothing.
            if (it != ChatState::UnreadCounts.end() && player != ChatState::PrivateTargetId) {
                tab->SetMark(it->second > 0);
                if (tab->mark) {
                    engine::Handle<TextLineView> view = tab->mark->GetComponent<TextLineView>();
                    if (!view) view = tab->mark->AddComponent<TextLineView>();
                    view->SetCount(it->second);
                }
            } else {
                tab->SetMark(false);
            }
        }
    }
    EnsureTabBar();
    // EnsureTabBar may have added the component just now, so the badge is refreshed only once the
    // tab bar has started.
    if (tabBar && tabBar->started) tabBar->RefreshPrivateBadge();
}

void ChatWindow::ResetLines() {
    Build();
    lines->ResetLines();
    if (listAll) listAll->Clear();
    if (strip) strip->ClearLine();
    // Without this, closing the window would put the old line back on the strip.
    lastLine.reset();
}

void ChatWindow::MoveMainBar(int32_t mode) {
    engine::GameObject* bar = ui::HudScreenAnchors::MainBar.get();
    // The bar is registered by Build, so before that, or once it is gone, there is nothing to
    // move.
    if (bar == nullptr) return;
    // The bar stands where it was built while the HUD is in (kMainBarShownY
    // above the screen's bottom edge) and kMainBarHiddenY below that edge, out
    // of view, while the HUD is out, so that nothing of it shows under a talk
    // or a full-screen panel. The heights are taken from the built place, not
    // from where the bar happens to stand, so that a move begun during
    // another ends in the same place.
    const bool shown = mode == 1;
    // As an example, a bar built at y = -300 with a shown height of 40 and a hidden height of -100
    // goes to -300 + (-100 - 40) = -440 when hidden, and back to -300 when shown.
    const engine::Vector3 target(kMainBarX, mainBarShownY + (shown ? 0.f : kMainBarHiddenY - kMainBarShownY), 0);
    tween::TweenEngine::StartMove(
        engine::Handle<engine::GameObject>(bar),
        tween::TweenEngine::BuildArgs({"position", target, "duration",
                                       shown ? ui::GameGlobals::SlideInTime : ui::GameGlobals::SlideOutTime, "local",
                                       true, "easing", tween::EasingKind::QuadOut}));
}

}  // namespace features
