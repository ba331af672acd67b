/*
 * Drives five pieces of the chat screen: the strip with the latest line, the queue of broadcast
 * lines shown one after another, the private conversations with their tabs, the window's tab bar
 * and the channel menu. They meet through shared state (ChatState, ChatWindowState and the key
 * counts) and through facade notifications, so a tap on the strip only sends a note carrying the
 * tab to open. Lines with face codes go through two steps in a fixed order: PlaceFaces measures
 * the text before each code and puts an icon there, then LayoutText shows the text with the codes
 * taken out. Private lines are sorted by partner id, and partners beyond the open limit wait until
 * a conversation is closed.
 */
#include "features/chat/ChatPanels.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/chat/BroadcastWindow.h"
#include "features/chat/ChatInputBar.h"
#include "features/chat/ChatLink.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatViews.h"
#include "features/chat/ChatWindow.h"
#include "features/module65/Module65Data.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1016.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace cn = chat_names;
using namespace chat_lines;
using engine::Vector3;
using Pivot = uikit::UIElementPivot;

// Returns the shared counter itself, not a copy, so that the tab bar clears it by assigning 0.
// This one belongs to tab 2, ChannelCountSecond to tab 3.
int32_t& ChannelCountFirst() { return ui::ChatViewUtil::KeyCounts[ui::ChatViewUtil::kCountKeyA]; }
int32_t& ChannelCountSecond() { return ui::ChatViewUtil::KeyCounts[ui::ChatViewUtil::kCountKeyB]; }

