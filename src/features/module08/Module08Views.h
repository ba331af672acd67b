// Module08's views beside the map: the score board (the info panel with a
// fourth column, the own row below its list and two bar pictures), its row
// cell, the leave button, and the score bar (both groups' scores as labels
// and fill bars, the own group on the left, and an announcement picture
// that pops up for two seconds). Board and bar are singletons made on
// first use and cleared when they close.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/instance/InfoPanel.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class FillBar;
class GameSprite;
}  // namespace ui

namespace features {

class Module08ScoreCell : public InfoRowCell {
public:
    engine::Handle<uikit::UILabel> fourthLabel;

    void Build() override;
    void SetEntry(const engine::Value& item) override;
};

class Module08InfoPanel : public InfoPanel {
public:
    // The board, made under the panels' parent beside the HUD's first anchor
    // when there is none.
    static Module08InfoPanel* Instance();
    // The board when there is one (nothing is made).
    static Module08InfoPanel* Existing();
    // True shows the board (making it); false closes one there is.
    static void SetPanelShown(bool visible);

    int32_t position[3] = {0, 0, 0};
    engine::Handle<uikit::UIAtlasSprite> header;
    engine::Handle<ui::GameSprite> upperBar, lowerBar;
    engine::Handle<uikit::UILabel> ownTitleLabel, ownFourthLabel;
    std::string ownFourthText;

    void SetVisible(bool visible);
    // As SetVisible: this board, not the shared one, is shown or closed.
    void Show(bool show) override { SetVisible(show); }
    void SetOwnRow(const std::string& rank, const std::string& name, const std::string& score,
                   const std::string& third);
    void Build() override;
    void CreateGrid() override;
    void Close() override;

protected:
    void OnDestroy() override;
};

// The button that leaves the event.
class Module08PanelToggle : public engine::MonoBehaviour {
public:
    static inline engine::Handle<Module08PanelToggle> Current;

    engine::Handle<uikit::UIAtlasSprite> button;
    int32_t state = 2;

    void OnClick(engine::GameObject*);
    // The request hub's two requests of the event's map: the first leaves
    // the state at 2, the second sets it to 1.
    void SendHubRequestA();
    void SendHubRequestB();
    void SetState(int32_t value) { state = value; }

protected:
    void Awake() override;
    void Start() override;
};

class Module08ScoreHud : public engine::MonoBehaviour {
public:
    // Seconds an announcement stays up.
    static constexpr int32_t kAnnouncementSeconds = 2;

    static Module08ScoreHud* Instance();
    static Module08ScoreHud* Existing();
    // Closes the bar there is (nothing without one).
    static void CloseExisting();
    // The announcement pictures by announcement number (its decimal text).
    static const std::map<std::string, std::string>& Announcements();

    engine::Handle<uikit::UILabel> leftLabel, rightLabel;
    engine::Handle<ui::GameSprite> frame, firstIcon, secondIcon, leftBarFrame, rightBarFrame;
    engine::Handle<ui::FillBar> leftBar, rightBar;
    engine::Handle<ui::GameSprite> announcement;
    std::string currentAnnouncement;
    bool built = false;

    void Build();
    void SetScores(int32_t first, int32_t second);
    void ShowAnnouncement(const std::string& key);
    void HideAnnouncement();
    void RequestAction();
    void Close();

protected:
    void Start() override { Build(); }
};

}  // namespace features
