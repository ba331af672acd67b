/*
 * Asks the server for a reward list and a web address, shows them in one window, and runs a second
 * window with a scrolling text and a banner that fades out. Build of the reward window sends a
 * notification, the command passes it to the proxy, and the reply comes back through the mediator
 * into SetData, which fills the grid and the address that OpenLink checks on a tap. The text
 * window and the banners stand apart from that path and are reached through the views service.
 * That service shares a static value and the handle of the text window started last, so the value
 * must be set before the text window builds. Banners run on the shared event channel and are owned
 * by a static list, which drops finished ones when the next is made.
 */
#include "features/externallink/ExternalLink.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "features/externallink/ExternalLinkNames.h"
#include "features/externallink/ExternalLinkViews.h"
#include "features/messages/MainConnection.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/Wire.h"
#include "net/messages/Msg0916.h"
#include "net/messages/Msg1014.h"
#include "platform/UIApplication.h"
#include "scene/main/SessionGlobals.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Color;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// ---- the reward window (870 x 377)
constexpr int32_t kWidth = 870, kHeight = 377;
constexpr int32_t kCaptionText = 111200;
constexpr int32_t kCaptionX = 43, kCaptionY = -62, kCaptionW = 406, kCaptionH = 100, kCaptionFont = 24;
constexpr int32_t kHeaderX = 608, kHeaderY = -55, kHeaderFont = 24;
constexpr float kGridX = 270, kGridY = 0, kGridW = 630, kGridH = 100;
constexpr int32_t kCellW = 110, kCellH = 100;
constexpr int32_t kGridLayoutX = 499, kGridLayoutY = -151;
// One sprite to place: position, size and draw depth. Sprite and TextureSprite treat a width of 0
// as no given size and leave the depth untouched when it is 0, so a 0 here means "not set".
struct Deco {
    const char* sprite;
    float x, y;
    int32_t w, h, depth;
};
constexpr Deco kFrames[] = {{n::kExternalLinkBarSprite, 450, 2, 314, 33, 5},
                            {n::kExternalLinkBarSprite, 654, -55, 314, 33, 5},
                            {n::kExternalLinkLargePanelSprite, 436, -167, 844, 287, 1},
                            {n::kExternalLinkLeftPanelSprite, 236, -168, 419, 259, 2},
                            {n::kExternalLinkRightPanelSprite, 650, -148, 392, 131, 2}};
constexpr int32_t kLinkX = 647, kLinkY = -260, kLinkW = 289, kLinkH = 66, kLinkFont = 24;
constexpr float kPictureX = 448, kPictureY = 10;
constexpr int32_t kPictureW = 255, kPictureH = 59;
constexpr int32_t kRewardMode = 12;
// ---- the text window (974 x 535)
constexpr int32_t kTextWidth = 974, kTextHeight = 535;
constexpr int32_t kCloseX = 996, kCloseY = -11;
// The decorations of the two texture folders (a size of 0 is the picture's
// own size).
struct TextureDeco {
    const char* bundle;
    Deco deco;
};
constexpr TextureDeco kTextDecos[] = {
    {n::kExternalLinkTextBundleA, {n::kExternalLinkTextDecoA, 503, -17, 0, 0, 1}},
    {n::kExternalLinkTextBundleA, {n::kExternalLinkTextDecoB, 987, -86, 0, 0, 0}},
    {n::kExternalLinkTextBundleA, {n::kExternalLinkTextDecoC, 501, -101, 0, 0, 0}},
    {n::kExternalLinkTextBundleA, {n::kExternalLinkTextDecoD, 732, -350, 0, 0, 2}},
    {n::kExternalLinkTextBundleA, {n::kExternalLinkTextDecoE, 251, -196, 0, 0, 4}},
    {n::kExternalLinkTextBundleA, {n::kExternalLinkTextDecoF, 737, -195, 0, 0, 3}},
    {n::kExternalLinkTextBundleB, {n::kExternalLinkTextDecoG, 727, -340, 473, 340, 1}},
    {n::kExternalLinkTextBundleB, {n::kExternalLinkTextBar, 256, -195, 380, 33, 3}},
    {n::kExternalLinkTextBundleB, {n::kExternalLinkTextBar, 732, -195, 380, 33, 2}}};