namespace {
// Sums the unread private lines over the partners. Partners whose count was set to 0 stay in the
// table and add nothing.
int32_t UnreadTotal() {
    int32_t total = 0;
    for (const auto& [id, n] : ChatState::UnreadCounts) total += n;
    return total;
}
void Send(const char* name, engine::Value body = engine::Value()) {
    framework::Facade::InstanceBase().SendNotification(name, body);
}
void Notice(const char* key) { framework::services::ShowNotice(framework::TextTable::GetText(key)); }
// Takes a null parent and a missing child alike and answers null for both, so callers can chain
// lookups and test only the result.
engine::GameObject* ChildObject(engine::Transform* t, const char* name) {
    if (t == nullptr) return nullptr;
    engine::Transform* c = t->Find(name);
    return c != nullptr ? c->gameObject() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- strip

void ChatStripView::Awake() {
    Instance = this;
    engine::Transform* parent = transform()->parent();
    if (engine::GameObject* h = ChildObject(parent, kHolder)) holder = h;
    if (holder) {
        if (engine::Transform* c = holder->transform()->Find(kContent)) {
            content = c;
        } else {
            // Without a ready content object the line template is built here. Its parent is
            // switched off because the template is only there to be cloned by way of Template(),
            // never to be seen itself.
            engine::Handle<engine::GameObject> built = ui::UIFactory::AddChildAt(holder.get(), 0, 0, 0);
            built->SetName(kContent);
            ui::ChatViewUtil::BuildLineTemplate(built->transform());
            built->SetActive(false);
            content = built->transform();
        }
    }
    if (engine::GameObject* c = ChildObject(transform(), kContainer)) container = c;
    if (container) {
        if (engine::Transform* b = container->transform()->Find(kBackground))
            background = b->gameObject()->GetComponent<uikit::UIElement>();
        if (engine::Transform* i = container->transform()->Find(kIcon))
            chatIcon = i->gameObject()->GetComponent<uikit::UIAtlasSprite>();
        container->transform()->SetLocalPosition(Vector3(-173, -93, 0));
    }
    uikit::UIEventRelay::Get(gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &ChatStripView::OnStripTap);
    // This handler is added with +=, so a second run would make one tap send the open note twice.
    // The flag lets it be added once only; the strip's own handler above is assigned and needs no
    // such guard.
    if (chatIcon && !iconSetUp_) {
        iconSetUp_ = true;
        uikit::UIEventRelay::Get(chatIcon->gameObject())->onClick +=
            uikit::UIObjectEventHandler::Callback(this, &ChatStripView::OnStripTap);
    }
}

void ChatStripView::OnDestroy() {
    // Another strip may have put itself into Instance by now; its entry must survive the end of
    // this one.
    if (Instance == this) Instance = nullptr;
}

// Picks the tab by priority: unread private lines (5) come before tab 2's count, then tab 3's,
// then the special tab 6, and last the channel menu's choice. With 0 private lines and a count of
// 4 on both tabs 2 and 3 the answer is 2. A CurrentIndex outside 0 to 3, such as the -1 a tab
// click leaves, gives tab 0.
int32_t ChatStripView::TabToOpen() {
    if (UnreadTotal() >= 1) return 5;
    if (ChannelCountFirst() >= 1) return 2;
    if (ChannelCountSecond() >= 1) return 3;
    if (scene::SceneState::SeventyBandFlag) return 6;
    const int32_t i = ChatWindowState::CurrentIndex;
    return i >= 0 && i < 4 ? ChatWindowState::TabChannels[std::size_t(i)] : 0;
}

void ChatStripView::OnStripTap(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    Send(cn::kOpenChat, engine::Value(TabToOpen()));
}

// Sends the same note as the tab bar's close button, told apart by the body: 1 here, 0 there.
void ChatStripView::OnActionTap() {
    framework::SoundFacade::PlayClick();
    Send(cn::kStripAction, engine::Value(int32_t{1}));
}

// Reads the counters afresh, so it has to be called after they change; nothing here watches them.
void ChatStripView::RefreshUnread() {
    const int32_t total = UnreadTotal() + ChannelCountFirst() + ChannelCountSecond();
    SetRedDot(total > 0);
    if (chatIcon) chatIcon->SetSpriteName(total >= 1 ? kUnreadSprite : kIdleSprite);
}

// Safe to repeat with the same value: the dot is made only when there is none and removed only
// when there is one. Emptying the handle after the removal is what lets a later call make a new
// dot.
void ChatStripView::SetRedDot(bool show) {
    if (show && !redDot && chatIcon) {
        redDot = ui::UIFactory::CreateButton(chatIcon->gameObject(), kRedDot, 15, 10);
        redDot->gameObject()->SetName(kRedDotObject);
        redDot->SetDepth(3);
        redDot->SetDimensions(15, 15);
    } else if (!show && redDot) {
        engine::Object::DestroyImmediate(redDot->gameObject());
        redDot = {};
    }
}

// Looked up on first use and then kept. The result is null when there is no content or it holds no
// template, and callers have to reckon with that.
engine::Transform* ChatStripView::Template() {
    if (!lineTemplate && content)
        if (engine::Transform* t = content->Find(ui::ChatViewUtil::kLineTemplateName)) lineTemplate = t;
    return lineTemplate ? lineTemplate.get() : nullptr;
}

// Replaces the shown line completely: the old holder goes with its icons and labels, and a new one
// is filled. The faces must be placed before the text is laid out, because PlaceFaces also
// rewrites the text member from the formatted line to the one without codes.
void ChatStripView::ShowLine(const ChatLine& line) {
    if (!line || !container) return;
    // Removed at once and not later, so that the old line and the new one do not stand in the
    // container together.
    if (lineHolder) engine::Object::DestroyImmediate(lineHolder.get());
    // Back to the place for a one-line text; LayoutText lowers the icon again when the text turns
    // out taller.
    if (chatIcon) chatIcon->transform()->SetLocalPosition(Vector3(-26, -5, 0));
    const std::string formatted = ui::ChatViewUtil::FormatChatLine(*line, cn::kStyleKey);
    text = formatted;
    lineHolder = engine::GameObject::Create(std::to_string(line->sendTime));
    lineHolder->SetLayer(container->layer());
    lineHolder->transform()->SetParent(container->transform(), false);
    lineHolder->transform()->SetLocalScale(Vector3(1, 1, 1));
    lineHolder->transform()->SetLocalPosition(Vector3(0, 0, -1));
    PlaceFaces(formatted);
    LayoutText(text, line->channel);
    // Read after LayoutText, which has just sized the background. A height of 40 gives 40 - 133 =
    // -93, the resting place set in Awake; a height of 67 gives -66, so a taller line lifts the
    // container.
    const float h = background ? float(background->GetHeight()) : 40;
    container->transform()->SetLocalPosition(Vector3(-173, h - 133, 0));
}

// Works on a copy in which each code is swapped for a gap of six blanks as soon as its icon is
// placed. The next prefix therefore already contains the earlier gaps and measures as wide as the
// final text. "ab#n007cd" measures "ab" and leaves "ab", six blanks and "cd".
void ChatStripView::PlaceFaces(const std::string& formatted) {
    if (formatted.empty()) return;
    std::string t = formatted;
    for (const std::string& code : FaceCodes(formatted)) {
        PlaceFace(t.substr(0, t.find(code)), code);
        t = ReplaceFirst(t, code, cn::kFacePlaceholder);
    }
    text = RemoveAll(t, cn::kLineStrip);
}

// Finds the end of the prefix by letting a hidden label lay it out, and puts the icon there. The
// label's font size, width and horizontal spacing match those of LayoutText; if one side changes
// alone, icons drift away from their gaps.
void ChatStripView::PlaceFace(const std::string& prefix, const std::string& code) {
    // Made once for a line, when its first face comes, and placed under that line's holder. It
    // goes with the holder, so this test has to find it empty again for the next line.
    if (!measureLabel) {
        measureLabel = CloneLabel(Template(), lineHolder.get());
        if (!measureLabel) return;
        measureLabel->gameObject()->SetActive(false);
        measureLabel->SetFontSize(18);
        measureLabel->transform()->SetLocalPosition(Vector3(10, 0, 0));
        measureLabel->SetDimensions(lineWidth, 80);
        measureLabel->SetSpacingX(1);
        measureLabel->SetSpacingY(3);
    }
    measureLabel->SetText(prefix);
    const std::optional<int32_t> number = NumberFaceValue(code);
    engine::Handle<uikit::UIAtlasSprite> icon = CreateFaceIcon(lineHolder.get(), code, 25);
    const engine::Vector2 size = measureLabel->GetPrintedSize();
    // For a prefix narrower than 310 the printed size gives the place directly: a size of 100 by
    // 18 puts the icon at x 100, y 31 - 18 = 13. A wider one takes its x from MeasureText on the
    // prefix instead.
    if (size.x < 310) {
        icon->transform()->SetLocalPosition(Vector3(size.x, 31 - size.y, 0));
    } else {
        const float m = measureLabel->MeasureText(engine::Utf8ToUtf16(prefix)).x;
        icon->transform()->SetLocalPosition(Vector3(m - 3, 29 - size.y, 0));
    }
    // A number face shows a badge in place of its icon. The icon is still created and placed first
    // because the badge is set relative to it: an icon at (100, 13) gives a badge at (113, 5).
    if (number) {
        engine::Handle<ui::RatingView> view = CreateNumberFace(lineHolder.get(), *number, 36, 40);
        const Vector3 at = icon->transform()->localPosition();
        view->transform()->SetLocalPosition(Vector3(at.x + 13, at.y - 8, 0));
        icon->gameObject()->SetActive(false);
    }
}

void ChatStripView::LayoutText(std::string shown, int32_t channel) {
    shown = RemoveAll(shown, "\r\n");
    // Turns the line feeds that are left into blanks, one on each pass, until none is found. The
    // text then breaks only where the label wraps it.
    for (std::size_t at; (at = shown.find('\n')) != std::string::npos;) shown.replace(at, 1, " ");
    uikit::UILabel* l = CloneLabel(Template(), lineHolder.get());
    if (l == nullptr) return;
    lineLabel = l;
    l->SetPivot(Pivot::Left);
    l->SetAlignment(1);
    l->SetFontSize(18);
    l->transform()->SetLocalPosition(Vector3(0, -8, 0));
    l->SetDimensions(lineWidth, 80);
    l->SetMaxLineCount(3);
    l->SetSpacingX(1);
    l->SetSpacingY(4);
    l->SetText(shown);
    l->SetEffectStyle(1);
    ui::ChatViewUtil::StyleChannelLabel(l, channel, cn::kStyleKey, "");
    // Measured after text, font, spacing and channel style are set, since the steps below all
    // depend on the final printed height. A height of 18 makes the background 41 high.
    const float h = l->GetPrintedSize().y;
    if (background) background->SetDimensions(360, Round(h) + 23);
    engine::Handle<engine::BoxCollider> box = gameObject()->GetComponent<engine::BoxCollider>();
    // The tap area takes its height from the background, so it must follow the resize above.
    if (box && background) box->SetSize(Vector3(380, float(background->GetHeight()), 0));
    // The two height steps build on each other: a text over 50 high passes both, and the second
    // overwrites what the first has set. A height of 42 lowers the label to -18, one of 65 to -28.
    if (h > 30) {
        if (chatIcon) chatIcon->transform()->SetLocalPosition(Vector3(-26, -10, 0));
        if (box) box->SetCenter(Vector3(-33, -80, 0));
        l->transform()->SetLocalPosition(Vector3(0, -18, 0));
    }
    if (h > 50) {
        if (chatIcon) chatIcon->transform()->SetLocalPosition(Vector3(-26, -18, 0));
        if (box) box->SetCenter(Vector3(-33, -70, 0));
        l->transform()->SetLocalPosition(Vector3(0, -28, 0));
    }
}

// Takes away the line with its faces and empties the handle, so that the next ShowLine starts
// without an old holder.
void ChatStripView::ClearLine() {
    if (lineHolder) engine::Object::DestroyImmediate(lineHolder.get());
    lineHolder = {};
}

// ---------------------------------------------------------------- banner

void BroadcastBanner::Awake() {
    // The broadcast window's name: the banner is the window's line on the main screen.
    gameObject()->SetName(BroadcastWindow::kObjectName);
    // Everything visible hangs under this one child. Showing and hiding the banner switches the
    // child, while the banner's own object stays active, as Enqueue requires.
    root = ui::UIFactory::AddChildAt(gameObject(), 0, 0, -1);
    root->SetName(kRootName);
    label = ui::UIFactory::CreateLabel(root.get(), "", 0, 0, 100, 30, 20);
    label->SetPivot(Pivot::Left);
    label->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
    label->SetAlignment(1);
    label->SetFontSize(18);
    label->transform()->SetLocalPosition(Vector3(-109, -3, 0));
    label->SetDimensions(290, 58);
    label->SetMaxLineCount(3);
    label->SetSpacingX(1);
    label->SetSpacingY(8);
    label->SetEffectStyle(1);
    label->SetDepth(2);
    label->gameObject()->SetName(kLabelName);
    backgroundSprite = ui::UIFactory::CreateButton(root.get(), ui::ChatViewUtil::kPanelSprite, 0, 0);
    backgroundSprite->SetDimensions(360, 40);
    icon = ui::UIFactory::CreateButton(root.get(), kIconSprite, -178, 0);
    effect = ui::UIFactory::CreateScaledChild(
        root.get(), framework::AssetPaths::BundlePath(names::kChatBannerEffectName, names::kChatBannerEffectFolder), 0,
        0, 0);
    // Scaled to nothing until ShowNext knows the height of the background it has to fit.
    effect->transform()->SetLocalScale(Vector3(0, 0, 0));
    root->SetActive(false);
}

// A line that comes while the banner is not active in the scene is dropped, not kept for later.
// The first line of an idle banner is shown at once; those that come meanwhile wait in the queue
// until Update takes them in order of arrival.
void BroadcastBanner::Enqueue(const ChatLine& line) {
    if (!line || !gameObject()->activeInHierarchy()) return;
    queue.push_back(line);
    if (!running) {
        running = true;
        root->SetActive(true);
        ShowNext();
    }
}

void BroadcastBanner::ShowNext() {
    if (queue.empty()) return;
    ChatLine line = queue.front();
    queue.pop_front();
    // Each line gets its full time, whatever the one before it has used.
    shownFor = 0;
    if (lineHolder) engine::Object::DestroyImmediate(lineHolder.get());
    // The holder hangs under the label, so the face icons move along when the label is shifted.
    // The offset of 26 suits a text of one line; LayoutText changes it for taller ones.
    lineHolder = ui::UIFactory::AddChildAt(label->gameObject(), 0, 26, 0);
    const std::string formatted = ui::ChatViewUtil::FormatChatLine(*line, cn::kStyleKey);
    text = formatted;
    PlaceFaces(formatted);
    LayoutText(text, line->channel);
    root->SetName(std::to_string(line->sendTime));
    const float s = ChatStripView::Instance && ChatStripView::Instance->background
                        ? ChatStripView::Instance->background->GetHeight()
                        : 40;
    // Placed after LayoutText because the banner's own height goes in, together with the strip's
    // at this moment. With 40 for both, y is 40 + 20 - 105 = -45; a taller strip pushes the banner
    // up.
    root->transform()->SetLocalPosition(Vector3(-20, s + float(backgroundSprite->GetHeight() / 2) - 105, 0));
    // The effect follows the background's height: at 45 the vertical scale is 45 / 90 + 0.1 = 0.6.
    if (effect) effect->transform()->SetLocalScale(Vector3(1, float(backgroundSprite->GetHeight()) / 90 + 0.1f, 0));
    if (!lastWasNumberFace) label->transform()->SetLocalPosition(Vector3(-135, -3, 0));
}

void BroadcastBanner::PlaceFaces(const std::string& formatted) {
    if (formatted.empty()) return;
    std::string t = formatted;
    for (const std::string& code : FaceCodes(formatted)) {
        PlaceFace(t.substr(0, t.find(code)), code);
        // A number face shows its badge beside the text instead of a place in it.
        lastWasNumberFace = NumberFaceValue(code).has_value();
        // Unlike in the strip, a number code leaves no gap: "ab#n007cd" becomes "abcd", while
        // another face's code in that spot leaves six blanks between "ab" and "cd".
        t = ReplaceFirst(t, code, lastWasNumberFace ? "" : cn::kFacePlaceholder);
    }
    text = RemoveAll(t, cn::kLineStrip);
}

// Leaves the prefix standing in the visible label, so LayoutText has to run afterwards to put the
// whole text back.
void BroadcastBanner::PlaceFace(const std::string& prefix, const std::string& code) {
    // The banner's label itself measures.
    label->SetText(prefix);
    const std::optional<int32_t> number = NumberFaceValue(code);
    engine::Handle<uikit::UIAtlasSprite> face = CreateFaceIcon(lineHolder.get(), code, 25);
    const engine::Vector2 size = label->GetPrintedSize();
    face->transform()->SetLocalPosition(Vector3(size.x, size.y, 0));
    // The same two cases as in the strip, with the limit and offsets fitted to this label, which
    // is 290 wide.
    if (size.x < 270) {
        face->transform()->SetLocalPosition(Vector3(size.x + 2, 31 - size.y, 0));
    } else {
        const float m = label->MeasureText(engine::Utf8ToUtf16(prefix)).x;
        face->transform()->SetLocalPosition(Vector3(m - 6, 29 - size.y, 0));
    }
    if (number) {
        // One number face at a time: it stays under the root until the next one.
        if (numberFace) engine::Object::DestroyImmediate(numberFace->gameObject());
        numberFace = CreateNumberFace(root.get(), *number, 36, 40);
        numberFace->transform()->SetLocalPosition(Vector3(-131, 3, 0));
        face->gameObject()->SetActive(false);
    }
}

// Sets the final text first, then sizes the background from its printed height: 18 gives 41. The
// face holder's offset goes by the same height, and a text over 50 high passes both steps and ends
// at 27.
void BroadcastBanner::LayoutText(const std::string& shown, int32_t kind) {
    label->SetText(shown);
    ui::ChatViewUtil::StyleChannelLabel(label.get(), kind, cn::kStyleKey, "");
    const float h = label->GetPrintedSize().y;
    backgroundSprite->SetDimensions(360, Round(h) + 23);
    // A label of two or three lines lifts its face icons with it.
    if (h > 20) {
        label->transform()->SetLocalPosition(Vector3(-109, -3, 0));
        lineHolder->transform()->SetLocalPosition(Vector3(0, 13, 0));
    }
    if (h > 50) {
        label->transform()->SetLocalPosition(Vector3(-109, -3, 0));
        lineHolder->transform()->SetLocalPosition(Vector3(0, 27, 0));
    }
}

// Counts the time of the current line and, when it is up, either shows the next one or hides the
// banner. Clearing running is what lets the next Enqueue start the banner again.
void BroadcastBanner::Update() {
    if (!running) return;
    shownFor += engine::Time::deltaTime();
    if (shownFor < kShowSeconds) return;
    if (queue.empty()) {
        running = false;
        root->SetActive(false);
        return;
    }
    ShowNext();
}

// ---------------------------------------------------------------- private panel

ChatContactTab* PrivateChatPanel::TabOf(const std::string& key) {
    // Null both for a key without a tab and for a tab that is gone or lacks the component.
    for (auto& [id, tab] : ContactTabs)
        if (id == key && tab) return tab->GetComponent<ChatContactTab>().get();
    return nullptr;
}

engine::GameObject* PrivateChatPanel::Conversation(const std::string& key) const {
    for (const auto& [id, go] : conversations)
        if (id == key) return go.get();
    return nullptr;
}

// Called from OnEnable and from AddLine, since a line can come in before the panel has been
// enabled. Later calls return at once.
void PrivateChatPanel::Init() {
    if (initialised) return;
    if (engine::GameObject* t = ChildObject(transform(), kTitle)) title = t;
    if (engine::GameObject* t = ChildObject(transform(), kTabTemplate)) tabTemplate = t;
    if (engine::GameObject* p = ChildObject(transform(), kPendingLabel))
        pendingLabel = p->GetComponent<uikit::UILabel>();
    initialised = true;
}

void PrivateChatPanel::OnEnable() {
    Init();
    // Has an effect only if the remembered conversation does not exist; CreateConversation returns
    // at once for one that does.
    if (current) CreateConversation(*current);
}

// An open conversation is selected even when the limit is reached; only a new one is refused, with
// a notice.
void PrivateChatPanel::OpenConversation(const ChatEntry& entry) {
    if (!Conversation(entry.idText)) {
        if (ChatState::OpenCount >= ChatState::OpenLimit) {
            Notice(cn::kTextConversationLimit);
            return;
        }
        CreateConversation(entry);
    }
    Select(entry.idText);
}

// Builds the list and its tab for one partner, keyed by the id text; a second call with the same
// key does nothing. It does not select the conversation in the panel's sense: callers go on to
// Select, which sets the target and hides the others.
void PrivateChatPanel::CreateConversation(const ChatEntry& entry) {
    if (Conversation(entry.idText)) return;
    current = entry;
    engine::Transform* holder = transform()->Find(ui::ChatViewUtil::kListHolderA);
    engine::GameObject* conversation = ui::ChatViewUtil::BuildListBar(holder ? holder : transform(), "");
    engine::Handle<ChatListView> list = conversation->GetComponent<ChatListView>();
    if (!list) {
        list = conversation->AddComponent<ChatListView>();
        list->root = conversation;
        if (engine::Transform* body = conversation->transform()->Find(ui::ChatViewUtil::kListName))
            list->content = body->gameObject();
    }
    if (list) {
        list->entry = entry;
        list->RefreshTitle();
    }
    if (engine::Transform* close = conversation->transform()->Find(kClose)) {
        closeButton = close;
        // The button's object carries the partner's key as its name, and OnCloseTap reads it back
        // from there. The rename comes after the lookup by kClose, which would not find the button
        // any more.
        close->gameObject()->SetName(entry.idText);
        uikit::UIEventRelay::Get(close->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &PrivateChatPanel::OnCloseTap);
    }
    conversations.emplace_back(entry.idText, engine::Handle<engine::GameObject>(conversation));
    AddTab(entry);
}

void PrivateChatPanel::AddTab(const ChatEntry& entry) {
    // The new tab is marked as the selected one, so the others lose the mark first.
    for (auto& [id, tab] : ContactTabs)
        if (ChatContactTab* t = tab ? tab->GetComponent<ChatContactTab>().get() : nullptr) t->SetSelected(false);
    if (!tabTemplate)
        if (engine::GameObject* t = ChildObject(transform(), kTabTemplate)) tabTemplate = t;
    if (!tabTemplate) return;
    engine::Handle<engine::GameObject> clone = engine::Object::Instantiate(tabTemplate, transform(), false);
    if (!clone) return;
    clone->SetActive(true);
    clone->SetName(entry.idText);
    // Uses the number of open tabs before this one is counted: the first stands at y 155, the
    // second at 95, the third at 35. The count may therefore grow only after this line.
    clone->transform()->SetLocalPosition(Vector3(-523, float(155 - 60 * ChatState::OpenCount), -1));
    engine::Handle<ChatContactTab> tab = clone->GetComponent<ChatContactTab>();
    if (!tab) return;
    tab->SetSelected(true);
    tab->SetPartnerName(entry.name);
    ContactTabs.emplace_back(entry.idText, clone);
    ChatState::OpenCount += 1;
    uikit::UIEventRelay::Get(clone.get())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &PrivateChatPanel::OnTabTap);
}

// Brings a line to its partner's conversation. If there is none, one is opened while the limit
// allows it; otherwise the line waits in the queue. With show false, an existing list does not
// receive the line.
void PrivateChatPanel::AddLine(const ChatLine& line, bool show) {
    if (!line) return;
    Init();
    auto own = framework::DataManager::Instance().LocalPlayer;
    // The partner is whoever is not the own character. With own id 7, a line from 7 to 42 and one
    // from 42 to 7 both get the key "42". Without a local player the sender counts as the partner.
    const int64_t other = own && line->senderId == own->EntityId ? line->receiverId : line->senderId;
    const std::string key = std::to_string(other);
    if (engine::GameObject* conversation = Conversation(key)) {
        engine::Handle<ChatListView> list = conversation->GetComponent<ChatListView>();
        if (list && show) list->AddLine(line);
        return;
    }
    if (ChatState::OpenCount < ChatState::OpenLimit) {
        ChatEntry entry;
        entry.idText = key;
        entry.name = line->senderName;
        CreateConversation(entry);
        // Stops the call to itself below from going round forever if no conversation came into
        // being.
        if (!Conversation(key)) return;
        // A new conversation comes to the front only when no partner is chosen (-1). Otherwise the
        // chosen one is selected again, so an incoming line does not take the player out of a
        // running conversation.
        Select(ChatState::PrivateTargetId == -1 ? key : std::to_string(ChatState::PrivateTargetId));
        AddLine(line, show);
        return;
    }
    // The queue has one entry for each partner, holding that partner's lines in order.
    // pendingCount counts partners, not lines: three lines from one waiting partner raise it by 1.
    auto it = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.first == key; });
    if (it == pending.end()) {
        pending.emplace_back(key, std::vector<ChatLine>{line});
        pendingCount += 1;
    } else {
        it->second.push_back(line);
    }
    ShowPending();
}

