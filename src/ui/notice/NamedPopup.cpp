/*
 * Runs two kinds of popup with different lifetimes. A NamedPopupEntry is owned by a table keyed by
 * name: Show creates and opens it, a main-channel listener drives FadeStep, and Close unhooks the
 * listener, frees the view and takes the entry out of the table. TimedClosePopup is a single view
 * reached through Instance; its Start builds the content, a delayed call reveals the close button,
 * and a click on that runs Close. Both can end while their own methods are running, so the order
 * of steps in the Close methods matters.
 */
#include "ui/notice/NamedPopup.h"

#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/popup/PopupServices.h"
#include "ui/skin/LiteralTable.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIElement.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace ui {

namespace {

std::map<std::string, std::shared_ptr<NamedPopupEntry>>& Table() {
    static std::map<std::string, std::shared_ptr<NamedPopupEntry>> popups;
    return popups;
}

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// Returns a reference to the pointer, so Instance and Close can set it through the call. It
// doesn't own the popup.
TimedClosePopup*& TheTimedPopup() {
    static TimedClosePopup* popup = nullptr;
    return popup;
}

}  // namespace

const std::map<std::string, std::shared_ptr<NamedPopupEntry>>& NamedPopupEntry::Popups() { return Table(); }

void NamedPopupEntry::ResetForTests() {
    // Close erases its entry from the table, which would invalidate the iterator of a loop over
    // the table itself. The copy also keeps the entries alive meanwhile.
    auto copy = Table();
    for (auto& [key, entry] : copy) entry->Close();
    Table().clear();
}

// A name already in the table is left as it is: its fade doesn't restart and the new height is
// ignored. The replacing rule below still runs in that case, and it works one way only: "levelup"
// ends "upgrade", but "upgrade" leaves a running "levelup" alone.
void NamedPopupEntry::Show(const std::string& popupName, int32_t atY) {
    if (Table().find(popupName) == Table().end()) {
        auto entry = std::make_shared<NamedPopupEntry>();
        Table()[popupName] = entry;
        entry->Open(popupName, atY);
    }
    if (popupName == kReplacingName) {
        auto replaced = Table().find(kReplacedName);
        if (replaced != Table().end()) {
            std::shared_ptr<NamedPopupEntry> entry = replaced->second;
            entry->Close();
        }
    }
}

// The listener is bound to the plain `this`, so Close has to remove it before the entry dies. The
// entry must be owned by a shared_ptr, because FadeStep and Close call shared_from_this.
void NamedPopupEntry::Open(const std::string& popupName, int32_t atY) {
    active = true;
    name = popupName;
    y = atY;
    view = UIFactory::AddChildComponent<CellGroupView>(UIRoots::PopupRoot(), 0, float(y), 0);
    view->SetTextureName(framework::AssetPaths::SimplePath(kPathPrefix + name + kPathSuffix));
    view->gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(kPanelDepth);
    alpha = 1;
    MainChannel()->AddListener(kFadeInterval, 0, framework::ChannelListener(this, &NamedPopupEntry::FadeStep));
}

void NamedPopupEntry::FadeStep() {
    std::shared_ptr<NamedPopupEntry> self = shared_from_this();  // Close drops the table's reference
    // The view may have no child to colour; the step still counts, so the popup ends on time
    // either way.
    if (view && view->transform()->childCount() > 0)
        if (engine::Handle<uikit::UIElement> element =
                view->transform()->GetChild(0)->gameObject()->GetComponent<uikit::UIElement>())
            element->SetColor(engine::Color(1, 1, 1, alpha));
    // Lowered after the colour is set: the first step draws at 1, the twentieth at 0.05, and then
    // the entry closes.
    alpha -= 0.05f;
    // Twenty steps from 1 reach 0 up to the float error of the steps.
    if (alpha <= 1e-4f) Close();
}

