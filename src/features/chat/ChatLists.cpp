/*
 * Builds the visible chat lines from formatted text: labels cloned from a template, face icons
 * laid over gaps in the text, bubbles, heads and colliders for taps and drags. One list serves the
 * channel tabs and another a private conversation, and the two share the helpers at the top. In
 * both, AddLine makes a node for the line, places the faces by measuring the text before them,
 * lays out the text, sizes the bubble from it and then scrolls. The steps pass results through
 * member fields such as the current label, line node and running heights, so their order matters.
 * Lines keep their positions when older ones are removed, and the running heights therefore go on
 * growing until a list is cleared.
 */
#include "features/chat/ChatLists.h"

#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Text.h"
#include "engine/core/Value.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/chat/ChatLink.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatViews.h"
#include "features/module65/Module65Names.h"
#include "features/module75/Module75Data.h"
#include "features/windows/WindowRequests.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Facade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1016.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace cn = chat_names;
using engine::Vector3;
using Pivot = uikit::UIElementPivot;

// ---------------------------------------------------------------- shared

namespace chat_lines {

// When one code begins another, the earlier in the list wins: with P1 listed before P12, the text
// "P12" gives P1 and leaves the 2 as text.
std::vector<std::string> FaceCodes(const std::string& text) {
    // What the face pattern (ChatState::FacePattern, the face codes as
    // alternatives in list order) finds, left to right, without the regular
    // expression: every face code begins with the face prefix, so only the
    // places of that prefix are tried, each against the codes in the
    // pattern's order. A line of any length costs one pass.
    const std::vector<std::string>& faces = ChatState::FaceList();
    const std::string_view prefix = ChatState::kFacePrefix;
    std::vector<std::string> out;
    // A negative limit would turn into a huge unsigned number, so it is raised to 0 first.
    const std::size_t limit = std::size_t(std::max(0, ui::ChatViewUtil::ListLimit));
    for (std::size_t at = text.find(prefix); at != std::string::npos && out.size() < limit;) {
        // If no code fits at this place, the search goes on one character later; after a match it
        // goes on behind the code, so matches never overlap.
        std::size_t next = at + 1;
        for (const std::string& face : faces) {
            if (text.compare(at, face.size(), face) != 0) continue;
            out.push_back(face);
            next = at + face.size();
            break;
        }
        at = text.find(prefix, next);
    }
    return out;
}

// The inserted text is not searched again, so it may itself contain the code.
std::string ReplaceFirst(const std::string& text, const std::string& code, const std::string& with) {
    const std::size_t at = text.find(code);
    if (at == std::string::npos) return text;
    return text.substr(0, at) + with + text.substr(at + code.size());
}

// Searches from the start after each removal, so a match formed by a removal goes too: taking "ab"
// out of "aabb" leaves nothing. An empty search string would be found forever, hence the early
// return.
std::string RemoveAll(std::string text, const std::string& what) {
    if (what.empty()) return text;
    for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
    return text;
}

std::string FaceSprite(const std::string& code) {
    return cn::kFaceSpritePrefix + RemoveAll(code, ChatState::kFacePrefix);
}

// An empty result means the code is not a number face, while 0 also stands for a number face whose
// digits are missing or unreadable. Digits "07" read as 0 and then 0 * 10 + 7 = 7. Callers must
// test for presence, not for a value other than 0.
std::optional<int32_t> NumberFaceValue(const std::string& code) {
    if (code.find(cn::kNumberFaceMark) == std::string::npos) return std::nullopt;
    const std::size_t at = code.find(cn::kNumberStart);
    if (at == std::string::npos) return 0;
    const std::string digits = code.substr(at + std::string_view(cn::kNumberStart).size(), cn::kNumberDigits);
    int32_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A number face gets a stock sprite here, which the tab list uses to find the position and then
// hides behind its number view.
engine::Handle<uikit::UIAtlasSprite> CreateFaceIcon(engine::GameObject* parent, const std::string& code, int32_t size) {
    engine::Handle<uikit::UIAtlasSprite> icon =
        ui::UIFactory::CreateButton(parent, NumberFaceValue(code) ? cn::kFaceIconSprite : FaceSprite(code), 0, 0,
                                    nullptr, ui::UIAssets::GetAtlasB());
    icon->SetDimensions(size, size);
    icon->SetPivot(Pivot::TopLeft);
    icon->SetDepth(1);
    return icon;
}

engine::Handle<ui::RatingView> CreateNumberFace(engine::GameObject* parent, int32_t number, int32_t width,
                                                int32_t height) {
    engine::Handle<ui::RatingView> view = ui::UIFactory::CreateRatingView(parent, 0, 44, 60, 0, 0);
    view->SetSize(width, height);
    view->SetValue(number);
    return view;
}

// The search takes in inactive labels, so the template can stay hidden; the copy is switched on
// for that reason and takes the parent's layer. The result is null without a template, a parent or
// a label in the template, so callers test it before use.
uikit::UILabel* CloneLabel(engine::Transform* lineTemplate, engine::GameObject* parent) {
    if (lineTemplate == nullptr || parent == nullptr) return nullptr;
    engine::Handle<uikit::UILabel> source = lineTemplate->gameObject()->GetComponentInChildren<uikit::UILabel>(true);
    if (!source) return nullptr;
    engine::Handle<engine::GameObject> copy = engine::Object::Instantiate(
        engine::Handle<engine::GameObject>(source->gameObject()), parent->transform(), false);
    copy->SetActive(true);
    copy->SetLayer(parent->layer());
    return copy->GetComponent<uikit::UILabel>().get();
}

// False without a local player or a name for him. A sender that ChatLines::Queue gave a server
// name no longer equals the bare name, so a namesake from another server, "S2-Ann", is not taken
// for the own player "Ann".
bool IsOwnName(const std::string& name) {
    auto own = framework::DataManager::Instance().LocalPlayer;
    return own && own->ExtraText && *own->ExtraText == name;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t Round(float v) { return int32_t(std::nearbyint(v)); }

}  // namespace chat_lines

using namespace chat_lines;

namespace {
// The parent is set without keeping the world position, and scale and position are then written in
// the parent's space.
engine::Handle<engine::GameObject> NewChild(engine::GameObject* parent, const std::string& name, const Vector3& at) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(name);
    go->SetLayer(parent->layer());
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    go->transform()->SetLocalPosition(at);
    return go;
}
// Reuses a collider that is already there, so a second call resizes it instead of stacking another
// one. BuildBubble relies on this for the label.
engine::BoxCollider* Box(engine::GameObject* go, const Vector3& center, const Vector3& size) {
    engine::Handle<engine::BoxCollider> box = go->GetComponent<engine::BoxCollider>();
    if (!box) box = go->AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    return box.get();
}
// The label's collider catches the touch in front of the list, so it needs this component to hand
// drags on to the list's drag panel. Call it once per object, as it adds without looking for an
// existing one.
void ForwardDrags(engine::GameObject* go, engine::GameObject* container) {
    if (!container) return;
    engine::Handle<uikit::UILegacyDragContents> drag = go->AddComponent<uikit::UILegacyDragContents>();
    drag->dragPanel = container->GetComponent<uikit::UILegacyDragPanel>();
}
// The line's text as the lists show it: its line feeds stay (a channel-6
// line has its head on a line of its own).
std::string Prepared(const net::Msg1016& line, const std::string& styleKey) {
    return ui::ChatViewUtil::FormatChatLine(line, styleKey);
}
}  // namespace

// ---------------------------------------------------------------- tab list

engine::Transform* ChatMessageList::Template() {
    // Looked up on first use and kept; while nothing is found, the next call searches again.
    if (!lineTemplate && templateRoot) {
        if (engine::Transform* t = templateRoot->Find(ui::ChatViewUtil::kLineTemplateName)) lineTemplate = t;
    }
    return lineTemplate ? lineTemplate.get() : nullptr;
}

void ChatMessageList::SetDrag(bool on) {
    if (!container) return;
    if (auto drag = container->GetComponent<uikit::UILegacyDragPanel>()) drag->SetEnabled(on);
}

// Moves the end of the content to the bottom of the view: 500 of content in a view of 330 gives y
// = 500 - 330 - 16 = 154. The container must exist; both callers have checked it.
void ChatMessageList::Spring() {
    const Vector3 at = container->transform()->localPosition();
    uikit::UIPanelSpring::Begin(container.get(), Vector3(at.x, float(contentHeight) - viewHeight - 16, 0), 20);
}

// The fields are filled in a fixed order: PlaceFaces rewrites text, LayoutText makes label from
// it, and BuildBubble measures label and sets lastLineHeight, which is added to the content here.
void ChatMessageList::AddLine(const ChatLine& line) {
    if (!line || !container) return;
    codes.clear();
    const std::string formatted = Prepared(*line, "");
    text = formatted;
    // The line hangs at the current nextY; BuildBubble lowers that for the next line once this
    // one's height is known.
    lineHolder = NewChild(container.get(), std::to_string(line->sendTime), Vector3(-380, nextY, -1));
    PlaceFaces(formatted);
    LayoutText(text, line->channel, line->senderName);
    BuildBubble(line->senderName, line->showHead, line->headNumber);
    contentHeight += lastLineHeight;
    lineCount += 1;
    if (!container->GetComponent<engine::BoxCollider>()) Box(container.get(), Vector3(0, 0, 0), Vector3(750, 330, 0));
    // Dragging stays off until the content is known to be taller than the view.
    SetDrag(false);
    // Child 0 is the oldest line only as long as the container's direct children are line nodes in
    // the order of arrival. contentHeight is not reduced, because the remaining lines stay where
    // they are and the scroll target is counted from the first line's place.
    if (float(lineCount) > lineLimit) {
        lineCount -= 1;
        engine::Object::DestroyImmediate(container->transform()->GetChild(0)->gameObject());
    }
    if (float(contentHeight) > viewHeight) {
        // An own line turns following back on. Otherwise a reader who has scrolled away keeps his
        // place when others write.
        if (IsOwnName(line->senderName) || FollowLatest) {
            FollowLatest = true;
            Spring();
        }
        SetDrag(true);
    }
    if (linkView) {
        linkView->popupParent = gameObject();
        linkView->scrollArea = container;
        linkView->lineObject = lineHolder;
    }
}

void ChatMessageList::PlaceFaces(const std::string& formatted) {
    // Made before the test for empty text, so that BuildBubble moves this line's holder and not
    // the one of the line before.
    faceHolder = ui::UIFactory::AddChildAt(lineHolder.get(), 0, 0, 0);
    if (formatted.empty()) return;
    std::string t = formatted;
    // Each code is replaced before the next is measured, so the text in front of a later face
    // already has the gaps of the earlier ones. With "_" as the gap, "hi P1 yo P2" measures "hi "
    // for P1 and "hi _ yo " for P2.
    for (const std::string& code : FaceCodes(formatted)) {
        codes.push_back(code);
        PlaceFace(t.substr(0, t.find(code)), code);
        t = ReplaceFirst(t, code, cn::kFacePlaceholder);
    }
    text = RemoveAll(t, cn::kLineStrip);
}

// Finds a face's place by printing the text before it on a hidden label. That label needs the font
// size and spacings that LayoutText uses, or the icons drift away from their gaps.
void ChatMessageList::PlaceFace(const std::string& prefix, const std::string& code) {
    // The label is a child of the line that first needed it, so its life ends with that line.
    if (!measureLabel) {
        measureLabel = CloneLabel(Template(), lineHolder.get());
        if (!measureLabel) return;
        measureLabel->gameObject()->SetActive(false);
        measureLabel->SetFontSize(22);
        measureLabel->transform()->SetLocalPosition(Vector3(10, 0, 0));
        measureLabel->SetDimensions(750, 60);
        measureLabel->SetSpacingX(1);
        measureLabel->SetSpacingY(12);
    }
    measureLabel->SetText(prefix);
    const std::optional<int32_t> number = NumberFaceValue(code);
    engine::Handle<uikit::UIAtlasSprite> icon = CreateFaceIcon(faceHolder.get(), code, 27);
    const engine::Vector2 size = measureLabel->GetPrintedSize();
    // Below 730 the text before the face fits in one row and its width is the icon's x. From there
    // on the full width is taken modulo 730 on the second row: a width of 800 puts the icon at x =
    // 70, y = -27.
    if (size.x < 730) {
        icon->transform()->SetLocalPosition(Vector3(size.x, 5, 0));
    } else {
        const float m = measureLabel->MeasureText(engine::Utf8ToUtf16(prefix)).x;
        icon->transform()->SetLocalPosition(Vector3(std::fmod(m, 730.0f), -27, 0));
    }
    // The number view is set off from the icon's place, so an icon at (70, -27) gives a view at
    // (85, -41). The icon has done its work by then and is hidden.
    if (number) {
        engine::Handle<ui::RatingView> view = CreateNumberFace(faceHolder.get(), *number, 38, 53);
        const Vector3 at = icon->transform()->localPosition();
        view->transform()->SetLocalPosition(Vector3(at.x + 15, at.y - 14, 0));
        icon->gameObject()->SetActive(false);
    }
}

// Font, spacing, text and style are set before GetPrintedSize, since the label is shrunk to that
// size and the bubble is built around it. Without a template nothing is made.
void ChatMessageList::LayoutText(const std::string& shown, int32_t kind, const std::string& sender) {
    uikit::UILabel* l = CloneLabel(Template(), lineHolder.get());
    if (l == nullptr) return;
    label = l;
    l->SetPivot(Pivot::TopLeft);
    l->SetOverflowMethod(uikit::UILabel::Overflow::ResizeHeight);
    l->SetAlignment(1);
    l->transform()->SetLocalScale(Vector3(1, 1, 1));
    l->SetFontSize(22);
    l->SetDimensions(749, 60);
    l->SetSpacingX(1);
    l->SetSpacingY(12);
    l->SetDepth(2);
    l->SetText(shown);
    l->SetEffectStyle(0);
    ui::ChatViewUtil::StyleChannelLabel(l, kind, "", sender);
    const engine::Vector2 size = l->GetPrintedSize();
    // Rounding can take the width below what the text needs, 100.4 to 100 for instance, which
    // could wrap the last word; the extra 5 prevents that.
    l->SetDimensions(Round(size.x) + 5, Round(size.y));
    Box(l->gameObject(), Vector3(size.x / 2, -10, -1), Vector3(size.x + 20, 50, 0));
    linkView = l->gameObject()->AddComponent<ChatLinkView>();
    ForwardDrags(l->gameObject(), container.get());
}

// Draws the head and the bubble around the label from LayoutText and moves the line position on.
// It copes with a missing label by taking a text size of 0, which gives the smallest bubble.
void ChatMessageList::BuildBubble(const std::string& sender, int32_t showHead, int32_t headNumber) {
    engine::Handle<uikit::UIAtlasSprite> avatar =
        ui::UIFactory::CreateButton(lineHolder.get(), kAvatarSprite, -30, -10, nullptr, ui::UIAssets::GetAtlasB());
    avatar->SetDimensions(55, 55);
    avatar->gameObject()->SetName(kAvatarObject);
    avatar->SetDepth(1);
    if (showHead != 0) {
        if (ui::UIAssets::GetAtlasC() != nullptr) avatar->SetAtlas(ui::UIAssets::GetAtlasC());
        // Head numbers count from 1 and the sprites from 0, so head 1 uses sprite 0. The widening
        // to 64 bits keeps the subtraction from overflowing at the smallest int32.
        avatar->SetSpriteName(kHeadPrefix + std::to_string(int64_t(headNumber) - 1) + kHeadSuffix);
        avatar->transform()->SetLocalPosition(Vector3(-35, -11, 0));
    } else {
        avatar->SetDimensions(15, 30);
        avatar->SetAlpha(0);
        if (label) label->SetFontSize(22);
    }
    const engine::Vector2 size = label ? label->GetPrintedSize() : engine::Vector2(0, 0);
    // A text 22 high would give 34 and is raised to 52; one 60 high gives 72. The width is the
    // text's plus 25, so 200 becomes 225.
    const int32_t height = std::max(Round(size.y) + 12, 52);
    int32_t width = Round(size.x) + 25;
    bubble = ui::UIFactory::CreateButton(lineHolder.get(), kBubbleOwn, 0, 0, nullptr, ui::UIAssets::GetAtlasA());
    bubble->SetSpriteType(uikit::UISpriteType::Sliced);
    bubble->gameObject()->SetName(kBubbleObject);
    bubble->SetDepth(0);
    bubble->SetPivot(Pivot::TopLeft);
    bubble->transform()->SetLocalPosition(Vector3(-8, 13, 0.9f));
    bubble->SetDimensions(width, height);
    if (label) {
        // The label's collider takes the bubble's size before a system
        // line's bubble is widened.
        label->transform()->SetParent(bubble->transform(), false);
        label->transform()->SetLocalPosition(Vector3(16, -16, 0));
        Box(label->gameObject(), Vector3(float(width / 2 - 25), float(15 - height / 2), 0),
            Vector3(float(width), float(height), 0));
        // The faces were placed relative to the start of the text. As children of the label they
        // keep that offset when the label moves, also in the system case below.
        if (faceHolder) {
            faceHolder->transform()->SetParent(label->transform(), false);
            faceHolder->transform()->SetLocalPosition(Vector3(0, 0, 0));
        }
    }
    // No sender means a system line: the icon stands inside the bubble, so the text moves right by
    // 20, from 16 to 36, and the bubble grows by the same 20.
    if (sender.empty()) {
        avatar->transform()->SetLocalPosition(Vector3(14, -12, 0));
        bubble->SetSpriteName(kBubbleSystem);
        if (label) label->transform()->SetLocalPosition(Vector3(36, -16, 0));
        width += 20;
        bubble->SetDimensions(width, height);
    } else if (!IsOwnName(sender)) {
        bubble->SetSpriteName(kBubbleOther);
    }
    // Both values take the same step, the bubble and a gap of 10. A bubble 72 high after Clear
    // moves nextY from 147 to 65 and adds 82 to the content.
    nextY -= float(height + 10);
    lastLineHeight = height + 10;
}

void ChatMessageList::Clear() {
    if (!container) return;
    // Runs backwards because an immediate destroy shifts the later children down.
    for (int i = container->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(container->transform()->GetChild(i)->gameObject());
    // Heights, next position, container position and clip area belong together; resetting just
    // some of them would put new lines outside the visible part. FollowLatest keeps its value.
    contentHeight = 0;
    lineCount = 0;
    nextY = 147;
    container->transform()->SetLocalPosition(Vector3(33, -21, 0));
    if (auto panel = container->GetComponent<uikit::UIRenderPanel>()) {
        panel->SetClipOffset(0, 0);
        panel->SetBaseClipRegion(engine::Vector4(-3, 2, 902, 346));
    }
}

void ChatMessageList::ScrollToLatest() {
    // Content that fits into the view needs no scrolling, and the call then changes nothing, not
    // even FollowLatest.
    if (float(contentHeight) <= viewHeight || !container) return;
    Spring();
    SetDrag(true);
    BindDragFinished();
    FollowLatest = true;
}

void ChatMessageList::BindDragFinished() {
    if (!container) return;
    if (auto drag = container->GetComponent<uikit::UILegacyDragPanel>()) {
        // Cleared first, so repeated calls leave one handler and not several. This also drops
        // handlers that others have added.
        drag->dragFinished.Clear();
        drag->dragFinished += engine::Callback<void()>(this, &ChatMessageList::OnDragFinished);
    }
}

// Decides after a drag whether new lines may pull the view down. Following goes on if the clip
// area has not moved up since the last drag and the bar's value is more than the last kept value
// less 5. That value is kept only while following, whereas lastClipY is updated after each drag
// that gets this far.
void ChatMessageList::OnDragFinished() {
    if (!container) return;
    engine::Handle<uikit::UILegacyDragPanel> drag = container->GetComponent<uikit::UILegacyDragPanel>();
    engine::Handle<uikit::UIRenderPanel> panel = container->GetComponent<uikit::UIRenderPanel>();
    if (!drag || !panel) return;
    const float clipY = panel->GetBaseClipRegion().y;
    const float value = drag->verticalBar ? drag->verticalBar->GetValue() : 0.0f;
    if (!(clipY > lastClipY) && value + 5 > lastDragValue) {
        lastDragValue = value;
        FollowLatest = true;
    } else {
        FollowLatest = false;
    }
    lastClipY = clipY;
}

// ---------------------------------------------------------------- heads

void ChatHeadTap::OnTap(engine::GameObject* go) {
    // A tap on the own head opens the own details; any other opens the player popup beside the
    // head.
    if (IsOwnName(name)) {
        OpenOwnDetail(id);
        return;
    }
    // One popup per head: while the last one is still held, further taps do nothing.
    if (popup || go == nullptr) return;
    PlayerRef ref;
    ref.name = name;
    ref.id = id;
    ref.tag = 2;
    popup = OpenPlayerPopup(go, ref, 171, -69);
}

// ---------------------------------------------------------------- conversation list

engine::Transform* ChatListView::Template() {
    // Climbs from the root towards the top of the scene until an ancestor has the template below
    // it. The result is not kept, and it is null if no ancestor has one.
    engine::Transform* from = root ? root->transform() : transform();
    for (engine::Transform* t = from; t != nullptr; t = t->parent())
        if (engine::Transform* found = t->Find(ui::ChatViewUtil::kLineTemplateName)) return found;
    return nullptr;
}

void ChatListView::SetDrag(bool on) {
    if (!content) return;
    if (auto drag = content->GetComponent<uikit::UILegacyDragPanel>()) drag->SetEnabled(on);
}

void ChatListView::Start() {
    if (!content) return;
    if (auto drag = content->GetComponent<uikit::UILegacyDragPanel>())
        drag->dragFinished += engine::Callback<void()>(this, &ChatListView::OnDragFinished);
    // The resting height of the content, cut to a whole number; the scroll targets in OnEnable and
    // AddLine are counted from it.
    startY = int32_t(content->transform()->localPosition().y);
}

// Invoke finds the method by its name, so RecenterCollider has to be registered under the name
// that OnDragFinished passes.
void ChatListView::RegisterType() {
    engine::Class<ChatListView>("ChatListView")
        .Base<engine::MonoBehaviour>()
        .Method(kRecenterMethod, &ChatListView::RecenterCollider);
}

// The position is read when the delay has passed, not at the moment of release.
void ChatListView::OnDragFinished() { Invoke(kRecenterMethod, kRecenterDelay); }

void ChatListView::RecenterCollider() {
    if (!content) return;
    // The collider moves with the content, so the content's y is taken off again to hold it in
    // place in front of the view. At y = 100 the centre is -255, which is -155 as seen from the
    // parent.
    if (auto box = content->GetComponent<engine::BoxCollider>())
        box->SetCenter(Vector3(0, -155 - content->transform()->localPosition().y, 0));
}

// Brings a view that was hidden up to date: the title is asked for again and the content springs
// to its end. With 500 of content, a view of 330 and a start of 10, the target is 500 - 330 + 10 +
// 15 = 195.
void ChatListView::OnEnable() {
    if (entry) RefreshTitle();
    if (content && float(totalHeight) > viewHeight) {
        SetDrag(true);
        uikit::UIPanelSpring::Begin(
            content.get(),
            Vector3(content->transform()->localPosition().x, float(totalHeight) - viewHeight + float(startY) + 15, 0),
            15);
    }
}

// Finds the title label once and keeps it, then picks the text by the partner's relation. An id
// that is not a number can't be looked up in list 1 and takes the way through the request.
void ChatListView::RefreshTitle() {
    if (!title) {
        if (engine::Transform* t = transform()->Find(kTitleChild))
            title = t->gameObject()->GetComponent<uikit::UILabel>();
        // The bar's own caption when the bar has no title child.
        for (int i = 0; !title && i < transform()->childCount(); ++i)
            title = transform()->GetChild(i)->gameObject()->GetComponent<uikit::UILabel>();
    }
    if (!entry) return;
    // A partner on the own list 1 is a friend; about another Module65 asks
    // the server (its relation reply calls ShowRelation).
    const std::optional<int64_t> partner = ChatLink::Number(entry->idText, INT64_MIN, INT64_MAX);
    if (partner && Module75Helper::IsInList1(*partner)) {
        if (title) title->SetText(kKnownPrefix + ui::ChatViewUtil::EscapeText(entry->name) + kTitleSuffix);
        return;
    }
    // Until the answer the partner shows as not related; the answer
    // rewrites the title (ShowRelation).
    SetTitle(false);
    // The pointer shares ownership with this component but points at its IModule65ChatLine side,
    // so whoever holds it for the answer keeps the object alive. The provisional title is set
    // before sending, so an answer arriving during the call is not overwritten.
    const std::shared_ptr<IModule65ChatLine> self(shared_from_this(), static_cast<IModule65ChatLine*>(this));
    framework::Facade::InstanceBase().SendNotification(Module65Notes::RequestMsg0639, engine::Value(self));
}

void ChatListView::SetTitle(bool answer) {
    if (!title || !entry) return;
    const std::string name = ui::ChatViewUtil::EscapeText(entry->name);
    if (answer) {
        // The suffix is added before the name goes in, and just the first "{0}" is filled; a "{0}"
        // inside the name stays as it is.
        std::string t = framework::TextTable::GetTextById(cn::kKnownTitleText) + kTitleSuffix;
        title->SetText(ReplaceFirst(t, "{0}", name));
    } else {
        title->SetText(kUnknownPrefix + name + kTitleSuffix);
    }
}

void ChatListView::AddLine(const ChatLine& line) {
    if (!line || !content) return;
    text = RemoveAll(Prepared(*line, ""), cn::kLineStrip);
    // The helpers below read ownLine to choose sides, sprites and mirroring, so it must be set
    // before any of them runs.
    ownLine = IsOwnName(line->senderName);
    lineObject =
        NewChild(content.get(), std::to_string(line->sendTime), Vector3(ownLine ? -321.0f : -210.0f, cursorY, -1));
    lineId = line->voiceId;
    BuildLine(text, line->senderName, line->lineKind, line->voiceValue);
    AddHead(line->senderName, line->headNumber, line->senderId);
    SetDrag(false);
    totalHeight += lineHeight;
    if (float(lineCount) > maxLines) {
        lineCount -= 1;
        engine::Object::DestroyImmediate(content->transform()->GetChild(0)->gameObject());
    }
    // Unlike the tab list, this one springs to the end for each new line once the content is
    // taller than the view, wherever the reader has scrolled.
    if (float(totalHeight) > viewHeight) {
        SetDrag(true);
        uikit::UIPanelSpring::Begin(
            content.get(),
            Vector3(content->transform()->localPosition().x, float(totalHeight) - viewHeight + float(startY) + 15, 0),
            15);
    }
    // A new collider reaches from 256 above the content's origin to about two billion below it,
    // since half its height is 1073741824 and -1073741568 + 1073741824 = 256. The spaces between
    // lines can thus be dragged however long the talk gets. An existing collider keeps its size
    // and is centred anew.
    Box(content.get(), Vector3(0, -1073741568.0f, 0.1f),
        content->GetComponent<engine::BoxCollider>() ? content->GetComponent<engine::BoxCollider>()->size()
                                                     : Vector3(902, 2147483648.0f, 1));
    if (linkView) {
        linkView->popupParent = gameObject();
        linkView->scrollArea = content;
        linkView->lineObject = lineObject;
        linkView->popupSide = 2;
    }
}

// Takes the text by value because it cuts off the name part and swaps face codes for gaps as it
// goes.
void ChatListView::BuildLine(std::string shown, const std::string& name, int32_t kind, int32_t voiceLength) {
    lineNode = ui::UIFactory::AddChildAt(lineObject.get(), 0, 0, 0);
    if (shown.empty()) return;
    const std::size_t p = shown.find(kNameSeparator);
    // A line without the name part shows whole, without a name.
    if (p != std::string::npos) {
        ShowName(shown.substr(0, p), name);
        shown = shown.substr(p + std::string_view(kNameSeparator).size());
    }
    // A voice line has neither faces nor a text bubble, so it leaves here with a fixed height.
    if (kind == 2) {
        ShowVoice(shown, voiceLength);
        lineHeight = 68;
        return;
    }
    // As in the tab list, a face is measured with the earlier codes already replaced. This has to
    // finish before LayoutText, which shows the text with its gaps and takes over the node with
    // the icons.
    for (const std::string& code : FaceCodes(shown)) {
        PlaceFace(shown.substr(0, shown.find(code)), code);
        shown = ReplaceFirst(shown, code, cn::kFacePlaceholder);
    }
    LayoutText(shown);
    // Kind 5 keeps the colour it got from the template; the other kinds are set to black to read
    // on the bubble.
    if (kind != 5 && textLabel) textLabel->SetColor(engine::Color(0, 0, 0, 1));
    ShowBubble(name);
    lineCount += 1;
}

void ChatListView::ShowName(const std::string& nameText, const std::string&) {
    uikit::UILabel* l = CloneLabel(Template(), lineObject.get());
    if (l == nullptr) return;
    l->SetFontSize(18);
    l->transform()->SetLocalPosition(Vector3(-170, 0, 0));
    l->SetDimensions(180, 24);
    l->SetSpacingX(1);
    l->SetSpacingY(4);
    l->SetText(nameText);
    l->gameObject()->SetName(kNameObject);
    l->SetEffectStyle(0);
    l->SetColor(engine::Color(1, 235 / 255.0f, 4 / 255.0f, 1));
    const engine::Vector2 size = l->GetPrintedSize();
    // Another player's name stands on the left with a collider of its text's size. The own name is
    // hung by its top right corner, so that it ends at x = 691 whatever its length.
    if (!ownLine) {
        l->SetPivot(Pivot::TopLeft);
        Box(l->gameObject(), Vector3(size.x * 0.5f, -10, -1), Vector3(size.x, size.y, 0));
    } else {
        l->SetPivot(Pivot::TopRight);
        l->transform()->SetLocalPosition(Vector3(691, 0, 0));
    }
    linkView = l->gameObject()->AddComponent<ChatLinkView>();
    ForwardDrags(l->gameObject(), content.get());
}

// Leaves the label in textLabel, which the bubble and the voice line measure or move afterwards.
void ChatListView::LayoutText(const std::string& shown) {
    uikit::UILabel* l = CloneLabel(Template(), lineObject.get());
    if (l == nullptr) return;
    textLabel = l;
    l->SetFontSize(22);
    l->SetPivot(Pivot::TopLeft);
    l->transform()->SetLocalPosition(Vector3(-154, -38, 0));
    l->SetDimensions(400, 70);
    l->SetSpacingX(1);
    l->SetSpacingY(12);
    l->SetText(shown);
    l->gameObject()->SetName(kTextObject);
    l->SetEffectStyle(0);
    const engine::Vector2 size = l->GetPrintedSize();
    l->SetDimensions(Round(size.x) + 5, Round(size.y));
    Box(l->gameObject(), Vector3(size.x * 0.5f, -10, -1), Vector3(size.x, size.y, 0));
    l->gameObject()->AddComponent<ChatLinkView>();
    // Puts the right edge of the own text at 675: a text 200 wide starts at 475.
    if (ownLine) l->transform()->SetLocalPosition(Vector3(675 - size.x, -38, 0));
    // The icons were placed from the start of the text, so their node goes under the label and
    // follows it to either side.
    if (lineNode) {
        lineNode->transform()->SetParent(l->transform(), false);
        lineNode->transform()->SetLocalPosition(Vector3(5, 0, 0));
    }
    ForwardDrags(l->gameObject(), content.get());
}

void ChatListView::ShowBubble(const std::string& name) {
    if (name.empty() || !textLabel) return;
    const engine::Vector2 size = textLabel->GetPrintedSize();
    engine::Handle<uikit::UIAtlasSprite> b = ui::UIFactory::CreateButton(
        lineObject.get(), ownLine ? kBubbleOwn : kBubbleOther, 0, 0, nullptr, ui::UIAssets::GetAtlasA());
    b->SetSpriteType(uikit::UISpriteType::Sliced);
    b->SetPivot(Pivot::TopLeft);
    // Room around the text: 200 by 22 gives a bubble of 235 by 40.
    const int32_t w = Round(size.x) + 35, h = Round(size.y) + 18;
    b->SetDimensions(w, h);
    b->gameObject()->SetName(kBubbleObject);
    b->SetDepth(0);
    if (!ownLine) {
        b->transform()->SetLocalPosition(Vector3(-170, -20, 0.9f));
    } else {
        // The sprite is mirrored by the negative scale and so extends to the left of its position.
        // With a text 200 wide and a bubble of 235, x is 235 + 670 - 200 - 3 = 702 and the bubble
        // covers 467 to 702, around the text at 475 to 675.
        b->transform()->SetLocalPosition(Vector3(float(w) + 670 - size.x - 3, -20, 0.9f));
        b->transform()->SetLocalScale(Vector3(-1, 1, 0));
    }
    // cursorY places the next line, while lineHeight is what AddLine adds to totalHeight. A bubble
    // 40 high moves the cursor by 45 and counts as 67.
    cursorY -= float(h + 5);
    lineHeight = h + 27;
}

// Works like the tab list's version, with the width of 400 and the spacings of this list's
// LayoutText. The two sets of label values have to be changed together.
void ChatListView::PlaceFace(const std::string& prefix, const std::string& code) {
    if (!measureLabel) {
        measureLabel = CloneLabel(Template(), lineObject.get());
        if (!measureLabel) return;
        measureLabel->gameObject()->SetActive(false);
        measureLabel->SetFontSize(22);
        measureLabel->transform()->SetLocalPosition(Vector3(-154, -38, 0));
        measureLabel->SetDimensions(400, 70);
        measureLabel->SetSpacingX(1);
        measureLabel->SetSpacingY(12);
    }
    measureLabel->SetText(prefix);
    engine::Handle<uikit::UIAtlasSprite> icon =
        ui::UIFactory::CreateButton(lineNode.get(), FaceSprite(code), 0, 0, nullptr, ui::UIAssets::GetAtlasB());
    icon->SetDimensions(25, 25);
    icon->SetPivot(Pivot::TopLeft);
    icon->SetDepth(3);
    icon->gameObject()->SetName(kFaceObject);
    const float w = measureLabel->GetPrintedSize().x;
    // A face at the very start is pulled left to -7. Up to 380 the width is the x; beyond that the
    // remainder counts on the second row, so 400 gives x = 20, and 385 leaves 5, which is under 15
    // and becomes -7.
    if (w <= 10) {
        icon->transform()->SetLocalPosition(Vector3(-7, 4, 0));
    } else if (w < 380) {
        icon->transform()->SetLocalPosition(Vector3(w, 5, 0));
    } else {
        const float m = std::fmod(measureLabel->MeasureText(engine::Utf8ToUtf16(prefix)).x, 380.0f);
        icon->transform()->SetLocalPosition(Vector3(m < 15 ? -7.0f : m, -32, 0));
    }
}

void ChatListView::ShowVoice(const std::string& shown, int32_t voiceLength) {
    LayoutText(shown);
    // The bubble grows with the voice value: 5 gives 10 * 5 + 55 = 105.
    const int32_t w = 10 * voiceLength + 55, h = 44;
    engine::Handle<uikit::UIAtlasSprite> b = ui::UIFactory::CreateButton(
        lineObject.get(), ownLine ? kVoiceBubbleOwn : kVoiceBubbleOther, 0, 0, nullptr, ui::UIAssets::GetAtlasA());
    b->SetSpriteType(uikit::UISpriteType::Sliced);
    b->SetPivot(Pivot::TopLeft);
    b->SetDimensions(w, h);
    b->SetDepth(2);
    // The bubble's object carries the line's voiceId as its name, so renaming it would lose the id
    // there.
    b->gameObject()->SetName(std::to_string(lineId));
    engine::Handle<uikit::UIAtlasSprite> speaker = ui::UIFactory::CreateButton(
        lineObject.get(), ownLine ? kSpeakerOwn : kSpeakerOther, 0, 0, nullptr, ui::UIAssets::GetAtlasB());
    speaker->SetDimensions(18, 23);
    speaker->SetDepth(3);
    speaker->gameObject()->SetName(kSpeakerObject);
    Box(b->gameObject(), Vector3(float(w) / 2, -22, -1), Vector3(float(w), float(h), 0));
    b->gameObject()->AddComponent<ChatLinkView>();
    if (ownLine) {
        // The own bubble ends at 690. At a width of 105 it starts at 585, the speaker sits at 585
        // + 105 - 15 = 675 and the text stands before the bubble at 560.
        const float bx = float(690 - w);
        b->transform()->SetLocalPosition(Vector3(bx, -20, 0.9f));
        speaker->transform()->SetLocalPosition(Vector3(float(Round(bx) + w - 15), -42, 0));
        if (textLabel) {
            Vector3 p = textLabel->transform()->localPosition();
            textLabel->transform()->SetLocalPosition(Vector3(float(Round(bx) - 25), p.y, p.z));
        }
    } else {
        b->transform()->SetLocalPosition(Vector3(-6, -20, 0.9f));
        speaker->transform()->SetLocalPosition(Vector3(15, -42, 0));
        if (textLabel) {
            Vector3 p = textLabel->transform()->localPosition();
            // On the other side the text follows the bubble: with a width of 105 the bubble ends
            // at 99 and the text starts at 124.
            textLabel->transform()->SetLocalPosition(Vector3(float(w + 19), p.y, p.z));
        }
    }
    cursorY -= float(h + 5);
}

void ChatListView::AddHead(const std::string& name, int32_t headNumber, int64_t id) {
    engine::Handle<uikit::UIAtlasSprite> head = ui::UIFactory::CreateButton(
        lineObject.get(), kHeadPrefix + std::to_string(int64_t(headNumber) - 1) + kHeadSuffix, -198, -46);
    head->SetDepth(3);
    // The own head goes to the right edge, and the half turn about the y axis shows its sprite
    // mirrored.
    if (ownLine) {
        head->transform()->SetLocalPosition(Vector3(732, -45, 0));
        head->transform()->SetLocalEulerAngles(Vector3(0, -180, 0));
    }
    // The collider takes the sprite's size, so it has to come after the sprite has been created
    // with its final size.
    Box(head->gameObject(), Vector3(0, 0, 0), Vector3(float(head->GetWidth()), float(head->GetHeight()), 0));
    engine::Handle<ChatHeadTap> tap = head->gameObject()->AddComponent<ChatHeadTap>();
    tap->name = name;
    tap->id = id;
    // The tap component is the handler's target and carries this line's name and id, so a head
    // answers for its own sender even after later lines have changed the list's fields.
    uikit::UIEventRelay::Get(head->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(tap.get(), &ChatHeadTap::OnTap);
}

}  // namespace features