// An empty text hides the hint when no partner is waiting.
void PrivateChatPanel::ShowPending() {
    if (!pendingLabel) return;
    pendingLabel->SetText(pendingCount == 0
                              ? std::string()
                              : framework::TextTable::GetText(cn::kTextQueuedPrefix) + std::to_string(pendingCount) +
                                    framework::TextTable::GetText(cn::kTextQueuedSuffix));
}

// Brings one conversation to the front and hides the rest. The target id is set before the note
// goes out, because the note has no body and a receiver can learn the new target only from
// ChatState. A key that is no number leaves the target as it was.
void PrivateChatPanel::Select(const std::string& key) {
    for (auto& [id, conversation] : conversations) {
        if (ChatContactTab* tab = TabOf(id)) tab->SetSelected(id == key);
        if (conversation) conversation->SetActive(id == key);
        if (id == key)
            if (auto target = ChatLink::Number(id, INT64_MIN, INT64_MAX)) ChatState::PrivateTargetId = *target;
    }
    Send(cn::kPrivateTargetChanged);
}

void PrivateChatPanel::OnTabTap(engine::GameObject* tab) {
    if (tab != nullptr && Conversation(tab->name())) Select(tab->name());
}

void PrivateChatPanel::OnCloseTap(engine::GameObject* button) {
    if (button == nullptr) return;
    // Kept as a string of its own, since the button belongs to the conversation that is destroyed
    // next.
    const std::string key = button->name();
    if (engine::GameObject* c = Conversation(key)) engine::Object::Destroy(c);
    for (auto& [id, tab] : ContactTabs)
        if (id == key && tab) engine::Object::Destroy(tab.get());
    // The place must be given back before the queue is served below, or OpenConversation would
    // still find the limit reached.
    ChatState::OpenCount -= 1;
    ChatState::PrivateTargetId = -1;
    std::erase_if(ContactTabs, [&](const auto& p) { return p.first == key; });
    std::erase_if(conversations, [&](const auto& p) { return p.first == key; });
    // Without this, the next OnEnable would build the closed conversation again.
    if (current && current->idText == key) current.reset();
    int i = 0;
    // Closes the gap in the column with the same spacing as AddTab. Of tabs at 155, 95 and 35,
    // closing the second moves the third up to 95, and the next new tab takes 35.
    for (auto& [id, tab] : ContactTabs)
        if (tab) tab->transform()->SetLocalPosition(Vector3(-523, float(155 - 60 * i++), -1));
    if (pendingCount > 0) {
        // The entry is copied out because the next line erases it from the queue. The partner who
        // has waited longest comes first.
        auto [waiting, lines] = pending.front();
        pending.erase(pending.begin());
        ChatEntry entry;
        entry.idText = waiting;
        entry.name = lines.front()->senderName;
        OpenConversation(entry);
        // The conversation exists by now, so AddLine puts each line straight into its list and
        // does not queue it again.
        for (const ChatLine& l : lines) AddLine(l, true);
        pendingCount -= 1;
        Select(waiting);
        ShowPending();
    } else if (!conversations.empty()) {
        // With nobody waiting the first remaining conversation takes over. If none remains, the
        // target stays -1.
        Select(conversations.front().first);
    }
}