// On a second call the view is null and the table no longer holds this entry, so those parts are
// skipped.
void NamedPopupEntry::Close() {
    std::shared_ptr<NamedPopupEntry> self = shared_from_this();
    active = false;
    MainChannel()->RemoveListener(framework::ChannelListener(this, &NamedPopupEntry::FadeStep));
    if (view) {
        // Each load makes its own texture: it goes with the view.
        if (engine::Texture* texture = view->GetWidgetValue()) engine::Object::Destroy(texture);
        // The texture is fetched from the view above, so that has to come before the view is
        // released and destroyed.
        view->Release();
        engine::Object::Destroy(view->gameObject());
    }
    view = nullptr;
    auto it = Table().find(name);
    // The comparison keeps a different entry stored under the same name from being erased. `self`
    // keeps this one alive past the erase.
    if (it != Table().end() && it->second == self) Table().erase(it);
}

TimedClosePopup* TimedClosePopup::Instance() {
    // A popup whose object was destroyed without Close leaves a non-null pointer behind, hence the
    // second test.
    if (TheTimedPopup() == nullptr || TheTimedPopup()->IsDestroyed()) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(kObjectName);
        // Stored before Show, so a call to Instance from within Show gets this popup and doesn't
        // make another.
        TheTimedPopup() = go->AddComponent<TimedClosePopup>().get();
        TheTimedPopup()->Show();
    }
    return TheTimedPopup();
}

void TimedClosePopup::Start() { Build(); }

void TimedClosePopup::Build() {
    ApplyPanelDepth(3410);
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    transform()->SetLocalPosition(engine::Vector3(0, 0, -400));
    auto outer = UIFactory::CreateButton(gameObject(), kOuterFrame, 0, 15);
    outer->SetDepth(-1);
    outer->SetDimensions(653, 270);
    // Kept in a field because Close has to release the resource under this same path.
    picturePath = framework::AssetPaths::BundlePathMapped(kPictureName, kPictureName, kPictureFolder);
    UIFactory::CreateSprite(gameObject(), picturePath, -205, 32, 0, 1, 1)->SetDepth(1);
    UIFactory::CreateButton(gameObject(), kInnerFrame, 0, -3)->SetDimensions(625, 210);
    auto body =
        UIFactory::CreateLabelB(gameObject(), framework::TextTable::GetTextById(kBodyTextId), -123, 80, 420, 200, 20);
    body->SetSpacingY(3);
    UIFactory::CreateButton(gameObject(), kTitleBar, 62, 124)->SetDimensions(315, 33);
    auto title =
        UIFactory::CreateLabelB(gameObject(), framework::TextTable::GetTextById(kTitleTextId), 8, 135, 180, 30, 20);
    title->SetFontSize(24);
    closeButton = UIFactory::CreateWidget(gameObject(), "", 316, 144, 73, 73, 24);
    closeButton->gameObject()->SetName(kCloseButtonName);
    closeButton->spriteName = LiteralTable::kCloseSkin;
    uikit::UIEventRelay::Get(closeButton->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &TimedClosePopup::OnCloseClicked);
    // Hidden until the delayed call, so the popup can't be clicked away during the first 3
    // seconds. Invoke takes the method by name, so kShowMethod has to match ShowCloseButton.
    closeButton->gameObject()->SetActive(false);
    Invoke(kShowMethod, kCloseDelay);
}

void TimedClosePopup::ShowCloseButton() {
    if (closeButton) closeButton->gameObject()->SetActive(true);
}

void TimedClosePopup::OnCloseClicked(engine::GameObject*) { Close(); }

void TimedClosePopup::Close() {
    // The path is empty if Build has not run, and then there is nothing to release.
    if (!picturePath.empty()) framework::ResourceLoader::Instance().Release(picturePath);
    RegisteredView::Close();
    // Cleared before the guide is started, so guide code that asks for Instance gets a new popup
    // and not the closed one.
    if (TheTimedPopup() == this) TheTimedPopup() = nullptr;
    popup::GuideStartEntry(kGuideItem, kGuideEntry, std::nullopt, true);
}

}  // namespace ui