constexpr TextureDeco kTextBackdrop{n::kExternalLinkTextBundleB, {n::kExternalLinkTextDecoH, 500, -340, 939, 352, 0}};
constexpr Deco kTextPanel{n::kExternalLinkTextPanelSprite, 260, -339, 450, 340, 0};
// The text is a pattern that takes ExternalLinkTextWindow::Value as its one argument.
constexpr int32_t kNumberText = 110568, kNumberX = 562, kNumberY = -497;
constexpr float kHintX = 868, kHintY = -494;
constexpr int32_t kHintW = 50, kHintH = 26, kHintText = 110571, kHintFont = 17;
const Color kHintHover{0.517647f, 0.972549f, 0.454902f, 1};
const Color kHintGrey{0.501961f, 0.501961f, 0.501961f, 1};
constexpr float kAreaX = 44, kAreaY = -215;
constexpr int32_t kAreaW = 434, kAreaH = 278;
// The label starts out 411 high in an area 278 high, so 133 of it lies outside the visible part
// and is reached by dragging.
constexpr int32_t kTextW = 436, kTextH = 411, kTextFont = 22;
constexpr int32_t kNoText = 110567;
// ---- the banner
constexpr int32_t kBannerDepth = 600, kBannerBelow = 350, kBannerTicks = 100, kBannerStep = 2;
// Taken off the alpha on each FadeStep call, so a fade from 1 takes about ten calls.
constexpr float kFadeStep = 0.1f;

// Adding and removing a listener must go to the same channel, so the banner code takes it from
// here each time.
std::shared_ptr<framework::EventChannel> SharedChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const Deco& d) {
    auto s = UIFactory::CreateButton(parent, d.sprite, d.x, d.y);
    if (d.w > 0) s->SetDimensions(d.w, d.h);
    if (d.depth != 0) s->SetDepth(d.depth);
    return s;
}

// Textures come from a bundle rather than the atlas. With no size given, the sprite is created as
// 1 x 1 and no size is set afterwards; width alone decides, so a height without a width is
// ignored.
engine::Handle<ui::GameSprite> TextureSprite(engine::GameObject* parent, const TextureDeco& t) {
    const Deco& d = t.deco;
    auto s = UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(t.bundle, d.sprite, n::kExternalLinkTextFolder), d.x, d.y, 0,
        d.w > 0 ? d.w : 1, d.w > 0 ? d.h : 1);
    if (d.depth != 0) s->SetDepth(d.depth);
    return s;
}

// The text window of this run (the views service calls reach it).
class ExternalLinkViews final : public IExternalLinkViews {
public:
    // Each call makes a banner of its own; one still on screen is neither reused nor cut short.
    void ShowBanner(int32_t mode) override { ExternalLinkBanner::Create()->Show(mode); }
    void SetTextWindowValue(int64_t value) override { ExternalLinkTextWindow::Value = value; }
    int64_t LinkId() const override { return ExternalLinkTextWindow::Value; }
    // False means that no text window has started or the last one has gone. The text is not kept
    // for a later window in that case, so the caller has to send it again.
    bool SetTextWindowText(const std::string& text) override {
        ExternalLinkTextWindow* window = ExternalLinkTextWindow::Instance();
        if (!window) return false;
        window->SetText(text);
        return true;
    }
};

// Owns the banners. They are held by pointer so that a banner's address stays the same when the
// vector grows: the channel listeners and Current() refer to that address.
std::vector<std::unique_ptr<ExternalLinkBanner>>& Banners() {
    static std::vector<std::unique_ptr<ExternalLinkBanner>> banners;
    return banners;
}

}  // namespace

// ---------------------------------------------------------------- proxy

ExternalLinkProxy::ExternalLinkProxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("ExternalLinkProxy");
    // Listens by message id, so a Msg0916 is handled whether or not this proxy asked for it.
    framework::MessageHub::AddListener(framework::KeyOf(framework::MessageIdOf(net::Msg0916())),
                                       framework::MessageHandler(this, &ExternalLinkProxy::OnLinkData));
}

void ExternalLinkProxy::RequestLinkData() {
    // The connection may not have existed when the proxy was made, so it is looked up again on
    // first use. A connection must be registered under the default name by then, as the send
    // follows directly.
    if (!connection_) connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    connection_->Send(framework::CommandRequest(n::kExternalLinkRequestCommand));
}