// ---------------------------------------------------------------- tab bar

void ChatTabBar::Start() {
    // The panels and the input bar are looked up under the parent, beside this tab bar; without a
    // parent those links stay empty and are skipped later.
    windowObject = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    for (int i = 0; i < kTabs; ++i) {
        tabButtons[std::size_t(i)] = ChildObject(transform(), ui::ChatViewUtil::kTabNames[i]);
        if (windowObject) panels[std::size_t(i)] = ChildObject(windowObject->transform(), kPanelNames[std::size_t(i)]);
        if (engine::GameObject* b = tabButtons[std::size_t(i)].get()) {
            uikit::UIEventRelay::Get(b)->onClick = uikit::UIObjectEventHandler::Callback(this, &ChatTabBar::OnTabClick);
            if (engine::GameObject* s = ChildObject(b->transform(), ui::ChatViewUtil::kBackgroundPart))
                tabSprites[std::size_t(i)] = s->GetComponent<uikit::UIAtlasSprite>();
            if (engine::GameObject* l = ChildObject(b->transform(), ui::ChatViewUtil::kTextPart))
                tabLabels[std::size_t(i)] = l->GetComponent<uikit::UILabel>();
        }
    }
    closeButton = ChildObject(transform(), ui::ChatViewUtil::kCornerName);
    joinButton = ChildObject(transform(), ui::ChatViewUtil::kListButtonName);
    privateBadge = ChildObject(transform(), ui::ChatViewUtil::kBadgeNameC);
    tab2Badge = ChildObject(transform(), ui::ChatViewUtil::kBadgeNameB);
    tab3Badge = ChildObject(transform(), ui::ChatViewUtil::kBadgeName);
    // Each badge sits on the upper right corner of its tab.
    const std::pair<engine::GameObject*, int> corners[] = {
        {privateBadge.get(), 5}, {tab2Badge.get(), 2}, {tab3Badge.get(), 3}};
    for (auto [badge, tab] : corners)
        if (badge && tabButtons[std::size_t(tab)]) {
            const Vector3 at = tabButtons[std::size_t(tab)]->transform()->localPosition();
            badge->transform()->SetLocalPosition(Vector3(at.x + 48, at.y + 16, 0));
        }
    if (windowObject) {
        inputBar = ChildObject(windowObject->transform(), ui::ChatViewUtil::kInputBarName);
        if (inputBar)
            if (engine::Transform* row = inputBar->transform()->Find(ui::ChatViewUtil::kInputRowName))
                inputArea = ChildObject(row, ui::ChatViewUtil::kInputFieldName);
    }
    if (closeButton)
        uikit::UIEventRelay::Get(closeButton.get())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &ChatTabBar::OnCloseClick);
    if (joinButton)
        uikit::UIEventRelay::Get(joinButton.get())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &ChatTabBar::OnJoinClick);
    started = true;
    // A tab asked for before the parts were found is selected now; otherwise the bar opens on tab
    // 0.
    if (pendingSelect) {
        pendingSelect = false;
        Select(ChatState::CurrentTab);
    } else {
        Select(0);
    }
}

