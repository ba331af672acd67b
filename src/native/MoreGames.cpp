/*
 * Fetches the list of games, keeps it as the controller's msgContent and shows one table row for
 * each entry. Loading the view starts the request; a reply with code 0 replaces msgContent and
 * reloads the table, which then asks the controller for the row count and cells. A cell fills
 * itself from one game's dictionary, while the controller gives its buttons their actions. Those
 * actions keep only the row number and look the game up again when tapped. Requests and row
 * buttons refer to the controller weakly, so neither keeps a dismissed one alive.
 */
#include "native/MoreGames.h"

#include <stdexcept>

#include "native/ImageCache.h"
#include "native/QelnCommonApi.h"
#include "native/SignInScreens.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/UIApplication.h"

namespace native {

using platform::CGRect;
using platform::UIColor;

namespace {

// The text of a dictionary's value, empty when it has none.
std::string TextOf(const platform::Value& game, const char* key) {
    // A missing key and a JSON null both give empty text. Any other value goes through
    // Description, so a number is shown as text and callers need not check its type.
    const platform::Value* v = game.find(key);
    return v && !v->isNull() ? v->Description() : std::string();
}

// Empty parts are kept, so each part's index matches its place in the text: "1,,3" gives "1", ""
// and "3". Empty text gives one empty part, never an empty list.
std::vector<std::string> MoreGamesSplit(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// The manifest's address is appended straight to this text, so "url=" has to stay at its end.
constexpr const char* kInstallLink = "itms-services://?action=download-manifest&url=";

}  // namespace

// ------------------------------------------------------------------ the cell

MoreTableViewCell::MoreTableViewCell(std::string reuseIdentifier, CGRect size, bool landscape)
    : platform::UITableViewCell(std::move(reuseIdentifier)) {
    // The width is the whole screen's, not the table's. The table is 20 points narrower, which
    // kWidthMargin matches: on a 320-point screen both the table and the background are 300 wide.
    const double w = size.width;
    auto background = std::make_shared<platform::UIImageView>(CGRect{0, 0, w - kWidthMargin, 150},
                                                              SdkPicture(landscape ? "listbg1.png" : "listbg.png"));
    background->backgroundColor = UIColor::clear();
    addSubview(background);

    icon = std::make_shared<OnlineImageView>(CGRect{10, 20, 90, 90});
    addSubview(icon);

    title = std::make_shared<platform::UILabel>(CGRect{110, 10, w - 210, 30});
    title->fontSize = 15;
    addSubview(title);

    // The frames below build on one another, so moving the title moves the rest. The description
    // starts at 10 + 12 = 22, the caption at 22 + 80 = 102 and the kind pictures at 22 + 83 = 105.
    detial = std::make_shared<platform::UILabel>(CGRect{110, title->frame.y + 12, w - 210, 80});
    detial->fontSize = 12;
    detial->numberOfLines = 4;
    addSubview(detial);

    auto caption = std::make_shared<platform::UILabel>(CGRect{110, detial->frame.y + 80, 60, 30});
    caption->text = "游戏类型:";
    caption->fontSize = 12;
    addSubview(caption);

    typeImageView =
        std::make_shared<platform::UIView>(CGRect{caption->frame.x + 60, detial->frame.y + 83, w - 170, 30});
    addSubview(typeImageView);

    // The description's right edge is 110 + (w - 210) = w - 100, so the button column takes the
    // last 100 points: for w = 320 it starts at 220.
    auto box = std::make_shared<platform::UIView>(CGRect{detial->frame.maxX(), 20, 100, 130});
    addSubview(box);
    auto button = [&box](double y, const char* picture) {
        auto b = std::make_shared<platform::UIButton>(CGRect{0, y, 80, 25});
        b->setImage(SdkPicture(picture));
        box->addSubview(b);
        return b;
    };
    gfjsbutton = button(0, "gfjs.png");
    lbdhbutton = button(30, "lbdy.png");
    djxzbutton = button(60, "djxz.png");
}

std::string MoreTableViewCell::TypePicture(const std::string& part) {
    static const char* const kPictures[] = {"cl.png", "dz.png", "hh.png", "kp.png", "qb.png", "rpg.png"};
    // The length test comes first, so part[0] is read only when it exists, and "12" is refused
    // instead of being read as 1. The digit then picks the entry one below it: "3" takes index 2,
    // "hh.png".
    if (part.size() != 1 || part[0] < '1' || part[0] > '6') return {};
    return SdkPicture(kPictures[part[0] - '1']);
}

void MoreTableViewCell::setMsg(const platform::Value& game) {
    const std::string iconUrl = TextOf(game, "icon");
    if (!iconUrl.empty()) icon->setOnlineImage(iconUrl);
    title->text = TextOf(game, "name");
    // Formatted as the platform formats an absent value: "(null)".
    const platform::Value* content = game.find("content");
    detial->text = "游戏简介：" + (content ? content->Description() : platform::Value().Description());
    while (!typeImageView->subviews().empty()) typeImageView->subviews().back()->removeFromSuperview();
    // The previous game's kind pictures are already removed at this point, so a reused cell shows
    // none when its new game has no type.
    const platform::Value* type = game.find("type");
    if (type == nullptr || type->isNull()) return;
    const std::vector<std::string> parts = MoreGamesSplit(type->Description(), ',');
    // A part's position sets its slot, 44 points each. For "1,x,4" the views stand at 0, 44 and
    // 88, and the middle one gets an empty picture name but still takes its space.
    for (size_t i = 0; i < parts.size(); ++i)
        typeImageView->addSubview(
            std::make_shared<platform::UIImageView>(CGRect{44.0 * double(i), 0, 44, 30}, TypePicture(parts[i])));
}

// ------------------------------------------------------------ the controller

MoreGameViewController::MoreGameViewController(bool landscapeFlag, std::string token)
    : landscape(landscapeFlag), accessToken(std::move(token)) {
    mainRect = platform::UIScreen::bounds();
    // Before iOS 8 the screen bounds stay in portrait even when the device is turned, so a
    // landscape controller has to swap them: 320 by 480 becomes 480 by 320. From iOS 8 on they
    // already follow the orientation, and a swap would undo that.
    const bool portraitBounds = platform::UIDevice::systemVersionNumber() < 8.0 && landscape;
    if (portraitBounds) std::swap(mainRect.width, mainRect.height);
    initNavigation();
    shopList = std::make_shared<platform::UITableView>(CGRect{10, 42, mainRect.width - 20, mainRect.height - 40});
    shopList->dataSource = this;
    shopList->separatorLines = false;
    view->addSubview(shopList);
}

void MoreGameViewController::initNavigation() {
    const CGRect screen = platform::UIScreen::bounds();
    const bool portraitBounds = platform::UIDevice::systemVersionNumber() < 8.0 && landscape;
    auto bar = std::make_shared<platform::UIView>(CGRect{0, 0, portraitBounds ? screen.height : screen.width, 40});
    bar->backgroundColor = UIColor::rgba(0.1176f, 0.5255f, 0.855f, 1.0f);
    auto back = std::make_shared<platform::UIButton>(CGRect{0, 0, 30, 40});
    back->setImage(SdkPicture("back.png"));
    back->setImage(SdkPicture("back_cl.png"), platform::UIControlState::Highlighted);
    // The controller owns this button through its view, so capturing a shared pointer to itself
    // here would form a cycle and keep the controller alive.
    back->addTarget([this] { backView(); });
    bar->addSubview(back);
    view->addSubview(bar);
}

void MoreGameViewController::viewDidLoad() {
    view->backgroundColor = UIColor::white();
    jinHttpGetList();
}

void MoreGameViewController::backView() { dismissViewControllerAnimated(true); }

void MoreGameViewController::jinHttpGetList() { Request(1); }

// Attempts count from 1. With kAttempts at 3, the first and second failures send the request again
// at once and the third shows the message. Only a failed request is repeated; a reply with an
// error code goes to OnReply. Because of shared_from_this, the controller must already be held by
// a shared_ptr, so the request cannot start in the constructor.
void MoreGameViewController::Request(int attempt) {
    auto weak =
        std::weak_ptr<MoreGameViewController>(std::static_pointer_cast<MoreGameViewController>(shared_from_this()));
    QelnCommonApi::sharedInstance().game_get_list(
        [weak](const std::string& reply, const ReplyHeaders&) {
            if (auto self = weak.lock()) self->OnReply(reply);
        },
        [weak, attempt](const std::string&) {
            auto self = weak.lock();
            if (!self) return;
            if (attempt < kAttempts)
                self->Request(attempt + 1);
            else
                QelnCommonApi::showToast(self->view.get(), "服务器错误");
        });
}

void MoreGameViewController::OnReply(const std::string& reply) {
    platform::NSLog(reply);
    try {
        std::optional<platform::Value> json = platform::JSONSerialization::Parse(reply);
        if (!json) return;
        // JSON of another kind has no keys to read.
        if (!json->isDictionary()) throw std::invalid_argument("the reply is not a JSON object");
        const platform::Value* code = json->find("code");
        const platform::Value* msg = json->find("msg");
        // Comparing the description accepts both the number 0 and the text "0". On success a msg
        // that is missing or not an array empties the list; with any other code msg is shown as
        // the error text and the old list stays.
        if (code != nullptr && code->Description() == "0") {
            msgContent = msg != nullptr && msg->isArray() ? *msg : platform::Value::Array();
            shopList->reloadData();
        } else {
            QelnCommonApi::showToast(view.get(), msg != nullptr ? msg->Description() : std::string());
        }
    } catch (const std::exception&) {
        QelnCommonApi::showToast(view.get(), "解析错误");
    }
}

// The pointer leads into msgContent, so use it at once and do not keep it: the next successful
// reply replaces the array. An entry that is not a dictionary still counts as a row but gives null
// here, so its buttons do nothing.
const platform::Value* MoreGameViewController::Game(int row) const {
    if (!msgContent.isArray() || row < 0 || size_t(row) >= msgContent.size()) return nullptr;
    const platform::Value& game = msgContent.at(size_t(row));
    return game.isDictionary() ? &game : nullptr;
}

int MoreGameViewController::numberOfRows(platform::UITableView&) {
    return msgContent.isArray() ? int(msgContent.size()) : 0;
}

std::shared_ptr<platform::UITableViewCell> MoreGameViewController::cellForRow(platform::UITableView& table, int row) {
    auto cell =
        std::dynamic_pointer_cast<MoreTableViewCell>(table.dequeueReusableCell(MoreTableViewCell::kReuseIdentifier));
    if (!cell) cell = std::make_shared<MoreTableViewCell>(MoreTableViewCell::kReuseIdentifier, mainRect, landscape);
    cell->selectable = false;
    if (const platform::Value* game = Game(row)) cell->setMsg(*game);
    // Each filling replaces the buttons' actions, so a reused cell answers
    // for its new row only.
    auto weak =
        std::weak_ptr<MoreGameViewController>(std::static_pointer_cast<MoreGameViewController>(shared_from_this()));
    cell->gfjsbutton->tag = cell->lbdhbutton->tag = cell->djxzbutton->tag = row;
    cell->gfjsbutton->clearTargets();
    cell->lbdhbutton->clearTargets();
    cell->djxzbutton->clearTargets();
    // The action captures the row, not the game, so a tap after a reload reads the current list;
    // if that list has become shorter, Game returns null and nothing opens.
    cell->gfjsbutton->addTarget([weak, row] {
        if (auto self = weak.lock()) self->btngfjs(row);
    });
    cell->lbdhbutton->addTarget([weak, row] {
        if (auto self = weak.lock()) self->btnlbdh(row);
    });
    cell->djxzbutton->addTarget([weak, row] {
        if (auto self = weak.lock()) self->btndjxz(row);
    });
    return cell;
}

void MoreGameViewController::btngfjs(int row) {
    // The opener takes web addresses only; anything else is logged and dropped.
    if (const platform::Value* game = Game(row))
        platform::UIApplication::sharedApplication().openURL(TextOf(*game, "url"));
}

void MoreGameViewController::btnlbdh(int) {}

void MoreGameViewController::btndjxz(int row) {
    if (const platform::Value* game = Game(row))
        platform::UIApplication::sharedApplication().openURL(kInstallLink + TextOf(*game, "download"));
}

}  // namespace native