// Walks the payload tag by tag and steps over the values of other fields. With fields 1, 1, 2 and
// a wanted 2, it skips two values and stops at the third tag. A field 2 inside a reward does not
// count, since the reward is skipped as one value. An empty payload gives false.
bool ExternalLinkProxy::CarriesField(const framework::PacketBytes& payload, uint64_t wanted) {
    net::WireReader reader(payload.data(), payload.size());
    while (reader.Remaining() > 0) {
        uint64_t field = 0;
        uint32_t wireType = 0;
        reader.ReadTag(field, wireType);
        if (field == wanted) return true;
        reader.SkipValue(wireType);
    }
    return false;
}

void ExternalLinkProxy::OnLinkData(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    // A reply with a nonzero result code is dropped without a log line, and the window keeps what
    // it shows.
    if (!p || p->ResultCode() != 0) return;
    auto m = framework::MessageHub::Deserialize<net::Msg0916>(p->Payload());
    // A payload that is no link reply reaches no window.
    if (!m) {
        engine::Debug::LogWarning("ExternalLinkProxy: the link reply does not decode");
        return;
    }
    ExternalLinkData data;
    // Read through a const view: each reward is made for its turn only, not
    // kept in the message beside the copy of its values.
    const auto& rewards = std::as_const(m->rewards);
    data.rewards.reserve(rewards.size());
    for (const auto& r : rewards)
        if (r) data.rewards.push_back(ExternalLinkReward{r->itemId, r->amount, r->state});
    // A reply without an address keeps the window's; an empty one is taken.
    if (CarriesField(p->Payload(), kAddressField)) data.address = m->address;
    framework::Send(framework::AppFacade::Instance(), ExternalLinkNote::DataReady, data);
}

// ---------------------------------------------------------------- command

void ExternalLinkCommand::Execute(framework::INotification& notification) {
    // The proxy is looked up once and kept. If it is not registered yet, this request is dropped
    // and the next notification tries the lookup again.
    if (!proxy) proxy = framework::RetrieveProxy<ExternalLinkProxy>();
    if (proxy && ExternalLinkNote::RequestData.Matches(notification)) proxy->RequestLinkData();
}

// ---------------------------------------------------------------- mediator

std::vector<std::string> ExternalLinkMediator::ListNotificationInterests() {
    return {ExternalLinkNote::DataReady.Name()};
}

void ExternalLinkMediator::HandleNotification(framework::INotification& notification) {
    ExternalLinkWindow* window = Window();
    // The reply arrives some time after the request, and the window may be gone by then.
    if (!window) return;
    if (const ExternalLinkData* data = framework::BodyOf(ExternalLinkNote::DataReady, notification))
        window->SetData(*data);
}

// ---------------------------------------------------------------- reward cell

void ExternalLinkRewardCell::Build() {
    ListCell::Build();
    iconCell = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    iconCell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    iconCell->ShowStateMark(true);
    iconCell->SetContextKind(kRewardMode);
    iconCell->SetDepth(5);
    // The cell's own collider is switched off, so it takes no touches itself.
    if (collider) collider->SetEnabled(false);
}

// Takes one entry of the list that ExternalLinkWindow::SetData gives to the grid. The record is
// stored before the item lookup, so it holds the reward even when the item id is not found.
void ExternalLinkRewardCell::SetData(const engine::Value& item) {
    const ExternalLinkReward* r = item.TryAs<ExternalLinkReward>();
    if (!r) {
        record.reset();
        return;
    }
    record = *r;
    std::shared_ptr<framework::ItemData> data;
    // The lookup may throw for an id it does not know. That must not stop the list from filling,
    // so data stays null and is passed on as null to the icon cell.
    try {
        data = ui::ItemUtil::GetItemData(std::to_string(r->itemId));
    } catch (const std::exception&) {}
    if (data) {
        // The item data describes the item in general; the state and amount of this reward come
        // from the reply and are written over it.
        data->State = r->state;
        data->count = r->amount;
    }
    if (iconCell) iconCell->SetOrClearData(data);
}

// ---------------------------------------------------------------- reward window

