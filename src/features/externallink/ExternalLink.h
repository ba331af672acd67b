// The external link module: the reward window whose button opens the
// operator's web page (ExternalLinkWindow, with ExternalLinkRewardCell),
// the text window Module42 fills (ExternalLinkTextWindow) and the banner
// Module08 shows (ExternalLinkBanner); its proxy asks for the rewards and
// the page's address, its mediator hands the reply to the open window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/externallink/ExternalLinkNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class PacketBytes;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ItemIconCell;
class ScrollBox;
class ScrollGrid;
class SpriteButton;
class TextureView;
}  // namespace ui

namespace features {

class ExternalLinkWindow;

// One reward of the reply: the item id, its amount and its state.
struct ExternalLinkReward {
    int32_t itemId = 0;
    int32_t amount = 0;
    int32_t state = 0;
};

// The reply as the window takes it: the address is unset when the reply
// has none.
struct ExternalLinkData {
    std::vector<ExternalLinkReward> rewards;
    std::optional<std::string> address;
};

struct ExternalLinkNote {
    static constexpr framework::NotificationDef<> RequestData{"ExternalLinkNote.RequestData"};
    static constexpr framework::NotificationDef<ExternalLinkData> DataReady{"ExternalLinkNote.DataReady"};
};

class ExternalLinkProxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "ExternalLinkProxy";

    // The reply's field of the address.
    static constexpr uint64_t kAddressField = 2;

    ExternalLinkProxy();
    void RequestLinkData();
    void OnLinkData(const engine::Value& packet);
    // Whether a payload's top level holds the field at all (a string field
    // decodes to empty whether it is absent or empty).
    static bool CarriesField(const framework::PacketBytes& payload, uint64_t wanted);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class ExternalLinkCommand : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<ExternalLinkProxy> proxy;
};

class ExternalLinkMediator : public WindowMediator<ExternalLinkWindow> {
public:
    static constexpr const char* NAME = names::kExternalLinkMediatorName;

    explicit ExternalLinkMediator(ExternalLinkWindow* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class ExternalLinkRewardCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> iconCell;
    std::optional<ExternalLinkReward> record;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
};

class ExternalLinkWindow : public ui::WindowBase {
public:
    engine::Handle<uikit::UILabel> captionLabel, headerLabel;
    engine::Handle<ui::SpriteButton> linkButton;
    std::string linkAddress;
    engine::Handle<ui::TextureView> picture;
    std::unique_ptr<ui::ScrollGrid> rewardGrid;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> frameSprites;

    // Only a non-empty http or https address is opened, through the
    // platform's URL opening.
    static bool IsOpenableAddress(const std::string& address);

    ExternalLinkWindow();
    ~ExternalLinkWindow() override;
    void Build();
    void SetData(const ExternalLinkData& data);
    // True when the address went to the platform.
    bool OpenLink(engine::GameObject*);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
};

class ExternalLinkTextWindow : public ui::WindowBase {
public:
    static inline int64_t Value = -1;
    // The window that started last; it clears when that window goes.
    static ExternalLinkTextWindow* Instance() { return dynamic_cast<ExternalLinkTextWindow*>(instance_.get()); }

    engine::Handle<uikit::UILabel> textLabel, numberLabel;
    engine::Handle<ui::IconCell> closeIcon;
    engine::Handle<ui::ScrollBox> textArea;
    std::vector<engine::Handle<ui::GameSprite>> textureSprites;
    std::optional<std::string> text;

    void Build();
    void BuildText(engine::GameObject* content);
    void SetText(const std::string& value);
    void RequestClose(engine::GameObject*);
    void OnHintButton(engine::GameObject*) {}
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;

private:
    static inline engine::Handle<engine::Object> instance_;
};

class ExternalLinkBanner {
public:
    // The banner made last (cleared when a banner is released).
    static ExternalLinkBanner* Current() { return current_; }
    // A new banner, kept until it has faded out.
    static ExternalLinkBanner* Create();

    int32_t baseY = 0;
    bool ticking = false;
    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<ui::GameSprite> picture;
    int32_t elapsed = 0;

    void Show(int32_t mode);
    void Tick();
    void FadeStep();
    void Release();
    static size_t LiveCountForTests();

private:
    static inline ExternalLinkBanner* current_ = nullptr;
};

void RegisterExternalLink();
// Registers its test scenes (client --scene list names them).
void RegisterExternalLinkScenes();
void InstallExternalLinkServices();

}  // namespace features