// Switches tab, panel and input area together. Called before Start, it only remembers the tab, and
// Start carries it out.
void ChatTabBar::Select(int32_t tab) {
    ChatState::CurrentTab = tab;
    if (!started) {
        pendingSelect = true;
        return;
    }
    const bool special = scene::SceneState::SeventyBandFlag;
    auto show = [&](int i, bool on) {
        if (tabButtons[std::size_t(i)]) tabButtons[std::size_t(i)]->SetActive(on);
    };
    // The flag swaps tabs 1, 4 and 5 for tab 6. Tab 3 depends on the two map bands alone, whatever
    // the flag says.
    show(6, special);
    show(1, !special);
    show(4, !special);
    show(5, !special);
    show(3, !(scene::SceneState::IsMapBand701() || scene::SceneState::IsMapBand702()));
    // Both go back to their defaults first; the branches below change them only for tabs 2 and 3,
    // so leaving those tabs restores the input area.
    if (joinButton) joinButton->SetActive(false);
    if (inputArea) inputArea->SetActive(true);
    auto own = framework::DataManager::Instance().LocalPlayer;
    if (tab == 5) {
        // Only the partner in front counts as read; the others keep their counts.
        ChatState::UnreadCounts[ChatState::PrivateTargetId] = 0;
        Send(cn::kPrivateTargetChanged);
    } else if (tab == 3) {
        ChannelCountSecond() = 0;
        // Without the flag, or without a local player, tab 3 offers the join button in place of
        // the input area.
        if (!own || !Module65StateOf(*own).GetFlag()) {
            if (joinButton) {
                joinButton->SetActive(true);
                if (auto w = joinButton->GetComponent<uikit::UIElement>()) w->SetDepth(3);
            }
            if (inputArea) inputArea->SetActive(false);
        }
    } else if (tab == 2) {
        ChannelCountFirst() = 0;
        // The second flag of the own character (Msg0269 kind 3).
        IChatPartyFlag* party = engine::Service<IChatPartyFlag>::Find();
        if (!own || !party || !party->GetFlag(*own)) {
            if (inputArea) inputArea->SetActive(false);
            Notice(cn::kTextChannelClosed);
        }
    }
    for (int i = 0; i < kTabs; ++i) {
        uikit::UIAtlasSprite* sprite = tabSprites[std::size_t(i)].get();
        uikit::UILabel* label = tabLabels[std::size_t(i)].get();
        const bool on = i == tab;
        if (sprite) {
            sprite->SetSpriteName(on ? kSelectedSprite : kUnselectedSprite);
            sprite->SetDimensions(112, on ? 50 : 44);
        }
        if (label) {
            label->SetEffectStyle(0);
            label->SetColor(engine::Color(0, 0, 0, 1));
            if (on) label->SetEffectColor(engine::Color(130 / 255.0f, 66 / 255.0f, 22 / 255.0f, 1));
            label->SetFontSize(on ? 24 : 20);
            label->transform()->SetLocalPosition(Vector3(0, -4, 0));
        }
        if (panels[std::size_t(i)]) panels[std::size_t(i)]->SetActive(on);
    }
    if (inputBar)
        if (auto recorder = inputBar->GetComponent<VoiceRecorderView>()) recorder->SetMode(tab);
    // Goes by SelectedTab and not by the tab passed in here, which is why OnTabClick sets
    // SelectedTab before it calls Select.
    RefreshCounts();
}

