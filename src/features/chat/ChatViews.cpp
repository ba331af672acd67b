/*
 * Small components of the chat window and what taps on them do. The badge and the contact tab find
 * their child labels and sprites on first use, then change text, size and visibility. A tap on a
 * label or voice sprite enters at OnClick; RunLink rewrites formatter targets such as
 * player:ID|NAME as link words, parses them and acts on the kind. Player links end in OpenPlayer,
 * which opens the own detail window or a popup. The face grid passes its codes to the input field
 * through the object names of its buttons. Voice taps share ChatState::SkipVoiceIds with
 * ChatWindow::PlayVoice.
 */
#include "features/chat/ChatViews.h"

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/chat/ChatLink.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatState.h"
#include "features/items/ItemRecords.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module03/Module03Data.h"
#include "features/module65/Module65Data.h"
#include "features/windows/WindowRequests.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/popup/PlayerActionMenu.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ItemUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace cn = chat_names;
using engine::Vector3;

namespace {
// A missing child and a child without the component both give an empty handle, so callers need
// just one test.
template <class T>
engine::Handle<T> ChildComponent(engine::Component* self, const char* name) {
    engine::Transform* t = self->transform()->Find(name);
    return t != nullptr ? t->gameObject()->GetComponent<T>() : engine::Handle<T>();
}
}  // namespace

// ---------------------------------------------------------------- badge

void TextLineView::Init() {
    // The flag is set even when a child was not found, so the lookup runs once and the children
    // must exist before the first SetCount or SetScale.
    engine::Transform* b = transform()->Find(chat_children::kBadge);
    if (b == nullptr) b = transform()->Find(chat_children::kBadgeAlt);
    if (b != nullptr) badge = b->gameObject()->GetComponent<uikit::UIElement>();
    number = ChildComponent<uikit::UILabel>(this, chat_children::kNumber);
    initialised = true;
}

void TextLineView::SetCount(int32_t count) {
    if (!initialised) Init();
    if (!number) return;
    // Counts from 100 up are cut to 99: 99 and 250 both show "99".
    number->SetText(std::to_string(count >= 100 ? 99 : count));
    number->SetDepth(2);
}

void TextLineView::SetScale(float x, float y, float z) {
    if (!initialised) Init();
    if (number) number->SetText("");
    if (badge) badge->transform()->SetLocalScale(Vector3(x, y, z));
}

std::shared_ptr<engine::Component> TextLineView::Clone(engine::CloneContext& ctx) const {
    auto copy = ctx.Copy(*this);
    // The copy drops its handles and the flag, so its first use runs Init and finds the children
    // under its own object.
    copy->initialised = false;
    copy->badge = {};
    copy->number = {};
    return copy;
}

// ---------------------------------------------------------------- contact tab

void ChatContactTab::Find() {
    // Unlike the badge there is no flag: a handle that is still empty is looked up again on each
    // call, so children added later are picked up.
    if (!nameLabel) nameLabel = ChildComponent<uikit::UILabel>(this, chat_children::kTabName);
    if (!background) background = ChildComponent<uikit::UIAtlasSprite>(this, chat_children::kTabBackground);
    if (!mark)
        if (engine::Transform* m = transform()->Find(chat_children::kTabMark)) mark = m->gameObject();
}

void ChatContactTab::Awake() { Find(); }

void ChatContactTab::SetPartnerName(const std::string& text) {
    Find();
    if (nameLabel) nameLabel->SetText(ui::ChatViewUtil::EscapeText(text));
}

void ChatContactTab::SetSelected(bool selected) {
    Find();
    if (!background) return;
    // Selecting also clears the unread mark, as the conversation is now in view. Deselecting
    // leaves the mark alone; ChatWindow::RefreshPrivateBadges sets it from the unread counts.
    if (selected) {
        background->SetSpriteName(kSpriteOn);
        background->SetDimensions(100, 45);
        background->transform()->SetLocalPosition(Vector3(-22, 0, 0));
        SetMark(false);
    } else {
        background->SetSpriteName(kSpriteOff);
        background->transform()->SetLocalPosition(Vector3(-15, 0, 0));
        background->SetDimensions(85, 45);
    }
}

void ChatContactTab::SetMark(bool show) {
    Find();
    if (mark) mark->SetActive(show);
}

