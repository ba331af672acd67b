#include "ui/Services.h"

#include "engine/core/Service.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/GameServices.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/MessageBox.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/text/LabelBlock.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/WindowManager.h"
#include "uikit/UISpriteAtlas.h"

namespace ui {

namespace {

class LabelBlocks final : public framework::ILabelBlockBuilder {
public:
    void BuildLabelBlock(uikit::UILabel* source, engine::GameObject* parent) override {
        ui::BuildLabelBlock(source, parent);
    }
};

class Notices final : public framework::INoticeService {
public:
    void Show(const std::string& text) override { NoticeManager::Instance().Show(text); }
};

class ViewRegistry final : public framework::IViewRegistry {
public:
    framework::IRegisteredView* Get(const std::string& name, bool create) override {
        // Without creating, a name no view is registered under has no open
        // view; a close-only request for it has nothing to close.
        if (!create && !ComponentRegistry::Instance().Contains(name)) return nullptr;
        return ComponentRegistry::Instance().Get(name, create);
    }
};

// The shared confirm dialog for the layers below: the request's button
// texts and two-button switch are the dialog's class-wide options; its
// other fields are Show's arguments (secondText the title, countdown the
// render-queue override, flag the light text, option the font size).
class ConfirmDialogService final : public framework::IConfirmDialog {
public:
    void Show(const framework::ConfirmDialogRequest& r) override {
        if (!r.firstButtonText.empty()) ConfirmDialog::firstCaption = r.firstButtonText;
        if (!r.secondButtonText.empty()) ConfirmDialog::secondCaption = r.secondButtonText;
        ConfirmDialog::showSecondButton = r.secondButton;
        DialogCallback first, second;
        if (r.first) first += r.first;
        if (r.second) second += r.second;
        ConfirmDialog::Instance()->Show(r.message, std::move(first), r.secondText, std::move(second), r.countdown,
                                        r.flag, r.option, r.width, r.height);
    }
};

// The modal message box for the layers below; the request's first option is
// the box's tag.
class MessageBoxService final : public framework::IMessageBox, public IMessageBoxState {
public:
    void Show(const framework::MessageBoxRequest& r) override {
        MessageBox::Show(r.message, r.confirm, r.cancel, r.confirmText, r.secondText, r.kind, r.option1);
    }
    bool MessageBoxShown() const override { return MessageBox::IsShowing(); }
};

// The window framework's screen cover is the windows' backdrop.
class Backdrop final : public framework::IScreenCover {
public:
    bool CoverShown() const override { return WindowManager::backdropShown; }
};

// The switches the game globals own: the code dialog's window switch (the
// switch message's field 6) and the open features. The rest belong to the
// feature code, whose implementation of the interface takes this one's
// place (and forwards these two here); until then they answer as the
// framework's fallback does.
class FeatureSwitches final : public framework::IFeatureSwitches {
public:
    bool DialogWindowEnabled() const override { return GameGlobals::Switch06; }
    void ClearRequestPending() override {}
    bool TouchMaskShown() const override { return false; }
    bool DimOverlayShown() const override { return false; }
    int32_t GuideLevelThreshold() const override { return 0; }
    void SetFeatureOpen(const std::string& name, bool open) override { GameGlobals::SetFeatureOpen(name, open); }
    void SetFeatureFlag(bool) override {}
    void SetFeatureIndex(int32_t) override {}
};

// The start-up's loading overlay is the game UI's.
class Loading final : public framework::ILoadingOverlay {
public:
    void Show(int32_t mode, int32_t percent) override { LoadingOverlay::Instance()->Show(mode, percent); }
};

// The start-up's reset of the game-wide feature state.
class GlobalsReset final : public framework::IGameGlobalsReset {
public:
    void RebuildFeatureStates() override { FeatureBadgeState::ResetStates(); }
    void ResetOpenFeatures() override { GameGlobals::ResetOpenFeatures(); }
};

// Atlas bundles of the UI kit's own description and texture.
class AtlasDecoder final : public framework::IAtlasDecoder {
public:
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return SkinAtlas::FromAddress(bundle, address);
    }
};

// The item helper's configured row for an item made from its id.
class ItemConfiguration final : public framework::IItemConfiguration {
public:
    void Configure(framework::GeneralItemData& item) const override {
        if (auto built = ItemUtil::BuildItemData(item.IdText)) item = *built;
    }
    void FillGeneral(framework::GeneralItemData& item) const override { ItemUtil::FillFromConfig(item); }
};

// The fixed scene object that carries the camera the clip sounds play on.
class SceneObjects final : public framework::ISceneObjects {
public:
    engine::GameObject* ClipCameraObject() override { return GameObjectUtil::FindCached(9); }
};

}  // namespace

void InstallServices() {
    // These live as long as the program: the slots may be read until the end.
    static LabelBlocks labelBlocks;
    static Notices notices;
    static ViewRegistry viewRegistry;
    static Backdrop backdrop;
    static ConfirmDialogService confirmDialog;
    static FeatureSwitches switches;
    static Loading loading;
    static GlobalsReset globalsReset;
    static MessageBoxService messageBox;
    static AtlasDecoder atlasDecoder;
    static SceneObjects sceneObjects;
    static ItemConfiguration itemConfiguration;
    engine::Service<framework::ILabelBlockBuilder>::Install(&labelBlocks);
    engine::Service<framework::INoticeService>::Install(&notices);
    engine::Service<framework::IViewRegistry>::Install(&viewRegistry);
    engine::Service<framework::IScreenCover>::Install(&backdrop);
    engine::Service<framework::IConfirmDialog>::Install(&confirmDialog);
    engine::Service<framework::IFeatureSwitches>::Install(&switches);
    engine::Service<framework::ILoadingOverlay>::Install(&loading);
    engine::Service<framework::IGameGlobalsReset>::Install(&globalsReset);
    engine::Service<framework::IMessageBox>::Install(&messageBox);
    engine::Service<IMessageBoxState>::Install(&messageBox);
    engine::Service<framework::IAtlasDecoder>::Install(&atlasDecoder);
    engine::Service<framework::ISceneObjects>::Install(&sceneObjects);
    engine::Service<framework::IItemConfiguration>::Install(&itemConfiguration);
}

}  // namespace ui