bool ExternalLinkWindow::IsOpenableAddress(const std::string& address) {
    std::string lower = address.substr(0, 8);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes above 0x7f.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const bool http = lower.rfind("http://", 0) == 0, https = lower.rfind("https://", 0) == 0;
    const size_t rest = http ? 7 : 8;
    // A scheme alone opens nothing; spaces and control characters are no address.
    if (!(http || https) || address.size() <= rest) return false;
    return std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// The default address serves until a reply brings another, so the button works even if no reply
// comes.
ExternalLinkWindow::ExternalLinkWindow() : linkAddress(n::kExternalLinkDefaultAddress) {}
// Defined here because the header only declares ScrollGrid, and destroying the unique_ptr to it
// needs the full type.
ExternalLinkWindow::~ExternalLinkWindow() = default;

void ExternalLinkWindow::Start() {
    // Registered ahead of the base start, so the mediator already listens for whatever the base
    // start sets off. Close takes it out again by name.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<ExternalLinkMediator>(this));
    WindowBase::Start();
}

void ExternalLinkWindow::OnBuilt() {
    Init(kWidth, kHeight);
    SetBackgroundSprite(n::kExternalLinkFrameSprite);
    Build();
}

void ExternalLinkWindow::Build() {
    engine::GameObject* content = contentRoot.get();
    // The position, size and font given at creation are placeholders. The calls below replace
    // them: the caption ends at (43, -62), 406 x 100, with font size 24. Change the constants, not
    // these arguments.
    captionLabel = UIFactory::CreateLabel(content, "", 43, 69, 100, 30, 20);
    captionLabel->SetFontSize(kCaptionFont);
    captionLabel->SetEffectStyle(0);
    captionLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    captionLabel->transform()->SetLocalPosition(Vector3(kCaptionX, kCaptionY, 0));
    captionLabel->SetDepth(6);
    captionLabel->SetText(TextTable::GetTextById(kCaptionText));
    captionLabel->SetOverflowMethod(3);
    captionLabel->SetDimensions(kCaptionW, kCaptionH);
    captionLabel->gameObject()->SetName(n::kExternalLinkCaptionName);
    headerLabel =
        UIFactory::CreateLabel(content, TextTable::GetText(n::kExternalLinkTextHeader), 608, -59, 100, 30, 20);
    headerLabel->SetFontSize(kHeaderFont);
    headerLabel->SetEffectStyle(0);
    headerLabel->SetDepth(6);
    headerLabel->transform()->SetLocalPosition(Vector3(kHeaderX, kHeaderY, 0));
    headerLabel->gameObject()->SetName(n::kExternalLinkHeaderName);
    rewardGrid = std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::HORIZONTAL, n::kExternalLinkGridName, kGridX,
                                                  kGridY, kGridW, kGridH);
    rewardGrid->SetupCells<ExternalLinkRewardCell>(kCellW, kCellH, 1, 1, 0, 0);
    rewardGrid->SetLayout(kGridLayoutX, kGridLayoutY, 0);
    rewardGrid->SetScrollBarVisible(false);
    rewardGrid->SetDepth(ui::WindowManager::NextDepth());
    for (const Deco& d : kFrames) frameSprites.push_back(Sprite(content, d));
    linkButton = UIFactory::CreateWidget(content, TextTable::GetText(n::kExternalLinkTextButton), kLinkX, kLinkY,
                                         kLinkW, kLinkH, kLinkFont);
    linkButton->SetDepth(4);
    linkButton->gameObject()->SetName(n::kExternalLinkButtonName);
    linkButton->onClick = uikit::UIObjectEventHandler::Callback(this, &ExternalLinkWindow::OpenLink);
    picture = UIFactory::AddChildComponent<ui::TextureView>(content, kPictureX, kPictureY, 0);
    picture->SetSize(kPictureW, kPictureH);
    picture->SetTextureName(framework::AssetPaths::SimplePath(n::kExternalLinkPicture));
    picture->SetDepth(7);
    // Sent last, when the grid exists: SetData drops the rewards if there is no grid to load them
    // into.
    framework::Send(framework::AppFacade::Instance(), ExternalLinkNote::RequestData);
}

// Each reply replaces the whole reward list, so an empty one empties the grid.
void ExternalLinkWindow::SetData(const ExternalLinkData& data) {
    if (data.address) linkAddress = *data.address;
    std::vector<engine::Value> list;
    for (const ExternalLinkReward& r : data.rewards) list.emplace_back(r);
    if (rewardGrid) rewardGrid->Reload(std::move(list));
}