std::shared_ptr<engine::Component> ChatContactTab::Clone(engine::CloneContext& ctx) const {
    auto copy = ctx.Copy(*this);
    copy->nameLabel = {};
    copy->background = {};
    copy->mark = {};
    return copy;
}

// ---------------------------------------------------------------- links

void ChatLinkView::Awake() {
    uikit::UIEventRelay::Get(gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &ChatLinkView::OnClick);
}

void ChatLinkView::OnClick(engine::GameObject*) {
    engine::Handle<uikit::UILabel> label = gameObject()->GetComponent<uikit::UILabel>();
    // A label ends the tap here even when nothing under the touch is a link. The voice sprite
    // branch below is reached by objects without a label, whose own name is the first part of the
    // voice link.
    if (label) {
        const Vector3 hit = uikit::UICamera::lastHit.point;
        std::string target = label->GetUrlAtPosition(hit);
        if (target.empty()) target = label->GetWordAtPosition(hit);
        if (!target.empty()) RunLink(target);
        return;
    }
    if (gameObject()->GetComponent<uikit::UIAtlasSprite>()) PlayVoiceLink(gameObject()->name() + cn::kVoiceLinkSuffix);
}

bool ChatLinkView::RunLink(const std::string& target) {
    // The formatter's targets: KIND:REST.
    const std::size_t colon = target.find(':');
    // A colon must come before the first comma. With no comma find gives npos, which is greater
    // than the colon's index, so player:7|Ann passes, and so does voice:9,2 (colon at 5, comma at
    // 7). A word that starts KIND,PART goes on to ChatLink::Parse, even with a colon further on.
    if (colon != std::string::npos && target.find(',') > colon) {
        const std::string kind = target.substr(0, colon);
        const std::string rest = target.substr(colon + 1);
        if (kind == "player" || kind == "private") {
            // The parts are id and name: 7|Ann becomes the player link word with 7/Ann as its
            // part. No row is passed on, so OpenPlayer takes row 0.
            const std::vector<std::string> parts = ChatLink::Split(rest, '|');
            if (parts.size() < 2) return false;
            std::string name = parts[1];
            // The own private line's target runs on to its time.
            if (std::size_t end = name.find(']'); end != std::string::npos) name.resize(end);
            return RunLink(std::string(cn::kLinkKinds[4]) + "," + parts[0] + "/" + name);
        }
        if (kind == "item") return RunLink(std::string(cn::kLinkKinds[1]) + "," + rest);
        if (kind == cn::kLinkKinds[0]) return RunLink(std::string(cn::kLinkKinds[0]) + "," + rest);
        if (kind == "voice") {
            const std::vector<std::string> parts = ChatLink::Split(rest, ',');
            if (parts.size() < 2 || !ChatLink::ParseVoice(parts[0] + "/" + parts[1])) return false;
            PlayVoiceLink(parts[0] + "/" + parts[1]);
            return true;
        }
        // Ordinary text with a colon ends here: 12:30 gives the kind "12", which matches nothing,
        // and the tap does nothing.
        return false;
    }
    std::optional<ChatLinkWord> word = ChatLink::Parse(target);
    if (!word) return false;
    auto& facade = framework::Facade::InstanceBase();
    switch (word->kind) {
        case 0:
        case 3:
            // The item's entry opens the panel set (at once for a stored
            // item, on the server's answer for another).
            return ChatLink::Run(*word);
        case 1:
        case 2:
            // The link counts as run even when no item data is found; the window then stays shut
            // and the caller still gets true.
            if (auto item = ui::ItemUtil::GetItemDataFor(word->parts[0])) {
                if (word->kind == 2) item->State = int32_t(word->numbers[0]);  // the row's fourth value
                WindowOpenHelper::OpenForItem(12, item);
            }
            return true;
        case 4:
            OpenPlayer(word->parts[0]);
            return true;
        case 6: {
            auto own = framework::DataManager::Instance().LocalPlayer;
            // The check needs a local player; without one the link runs as usual. The blocked case
            // returns true because the link was valid and the notice has answered the tap.
            if (own && Module65StateOf(*own).GetFlag()) {
                framework::services::ShowNotice(framework::TextTable::GetTextById(cn::kTextActionBlocked));
                return true;
            }
            return ChatLink::Run(*word);
        }
        case 7: {
            facade.SendNotification(cn::kStripAction, engine::Value(int32_t{0}));
            framework::IndexPair request;
            // The three numbers are the index and the position: 3, 120, 45 gives First 3, X 120
            // and Y 45. The same request is stored in pendingRequest before GoTo starts.
            request.First = int32_t(word->numbers[0]);
            request.X = float(word->numbers[1]);
            request.Y = float(word->numbers[2]);
            ui::AutoTravel::pendingRequest = request;
            ui::AutoTravel::GoTo(request);
            return true;
        }
        default:
            return ChatLink::Run(*word);
    }
}

