/*
 * Carries a tap on a label from the touch point to an action. Start makes the object hittable and
 * installs the relay handler, which asks for two tip windows to be closed. OnClick finds the link
 * target or word under the touch, and HandleWord tests it in a fixed order: general guards first,
 * then web address, foreign scheme, feature link and travel. An address that needs the player's
 * consent waits in pendingAddress_ until the dialog's confirm callback reads it.
 */
#include "features/items/LinkLabel.h"

#include <regex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/LinkPreparation.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/WindowRequests.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "platform/UIApplication.h"
#include "scene/state/SceneState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/travel/AutoTravel.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

void WindowRequest(const std::string& name, int32_t argument, int32_t mode) { SendWindowRequest(name, argument, mode); }

// Succeeds only when the whole text is a number that fits 32 bits: "12a" stops after two
// characters and fails, and empty text makes stol throw, which also ends in false. On failure out
// keeps its value.
bool ParseInt(const std::string& text, int32_t& out) {
    try {
        std::size_t used = 0;
        const long v = std::stol(text, &used);
        if (used != text.size() || v < INT32_MIN || v > INT32_MAX) return false;
        out = int32_t(v);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void LinkLabel::RegisterType() {
    engine::Class<LinkLabel>("LinkLabel").Base<engine::MonoBehaviour>().Method("OnClick", &LinkLabel::OnClick);
}

bool LinkLabel::IsWebAddress(const std::string& word) {
    static const std::regex kPattern(R"(^[hH][tT][tT][pP][sS]?://[^\s"'<>\\]+$)");
    return std::regex_match(word, kPattern);
}

bool LinkLabel::MapAllowsLinks(int32_t mapId) {
    // Ids up to and including 20000 pass; above that just the three listed ones do, so 20001 is
    // refused and 40103 is allowed.
    return mapId <= 20000 || mapId == 40103 || mapId == 40104 || mapId == 40113;
}

bool LinkLabel::OpenAddress(const std::string& url) {
    // Tested here again so that each path to the opener, the confirmed dialog included, passes the
    // same check.
    if (!IsWebAddress(url)) return false;
    // The platform opens it in the browser when a window is shown.
    platform::UIApplication::sharedApplication().openURL(url);
    return true;
}

void LinkLabel::Start() {
    label = gameObject()->GetComponent<uikit::UILabel>();
    if (!label) {
        engine::Debug::LogWarning("link label: no label on " + gameObject()->name());
        return;
    }
    // A collider already on the object is kept as it is; only a new one is measured from the
    // label, using the text it holds now.
    if (!gameObject()->GetComponent<engine::BoxCollider>()) {
        auto collider = uikit::UITools::AddBoxCollider(gameObject());
        const engine::Vector2 printed = label->GetPrintedSize();
        // A centred label has its middle at the origin. Otherwise the text is taken to run right
        // and down from the origin: width 300 and printed height 40 put the centre at (150, -20).
        if (label->GetPivot() == uikit::UIElementPivot::Center)
            collider->SetCenter(engine::Vector3(0, 0, 0));
        else
            collider->SetCenter(engine::Vector3(float(label->GetWidth() / 2), -0.5f * printed.y, 0));
        collider->SetSize(engine::Vector3(float(label->GetWidth()), printed.y, 0));
    }
    uikit::UIEventRelay::Get(gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &LinkLabel::OnRelayClick);
}

void LinkLabel::OnRelayClick(engine::GameObject*) {
    WindowRequest(ItemDetailWindow::kRegistryName, -1, 2);
    WindowRequest(kSecondCloseWindow, -1, 2);
}

void LinkLabel::OnClick() {
    // Start leaves label unset when the object has none.
    if (!label) return;
    HandleWord(LinkWordAt(*label, label->GetCharacterAtPosition(uikit::UICamera::lastHit.point)));
}

std::string LinkLabel::LinkWordAt(uikit::UILabel& label, int index) {
    // A link code's target is the link of its words: the player reads the
    // words ("商城") and a tap on them opens what the code names; a plain
    // word is the link itself.
    std::string word = label.GetUrlAtCharacterIndex(index);
    // Plain words carry no link target, so the word itself is used.
    if (word.empty()) word = label.GetWordAtCharacterIndex(index);
    return word;
}

// The order of the tests matters: the guards return before any window is touched, and the feature
// test comes before the travel fields are parsed because a travel word skips it.
LinkLabel::Outcome LinkLabel::HandleWord(const std::string& word) {
    if (word.empty()) return Outcome::None;
    // Module56's draw under way: taps on links are ignored.
    if (Module56Shared::Phase == 2) return Outcome::None;
    if (scene::SceneState::JumpBlocked) {
        ui::NoticeManager::Instance().Show(kBlockedText);
        return Outcome::Blocked;
    }
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // With no local player yet, the map rule is not applied.
    if (own && !MapAllowsLinks(own->MapId)) return Outcome::None;
    WindowRequest(kStepCloseWindow, 0, 2);
    if (IsWebAddress(word)) {
        if (!fromOtherPlayer) return OpenAddress(word) ? Outcome::WebOpened : Outcome::WebRefused;
        // The dialog answers after this method has returned, so the address is kept in a member. A
        // later question overwrites it.
        pendingAddress_ = word;
        std::string text = framework::TextTable::GetText(kAskKey);
        // A missing table entry can show up as empty text or as the key itself; both fall back to
        // the built-in question.
        if (text.empty() || text == kAskKey) text = kAskText;
        text = framework::FormatIndexedSafe(text, {word});
        ui::DialogCallback confirm;
        confirm += engine::Callback<void()>(this, &LinkLabel::OnAskConfirmed);
        ui::ConfirmDialog::Instance()->Show(text, std::move(confirm), "", {}, 0, false, 24, 400, 250);
        return Outcome::WebAsked;
    }
    // Anything else that names a scheme is no link of ours.
    if (word.find("://") != std::string::npos || word.find(':') != std::string::npos) return Outcome::WebRefused;
    std::vector<std::string> fields;
    // Splits at commas and keeps empty fields, so "a,,b" gives three. Even a word without a comma
    // gives one field, which makes fields[0] valid below.
    for (std::size_t from = 0;;) {
        const std::size_t at = word.find(',', from);
        fields.push_back(word.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    // A travel word goes straight to the walk: as a window link it would
    // only draw the closed-feature tip of a window that does not exist.
    const bool travel = fields[0] == kTravelTag;
    // PrepareLink does more than test: it may show a notice and it stores the link's parameter, so
    // it has to run before the window is requested.
    if (!travel && PrepareLink(word)) {
        // Everything from the first '_' on is cut off: "Shop_3" asks for "Shop", and a name
        // without '_' stays whole.
        const std::string name = word.substr(0, word.find('_'));
        ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(name, true);
        if (view != nullptr && view->IsOpen()) return Outcome::WindowAlreadyOpen;
        GuideSession::BeforeOpen();
        WindowRequest(name, 0, 1);
        return Outcome::WindowOpened;
    }
    if (!travel) return Outcome::None;
    int32_t map = 0, x = 0, y = 0, target = 0;
    // "goto,101,20,35,7" means map 101, place (20, 35), target 7. The size test comes first so
    // that no missing field is read; fields after the fifth are ignored.
    if (fields.size() < 5 || !ParseInt(fields[1], map) || !ParseInt(fields[2], x) || !ParseInt(fields[3], y) ||
        !ParseInt(fields[4], target)) {
        engine::Debug::LogWarning("link label: a travel link needs four numbers: " + word);
        return Outcome::None;
    }
    framework::IndexPair request;
    request.First = map;
    request.X = float(x);
    request.Y = float(y);
    request.Second = target;
    // With target 0 the walk goes to the bare place and Last keeps its default.
    if (target != 0) request.Last = ui::AutoTravel::kTravelMoveKind;
    ui::AutoTravel::pendingRequest = request;
    ui::AutoTravel::GoTo(request);
    return Outcome::Travel;
}

void LinkLabel::OnAskConfirmed() {
    // Clearing afterwards makes a repeated confirmation do nothing.
    if (!pendingAddress_.empty()) OpenAddress(pendingAddress_);
    pendingAddress_.clear();
}

}  // namespace features
