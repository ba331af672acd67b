// The single tap-to-close popup that lists the stats one level of the
// equipment set gives (the set levels of Module62's table) and, when there
// is one, those of the next level: title, header line, stats, footer line
// and the next level's stats on a frame 310 wide. A tap anywhere closes it.
// The character window's set badge opens it.
//
//   StatTipPopup::Instance()->Show(StatTipRecord{level, 0, next, amountA, amountB, false});
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/resources/Json.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit

namespace features {

struct StatTipRecord {
    int32_t levelId = 0;
    int32_t blocked = 0;
    int32_t nextLevelId = 0;  // 0: none
    int32_t amountA = 0;
    int32_t amountB = 0;
    bool openerFlag = false;  // the opener's; not read here
};

// The equipment store's current mode (1 switches the popup to its short
// form). Fallback (none installed): 0.
class IStatTipHost {
public:
    static constexpr const char* kServiceName = "features::IStatTipHost";
    virtual ~IStatTipHost() = default;
    virtual int32_t EquipStoreMode() const = 0;
};

class StatTipPopup : public engine::MonoBehaviour {
public:
    static constexpr int32_t kWidth = 310;
    static constexpr int32_t kStartCursor = -90;
    static constexpr int32_t kNoNextShrink = 30;
    static constexpr int32_t kBottomMargin = 20;
    static constexpr int32_t kMaxLevelTextId = 100563;
    static void RegisterType();
    static StatTipPopup* Instance();
    static inline engine::Handle<StatTipPopup> instance;

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> titleLabel, bodyLabel, headerLabel, footerLabel, nextLabel;
    engine::Handle<uikit::UIRenderPanel> panel;
    std::string titleText, bodyText, nextText, headerText, footerText;
    int32_t cursorY = 0;
    int32_t fontSize = 18;
    int32_t lineSpacing = 5;
    int32_t width = 0;
    const framework::JsonValue* levelTable = nullptr;

    void Show(const StatTipRecord& record);
    void Layout();
    void Close(engine::GameObject* clicked);

protected:
    void Start() override;

private:
    // Appends the level's stats; false (logged) when the level or its stats are missing.
    bool AppendStats(std::string& to, int32_t level);
};

}  // namespace features