bool ExternalLinkWindow::OpenLink(engine::GameObject*) {
    // The address comes from the server: only a web address goes to the
    // platform, which hands it to the browser (never to a shell).
    if (!IsOpenableAddress(linkAddress)) {
        engine::Debug::LogWarning("external link: not a web address, not opened");
        return false;
    }
    platform::UIApplication::sharedApplication().openURL(linkAddress);
    return true;
}

void ExternalLinkWindow::Close() {
    // The mediator goes first, so that no reply reaches the window while it is being taken down.
    // The grid is reset after its Destroy, which lets a later SetData or a second Close see that
    // it is gone.
    framework::AppFacade::Instance().RemoveMediator(ExternalLinkMediator::NAME);
    if (rewardGrid) {
        rewardGrid->Destroy();
        rewardGrid.reset();
    }
    WindowBase::Close();
}

// ---------------------------------------------------------------- text window

void ExternalLinkTextWindow::Start() {
    // Must be set before Build sends its closing notification: a text set in answer through the
    // views service finds the window by Instance().
    instance_ = engine::Handle<engine::Object>(this);
    WindowBase::Start();
}

void ExternalLinkTextWindow::OnBuilt() { Build(); }

void ExternalLinkTextWindow::Build() {
    Init(kTextWidth, kTextHeight);
    // The base window's close button is hidden, and an icon with the same sprite, placed for this
    // layout, takes over.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    engine::GameObject* content = contentRoot.get();
    closeIcon = UIFactory::CreateIconCell(
        content, n::kExternalLinkTextCloseName, ui::WindowBase::kCloseButtonSprite, "", "", kCloseX, kCloseY,
        uikit::UIObjectEventHandler::Callback(this, &ExternalLinkTextWindow::RequestClose),
        ui::widgets::kSharedAtlasKey, true);
    closeIcon->SetDepth(10);
    for (const TextureDeco& d : kTextDecos) textureSprites.push_back(TextureSprite(content, d));
    TextureSprite(content, kTextBackdrop);
    Sprite(content, kTextPanel);
    // The number is formatted once, here. A Value set later does not change the label, and a
    // window built before any was set shows -1.
    numberLabel = UIFactory::CreateLabel(
        content, framework::FormatIndexedSafe(TextTable::GetTextById(kNumberText), {std::to_string(Value)}), kNumberX,
        kNumberY, 100, 30, 20);
    numberLabel->SetEffectStyle(0);
    numberLabel->SetColor(Color(0, 0, 0, 1));
    numberLabel->SetDepth(2);
    auto hint = UIFactory::AddChildAt(content, kHintX, kHintY, 0);
    auto hintSprite = UIFactory::CreateButton(hint.get(), n::kExternalLinkHintSprite, 0, 0);
    hintSprite->SetDimensions(kHintW, kHintH);
    hintSprite->SetDepth(1);
    auto hintLabel = UIFactory::CreateLabel(hint.get(), TextTable::GetTextById(kHintText), -17, -1, 100, 30, kHintFont);
    hintLabel->SetEffectStyle(0);
    hintLabel->SetDepth(2);
    auto box = hint->AddComponent<engine::BoxCollider>();
    // The touch box is 10 larger than the sprite each way, 60 x 36 around 50 x 26, which makes the
    // small hint easier to hit.
    box->SetSize(Vector3(float(kHintW + 10), float(kHintH + 10), 0));
    uikit::UIEventRelay::Get(hint.get())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &ExternalLinkTextWindow::OnHintButton);
    auto tint = hint->AddComponent<uikit::UIPushButton>();
    tint->tintTarget = engine::Handle<engine::GameObject>(hintSprite->gameObject());
    tint->SetNormalSprite(n::kExternalLinkHintSprite);
    tint->SetDefaultColor(Color(1, 1, 1, 1));
    tint->hoverColor = kHintHover;
    tint->pressedColor = kHintGrey;
    tint->disabledColor = kHintGrey;
    textArea = UIFactory::CreatePartPlacer(content);
    textArea->colliderEnabled = true;  // the text is dragged to scroll
    textArea->SetPosition(kAreaX, kAreaY, 0);
    textArea->SetSize(kAreaW, kAreaH);
    textArea->SetDepth(GetPanelDepth() + 2);
    // The label is made in this callback because its parent, the area's clip panel, comes with the
    // built area.
    textArea->onBuilt = uikit::UIObjectEventHandler::Callback(this, &ExternalLinkTextWindow::BuildText);
    // Asks for the text. The answer may come before or after BuildText: SetText stores it in
    // either case, and BuildText picks up a stored one.
    framework::Send(framework::AppFacade::Instance(), SharedNote::Module42LinkText);
}