void OpenOwnDetail(int64_t id) {
    // The window request carries just the name and two zeros, so the id and mode travel in these
    // static fields and must be set before it is sent.
    DetailWindowArgs::Id = id;
    DetailWindowArgs::Mode = 2;
    SendWindowRequest(ChatLinkView::kDetailWindowName, 0, 0);
}

engine::Handle<engine::GameObject> OpenPlayerPopup(engine::GameObject* parent, const PlayerRef& ref, float x, float y) {
    engine::Handle<engine::GameObject> popup = ui::UIFactory::AddChildAt(parent, 0, 0, 0);
    popup->SetName(cn::kPlayerPopupName);
    engine::Handle<ui::PlayerActionMenu> menu = popup->AddComponent<ui::PlayerActionMenu>();
    auto target = std::make_shared<ui::PlayerRef>();
    target->name = ref.name;
    target->id = ref.id;
    // The chat hands its players on with status 2 (the reference's tag), and
    // the link view's row mode as the menu's reduced flag.
    target->status = ref.tag;
    target->reduced = ref.flag;
    menu->SetTarget(target, nullptr, 0);
    menu->SetPosition(x, y, 0);
    return popup;
}

engine::Vector3 ChatLinkView::PopupPlace(int32_t row) const {
    // Small rows win if both flags are set. Row 3 gives y = 3 * -25 - 60 = -135 with small rows,
    // -165 with medium rows and -201 otherwise.
    const int32_t step = smallRows ? -25 : mediumRows ? -35 : -47;
    return Vector3(170, float(row * step - 60), 0);
}

void ChatLinkView::OpenPlayer(const std::string& text) {
    // The text is ID/NAME or ID/NAME/ROW. An unreadable id becomes 0 and a missing name stays
    // empty.
    const std::vector<std::string> parts = ChatLink::Split(text, '/');
    PlayerRef ref;
    ref.id = ChatLink::Number(parts[0], INT64_MIN, INT64_MAX).value_or(0);
    ref.name = parts.size() > 1 ? parts[1] : std::string();
    ref.tag = 2;
    ref.flag = mediumRows;
    auto own = framework::DataManager::Instance().LocalPlayer;
    // The own player is told by name, not by id. Below the opening level the tap is still used up
    // here, so no popup for oneself appears.
    if (own && own->ExtraText && *own->ExtraText == ref.name) {
        // The own name opens the own detail window (from level 2).
        if (own->Level >= cn::kOpenLevel) OpenOwnDetail(ref.id);
        return;
    }
    // While the last popup exists, a tap on another player opens no second one.
    if (popup) return;
    engine::GameObject* parent = popupParent ? popupParent.get() : gameObject();
    Vector3 place;
    if (!scrollArea) {
        const int32_t row = parts.size() > 2 ? int32_t(ChatLink::Number(parts[2], 0, INT32_MAX).value_or(0)) : 0;
        place = PopupPlace(row);
    } else {
        // In a scroll area the popup follows the tapped line: its y plus the area's scroll offset,
        // less 60. Each value is cut to a whole number first, so -120.7 and 40.2 give -120 + 40 -
        // 60 = -140.
        const float y = float(int32_t(lineObject ? lineObject->transform()->localPosition().y : 0) +
                              int32_t(scrollArea->transform()->localPosition().y) - 60);
        place = Vector3(popupSide == 1 ? -25.0f : 220.0f, y, 0);
    }
    popup = OpenPlayerPopup(parent, ref, place.x, place.y);
    lastPlayer = ref;
}

