// Module01's window: a ring of seven chapter icons, four level buttons with
// a marker on the chosen one, two page buttons, the go button, the button
// to Module02's window, three record lines, the chapter's name and fixed
// captions; refreshed from Module01Data on every information reply. Its
// sprites come from its own atlas bundle (named by the window's registry
// name), its two backgrounds from the shared skin; a pedestal model stands
// under the front of the ring and a highlight model shows while Module02's
// action is available.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/resources/Json.h"
#include "ui/widgets/IconCell.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework

namespace ui {
class GameSprite;
class SpriteButton;
}  // namespace ui

namespace features {

class Module01Mediator;

// What the window asks of the module that keeps the own character's state
// record (Module65 installs it).
class IModule01Hooks {
public:
    static constexpr const char* kServiceName = "features::IModule01Hooks";
    virtual ~IModule01Hooks() = default;
    // Whether the stage entry is announced first: the own character's state
    // record (the flag of kind 2 of the player-flag message) is set.
    virtual bool StageEntryNoticeWanted() = 0;
    // The help text under the key of Module65's configuration table; empty
    // when the table has none.
    virtual std::string HelpText(const char* key) = 0;
};

// A chapter icon of the ring: an icon cell that keeps its own scale, so the
// ring can shrink the icons towards the back.
class Module01ChapterIcon : public ui::IconCell {
public:
    engine::Vector3 Scale{1, 1, 1};

    void SetScale(float x, float y, float z);
    // The cell's build and its icon's rebuild, with the ring scale put back.
    void Init() override;
    void ApplyIcon(const std::string& spriteName, uikit::UISpriteAtlas* spriteAtlas) override;

private:
    void ApplyScale(bool toIcon);
};

class Module01Window : public ui::WindowBase {
public:
    engine::Handle<uikit::UILabel> AmountLabel;
    engine::Handle<uikit::UILabel> ChapterLabel;
    engine::Handle<ui::SpriteButton> PageButton1, PageButton2;
    engine::Handle<ui::GameSprite> PageSprite;
    engine::Handle<uikit::UIAtlasSprite> Ornament;
    engine::Handle<uikit::UIAtlasSprite> LinkButton;
    engine::Handle<ui::SpriteButton> GoButton, Module02Button;
    engine::Handle<uikit::UILabel> CaptionLabel;
    engine::Handle<uikit::UIAtlasSprite> Marker;
    engine::Handle<uikit::UILabel> RecordLineA, RecordLineB, RecordLineC;
    engine::Handle<engine::GameObject> Pedestal;
    engine::Handle<engine::GameObject> ActionHighlight;
    std::string CaptionGo, CaptionModule02, CaptionInfo, CaptionRecordA, CaptionRecordB, CaptionRecordC;
    bool Ready = false;
    std::vector<engine::Handle<Module01ChapterIcon>> ChapterIcons;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> LevelButtons;
    std::vector<float> RingX, RingY, RingScale;
    std::vector<float> LevelX;
    float LevelRowY = 0;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> Plates;
    std::vector<float> PlateX, PlateY, PlateScale;
    int32_t SelectedLevel = -1;
    float LastPageSwitch = 0;
    bool FirstPage = true;
    uikit::UISpriteAtlas* WindowAssets = nullptr;
    std::shared_ptr<const framework::JsonValue> ConfigTable;
    engine::Color NormalLevelColour{1, 1, 1, 1};

    Module01Window();

    // The window's own atlas bundle, and a sprite path in it.
    static std::string BundlePath();
    static std::string SpritePath(const std::string& spriteName);
    static std::string PedestalBundlePath();
    static std::string HighlightBundlePath();

    // The window's refresh from Module01Data (the mediator's InfoReady).
    void Refresh();
    void LayoutRing();
    void BuildPlates();
    void BuildLevelRow();
    void SelectFirstLevel();
    void PickLevel(engine::GameObject* button);
    void OnPageButton(engine::GameObject* button);
    void OnGo(engine::GameObject*);
    void OnModule02(engine::GameObject*);
    void OnHelp(engine::GameObject*);
    void OnLink(engine::GameObject*);
    void OnStageInfo(engine::GameObject*);
    void ResetPage();
    // Loads the pedestal bundle; a failed load starts again.
    void LoadPedestal();
    void OnPedestalLoaded(framework::LoadParam& loaded);
    void OnHighlightLoaded(framework::LoadParam& loaded);
    // The window's own layout: the base's, then the close button, the
    // title bar and the title.
    void Layout() override;
    void Close() override;
    void OnAssetsLoaded(framework::LoadParam& loaded);

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void BuildWidgets();
    void LoadAssets();
    void OnPedestalFailed(framework::LoadRequest&);
    bool closed_ = false;
    bool highlightHeld_ = false;
    std::string ChapterName() const;
    std::string ChapterConfigName() const;
    std::string RecordLine(const std::string& caption, int32_t value, int32_t level) const;
};

}  // namespace features