// Picks the text in this order: one already set by SetText, then the config table's entry for the
// session's GetString25, then the default text. An empty string at any stage counts as none and
// falls through to the next.
void ExternalLinkTextWindow::BuildText(engine::GameObject* content) {
    engine::GameObject* parent = textArea && textArea->clipPanel ? textArea->clipPanel->gameObject() : content;
    textLabel = UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    textLabel->SetOverflowMethod(1);
    textLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    textLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    textLabel->SetAlignment(1);
    textLabel->SetSpacingY(5);
    textLabel->SetEffectStyle(0);
    textLabel->SetDepth(4);
    textLabel->SetFontSize(kTextFont);
    textLabel->SetDimensions(kTextW, kTextH);
    std::string chosen;
    if (text && !text->empty()) {
        chosen = *text;
    } else if (auto table = framework::ConfigTables::Instance().Get(n::kExternalLinkTextTable);
               table && table->IsObject()) {
        // A missing entry, or one that is no table, leaves the default text.
        const framework::JsonValue* entry = table->Find(scene::SessionGlobals::GetString25().value_or(""));
        const framework::JsonValue* value = entry && entry->IsObject() ? entry->Find(n::kExternalLinkTextKey) : nullptr;
        if (value && value->IsString()) chosen = value->AsString();
    }
    textLabel->SetText(chosen.empty() ? TextTable::GetTextById(kNoText) : chosen);
}

// Before BuildText has run there is no label, and the stored value waits for it. Afterwards the
// label changes at once, and an empty value blanks it, since the fallback texts are chosen only in
// BuildText.
void ExternalLinkTextWindow::SetText(const std::string& value) {
    text = value;
    if (textLabel) textLabel->SetText(value);
}

// Does not call Close directly but sends a request that names this window through the window
// notification.
void ExternalLinkTextWindow::RequestClose(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kExternalLinkTextWindowName, 0, 2, {}});
}

void ExternalLinkTextWindow::Close() {
    if (closeIcon) closeIcon->DestroyCell();
    closeIcon = {};
    // Sprites are destroyed before their bundles are released below, as they show textures from
    // those bundles.
    for (auto& s : textureSprites)
        if (s) s->DestroySprite();
    textureSprites.clear();
    for (const char* bundle : {n::kExternalLinkTextBundleA, n::kExternalLinkTextBundleB})
        framework::ResourceLoader::Instance().Release(
            framework::AssetPaths::BundlePath(bundle, n::kExternalLinkTextFolder));
    // Cleared only if it still points here. When window A starts, then B, and A closes, Instance()
    // must go on giving B.
    if (instance_.get() == this) instance_ = {};
    WindowBase::Close();
}

// ---------------------------------------------------------------- banner

ExternalLinkBanner* ExternalLinkBanner::Create() {
    auto& banners = Banners();
    // Banners that have faded out go now (never from inside their own tick).
    banners.erase(
        std::remove_if(banners.begin(), banners.end(), [](const auto& b) { return !b->panel && !b->ticking; }),
        banners.end());
    banners.push_back(std::make_unique<ExternalLinkBanner>());
    current_ = banners.back().get();
    return current_;
}

// Counts banners with a panel, so those faded out but still in the list are left out.
size_t ExternalLinkBanner::LiveCountForTests() {
    size_t live = 0;
    for (const auto& b : Banners())
        if (b->panel) ++live;
    return live;
}