void ChatTabBar::OnTabClick(engine::GameObject* button) {
    framework::SoundFacade::PlayClick();
    for (int i = 0; i < kTabs; ++i)
        if (tabButtons[std::size_t(i)].get() == button) SelectedTab = i;
    // A tab click cancels what the channel menu has chosen. With CurrentIndex at -1 the strip's
    // TabToOpen no longer returns to the menu's tab.
    ChatWindowState::BroadcastMode = false;
    ChatWindowState::CurrentIndex = -1;
    Select(SelectedTab);
}

void ChatTabBar::OnCloseClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    Send(cn::kStripAction, engine::Value(int32_t{0}));
    // Reading tabs has cleared counters the strip does not watch, so its dot and icon are brought
    // up to date on closing.
    if (ChatStripView::Instance) ChatStripView::Instance->RefreshUnread();
}

void ChatTabBar::OnJoinClick(engine::GameObject*) {
    Send(cn::kStripAction, engine::Value(int32_t{0}));
    Module65Data::RequestOutsideMap();
}

// The count of the tab in front is zeroed first, so lines that arrived while it was open do not
// show up as unread after leaving it.
void ChatTabBar::RefreshCounts() {
    if (SelectedTab == 3) ChannelCountSecond() = 0;
    if (SelectedTab == 2) ChannelCountFirst() = 0;
    auto badge = [](engine::GameObject* b, int32_t count, bool selected) {
        if (!b) return;
        // Shown only for a count above 0 on a tab that is not in front. The number is set even
        // while the badge is hidden.
        b->SetActive(count > 0 && !selected);
        engine::Handle<TextLineView> view = b->GetComponent<TextLineView>();
        if (!view) view = b->AddComponent<TextLineView>();
        view->SetCount(count);
    };
    badge(tab3Badge.get(), ChannelCountSecond(), SelectedTab == 3);
    badge(tab2Badge.get(), ChannelCountFirst(), SelectedTab == 2);
}