void ChatLinkView::PlayVoiceLink(const std::string& link) {
    // A second tap on the link whose voice is still playing stops it and lists its id once in
    // SkipVoiceIds. ChatWindow::PlayVoice takes a listed id off again instead of playing that
    // clip. Another link, or a voice that has ended, falls through and starts afresh.
    if (link == lastVoiceLink && framework::SoundFacade::IsPlaying(framework::SoundFacade::kVoiceKey)) {
        voiceStopped = !voiceStopped;
        if (voiceStopped) {
            const std::string id = ChatLink::Split(link, '/')[0];
            if (std::find(ChatState::SkipVoiceIds.begin(), ChatState::SkipVoiceIds.end(), id) ==
                ChatState::SkipVoiceIds.end())
                ChatState::SkipVoiceIds.push_back(id);
            framework::SoundFacade::StopVoice();
            return;
        }
    }
    voiceStopped = false;
    lastVoiceLink = link;
    std::optional<VoiceLink> voice = ChatLink::ParseVoice(link);
    // A malformed link sends nothing. For a good one this view does not play the voice itself; the
    // notification hands over the id and channel.
    if (!voice) return;
    BodyTable body{{cn::kKeyVoiceId, engine::Value(voice->voiceId)}, {cn::kKeyChannel, engine::Value(voice->channel)}};
    framework::Facade::InstanceBase().SendNotification(cn::kPlayVoice, engine::Value(body));
}

// ---------------------------------------------------------------- faces

std::string FacePickerView::SpriteName(int32_t row, int32_t column) {
    // Row 2, column 7 ends in "27". Rows stay below 4 and columns below 10, so one digit each
    // keeps the names distinct.
    return std::string(cn::kFaceSpritePrefix) + std::to_string(row) + std::to_string(column);
}

void FacePickerView::Init() {
    // root doubles as the guard: Awake and a direct Init call together still build one grid.
    if (root) return;
    root = gameObject();
    engine::Transform* bar = transform()->parent();
    if (bar == nullptr) return;
    if (engine::Transform* row = bar->Find(ui::ChatViewUtil::kInputRowName)) {
        if (engine::Transform* f = row->Find(ui::ChatViewUtil::kRoundNames[1])) faceButton = f->gameObject();
        if (engine::Transform* field = row->Find(ui::ChatViewUtil::kInputFieldName)) {
            input = field->gameObject()->GetComponent<uikit::UIInput>();
            if (engine::Transform* l = field->Find(ui::ChatViewUtil::kTextPart))
                inputLabel = l->gameObject()->GetComponent<uikit::UILabel>();
        }
    }
    BuildGrid();
}

void FacePickerView::BuildGrid() {
    for (int32_t r = 0; r < kRows; ++r) {
        for (int32_t c = 0; c < kColumns; ++c) {
            const std::string code = std::string(ChatState::kFacePrefix) + std::to_string(r) + std::to_string(c);
            // The break leaves the inner loop, so it ends the current row; the outer loop goes on
            // with the next.
            if (code == cn::kFaceEndCode) break;
            engine::Handle<uikit::UIAtlasSprite> b =
                ui::UIFactory::CreateButton(gameObject(), SpriteName(r, c), float(c * 73 - 352), float(80 - r * 70),
                                            nullptr, ui::UIAssets::GetAtlasB());
            b->SetDimensions(49, 48);
            // The object's name is the face code itself; OnFaceClick appends that name to the
            // text, so renaming a button changes what it types.
            b->gameObject()->SetName(code);
            b->SetDepth(3);
            b->SetPivot(uikit::UIElementPivot::TopLeft);
            engine::Handle<engine::BoxCollider> box = b->gameObject()->AddComponent<engine::BoxCollider>();
            // With a top left pivot the sprite reaches right and down from its origin, so the box
            // centre moves by (25, -25). At 55 by 55 the box reaches a little past the 49 by 48
            // sprite.
            box->SetCenter(Vector3(25, -25, -1));
            box->SetSize(Vector3(55, 55, 1));
            uikit::UIEventRelay::Get(b->gameObject())->onClick =
                uikit::UIObjectEventHandler::Callback(this, &FacePickerView::OnFaceClick);
            ++built;
        }
    }
}

void FacePickerView::OnFaceClick(engine::GameObject* button) {
    // The panel closes first, so a tap closes it even when there is no input field to write to.
    gameObject()->SetActive(false);
    IsOpen = false;
    if (!input || button == nullptr) return;
    std::string text = input->GetValue();
    // A field that still shows the prompt counts as empty; otherwise the code would be added to
    // the prompt and become part of the message.
    if (text == framework::TextTable::GetTextById(ui::ChatViewUtil::kPromptTextId)) text.clear();
    input->SetValue(text + button->name());
}

}  // namespace features