// Puts the panel 350 below the main screen's root, or below the bottom half of the screen when
// there is no root: at a screen height of 640, y is -320 and baseY is -670.
void ExternalLinkBanner::Show(int32_t mode) {
    // Under the main screen's root object (its slot), else under the screen.
    engine::GameObject* hudRoot = ui::GameObjectUtil::GetSlot18();
    const float y = hudRoot ? hudRoot->transform()->localPosition().y : float(-(engine::Screen::height() / 2));
    baseY = int32_t(y) - kBannerBelow;
    elapsed = 0;
    panel = uikit::UITools::AddChildComponent<uikit::UIRenderPanel>(ui::GameObjectUtil::FindCached1());
    panel->gameObject()->SetName(n::kExternalLinkBannerName);
    panel->transform()->SetLocalPosition(Vector3(0, float(baseY), 0));
    panel->transform()->SetLocalScale(Vector3(1, 1, 1));
    panel->SetDepth(kBannerDepth);
    panel->SetAlpha(1.0f);
    picture = UIFactory::CreateSprite(panel->gameObject(), "", 0, 0, 0, 1, 1);
    static constexpr const char* kPictures[] = {n::kExternalLinkBanner0, n::kExternalLinkBanner1,
                                                n::kExternalLinkBanner2};
    // Another mode shows no picture; the banner keeps its timing.
    if (mode >= 0 && mode <= 2)
        picture->SetSpriteName(framework::AssetPaths::BundlePathMapped(n::kExternalLinkBannerBundle, kPictures[mode],
                                                                       n::kExternalLinkBannerFolder));
    // A banner already ticking keeps its one listener, and the reset of elapsed starts its waiting
    // time anew. A second listener would make the count run twice as fast.
    if (!ticking) {
        SharedChannel()->AddListener(kBannerStep, 0, framework::ChannelListener(this, &ExternalLinkBanner::Tick),
                                     nullptr, -1);
        ticking = true;
    }
}

// Holds the banner at full alpha. Calls 1 to 50 raise elapsed from 0 to 100 and return; call 51
// finds 100, removes this listener and hands over to FadeStep.
void ExternalLinkBanner::Tick() {
    if (elapsed < kBannerTicks) {
        elapsed += kBannerStep;
        if (ticking) return;
    }
    if (elapsed >= kBannerTicks) {
        SharedChannel()->RemoveListener(framework::ChannelListener(this, &ExternalLinkBanner::Tick));
        ticking = false;
    }
    SharedChannel()->AddListener(kBannerStep, 0, framework::ChannelListener(this, &ExternalLinkBanner::FadeStep),
                                 nullptr, -1);
}

// Lowers the alpha until it is no longer above 0; the call after that stops the listener and
// releases the banner. A panel that has already gone ends the fade at once.
void ExternalLinkBanner::FadeStep() {
    if (panel && panel->GetAlpha() > 0) {
        panel->SetAlpha(panel->GetAlpha() - kFadeStep);
        return;
    }
    SharedChannel()->RemoveListener(framework::ChannelListener(this, &ExternalLinkBanner::FadeStep));
    Release();
}

// Frees what is on screen but leaves the object in the list. It is called from the banner's own
// FadeStep, so deleting the object here would pull it away under the running method; the next
// Create does that.
void ExternalLinkBanner::Release() {
    if (picture) picture->DestroySprite();
    picture = {};
    if (panel) engine::Object::Destroy(panel->gameObject());
    panel = {};
    // Any banner's end leaves no current banner, a later one's included.
    current_ = nullptr;
}

// ---------------------------------------------------------------- registration

void RegisterExternalLink() {
    framework::AppFacade::SetCommandEntry<ExternalLinkCommand>(framework::CommandSlot::ExternalLinkCommand,
                                                               {ExternalLinkNote::RequestData.Name()});
    framework::AppFacade::SetProxyEntry<ExternalLinkProxy>(framework::ProxySlot::ExternalLinkProxy);
    framework::WindowNames::Provide(n::kExternalLinkWindowName, "ExternalLink");
    framework::WindowNames::Provide(n::kExternalLinkTextWindowName, "ExternalLink");
    engine::Class<ExternalLinkWindow>(n::kExternalLinkWindowName).Base<ui::WindowBase>();
    engine::Class<ExternalLinkTextWindow>(n::kExternalLinkTextWindowName).Base<ui::WindowBase>();
}

void InstallExternalLinkServices() {
    // Static because Install is given only its address, so the object has to outlast this call.
    // Calling again installs the same object.
    static ExternalLinkViews views;
    engine::Service<IExternalLinkViews>::Install(&views);
}

}  // namespace features