// Sums over all partners and does not ask which tab is in front, so unread lines of other partners
// stay visible on the private tab too.
void ChatTabBar::RefreshPrivateBadge() {
    if (!privateBadge) return;
    const int32_t total = UnreadTotal();
    privateBadge->SetActive(total > 0);
    engine::Handle<TextLineView> view = privateBadge->GetComponent<TextLineView>();
    if (!view) view = privateBadge->AddComponent<TextLineView>();
    view->SetCount(total);
}

// ---------------------------------------------------------------- channel menu

void ChatWindowState::Start() {
    entryNames.clear();
    std::string all = framework::TextTable::GetTextById(cn::kChannelMenuText);
    // Splits the text at its commas: "A,B,C" gives three names, and an empty text gives a single
    // empty one. Labels beyond the last name stay blank.
    for (std::size_t from = 0;;) {
        const std::size_t at = all.find(',', from);
        entryNames.push_back(all.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    engine::Handle<uikit::UIElement> widget = gameObject()->GetComponent<uikit::UIElement>();
    engine::Handle<engine::BoxCollider> box = gameObject()->GetComponent<engine::BoxCollider>();
    if (!box) box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetCenter(Vector3(widget ? float(widget->GetWidth()) * 0.5f : 0, 0, 0));
    box->SetSize(Vector3(80, 50, 0));
    uikit::UIEventRelay::Get(gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &ChatWindowState::Toggle);
    menu = ui::UIFactory::AddChildAt(gameObject(), 40, 107, 0);
    // The menu gets a panel of its own, so its depth is set apart from that of the views around
    // it.
    menu->AddComponent<uikit::UIRenderPanel>()->SetDepth(10);
    engine::Handle<uikit::UIAtlasSprite> background =
        ui::UIFactory::CreateButton(menu.get(), ui::ChatViewUtil::kPanelSprite, 0, 0);
    background->SetDimensions(108, 155);
    background->SetDepth(depth);
    for (float y : {39.0f, 1.0f, -37.0f}) {
        auto sep = ui::UIFactory::CreateButton(menu.get(), ui::ChatViewUtil::kBarSprite, 0, y);
        sep->SetDimensions(88, 3);
        sep->SetDepth(depth + 1);
    }
    // The entries stand 38 apart, at y 57, 19, -19 and -57, with the three bars above roughly
    // halfway between. Their tap areas are 39 high, so no gap is left between two entries.
    for (int i = 0; i < 4; ++i) {
        engine::Handle<uikit::UILabel> l = ui::UIFactory::CreateLabel(
            menu.get(), i < int(entryNames.size()) ? entryNames[std::size_t(i)] : std::string(), 0, 57 - 38 * i, 100,
            30, 20);
        l->SetPivot(Pivot::Center);
        l->transform()->SetLocalPosition(engine::Vector3(0, float(57 - 38 * i), 0));
        l->SetDepth(depth + 1);
        // The name is the entry's index, and OnEntryClick reads it back; renaming these objects
        // breaks the choice.
        l->gameObject()->SetName(std::to_string(i));
        l->SetGradient(true);
        l->SetGradientBottom(engine::Color(1, 174 / 255.0f, 24 / 255.0f, 1));
        l->SetEffectStyle(2);
        engine::Handle<engine::BoxCollider> b = l->gameObject()->AddComponent<engine::BoxCollider>();
        b->SetSize(Vector3(108, 39, 0));
        uikit::UIEventRelay::Get(l->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &ChatWindowState::OnEntryClick);
    }
    menu->SetActive(false);
}

// Opens or closes the menu, and does nothing while the flag is set. While it is open the button's
// own tap area grows to 1280 by 1000, so a tap beside the entries lands here and closes the menu;
// closing brings back 80 by 50.
void ChatWindowState::Toggle(engine::GameObject*) {
    if (scene::SceneState::SeventyBandFlag || !menu) return;
    const bool open = !menu->activeSelf();
    menu->SetActive(open);
    if (auto box = gameObject()->GetComponent<engine::BoxCollider>())
        box->SetSize(open ? Vector3(1280, 1000, 0) : Vector3(80, 50, 0));
}

void ChatWindowState::OnEntryClick(engine::GameObject* entry) {
    if (entry == nullptr) return;
    // Takes the first character as a digit: "2" gives 2. An empty name gives -1 and is turned away
    // with everything else outside 0 to 3.
    const int32_t i = entry->name().empty() ? -1 : entry->name()[0] - '0';
    if (i < 0 || i > 3) return;
    // Entry 0 is the broadcast entry. Mode and index are set before the window opens its tab, so
    // code run by that call already finds the new choice.
    BroadcastMode = i == 0;
    CurrentIndex = i;
    if (window != nullptr) window->OpenAtTab(TabChannels[std::size_t(i)]);
    Toggle();
}

void ChatWindowState::CloseIfOpen() {
    // Toggle would open a closed menu, hence the test.
    if (menu && menu->activeSelf()) Toggle();
}

}  // namespace features
