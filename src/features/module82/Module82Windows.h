// Two small registered windows of the main screen: the notice window (the
// own character's name, a grade, a count and a time line, an item picture
// and a button leading to a feature window), filled from a table of values
// (kind 0) or from a record, and the name entry window, in which the player
// types a new short name for an entry of the feature-jump dispatcher.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "features/module20/Module20Data.h"
#include "ui/window/WindowBase.h"

namespace framework {
class ItemData;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class InputField;
class SpriteButton;
}  // namespace ui

namespace features {

// What a record fill shows: an item, a count and a time left in seconds.
struct Module82NoticeRecord {
    int32_t itemId = 0;
    int32_t count = 0;
    int32_t seconds = 0;
};

class Module82NoticeWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 560, kHeight = 364;
    static constexpr int32_t kNameCaptionId = 105729, kGradeCaptionId = 105726, kTimeCaptionId = 105727;
    static constexpr int32_t kCountTextId = 105720, kFootTextId = 105721;
    static constexpr int32_t kRecordCountId = 105722, kRecordActionId = 105723, kTableActionId = 105724;
    static constexpr int32_t kRecordNoTimeId = 105725, kRecordTimeId = 105726, kTableNoTimeId = 105727;
    static constexpr int32_t kTableTimeId = 105728;
    static constexpr int32_t kClosedNoticeId = 105709;

    static Module82NoticeWindow* Instance();
    static std::string GradeText(int32_t grade);
    static std::string ColourText(int32_t grade, const std::string& text);
    // Opens Module21's window when its switch is on, else the closed notice.
    static void OpenOrNotice();

    // The fill of the next show: kind 0 a table (grade and time), any other
    // a record.
    void SetTable(const std::map<std::string, int32_t>& table);
    void SetFillRecord(const Module82NoticeRecord& record, int32_t kind);
    // The kind of the next fill, then the window's show step again.
    void SetKind(int32_t kind);
    // Hands the shop record to the receiving item and has the count window
    // show it; nothing without a receiver.
    void SetRecord(const Module20RecordPtr& shopRecord);
    // The show step: the window's layout, then the panel it stands on
    // raised above the windows open so far.
    void Layout() override;
    void FillFromTable();
    void FillFromRecord();
    void OnCloseTap(engine::GameObject*);
    void OnActionTap(engine::GameObject*);

    int32_t kind = 0;
    std::map<std::string, int32_t> table;
    Module82NoticeRecord record;
    // The item that receives a shop record (none: SetRecord does nothing).
    std::shared_ptr<framework::ItemData> receiver;
    engine::Handle<ui::IconCell> closeTap, actionButton;
    engine::Handle<ui::GameSprite> frameSprite, stateSprite, iconSprite, panelSprite, stateSprite2;
    engine::Handle<uikit::UILabel> nameCaption, nameLabel, gradeCaption, gradeLabel, timeLabel, countLabel, footLabel;
    std::string actionData;

protected:
    void OnBuilt() override;

private:
    void Fill();
    // The own name at the name caption's right half.
    void PlaceName();
    // The label beside the caption, centred with a small gap.
    void PlaceBeside(uikit::UILabel* caption, uikit::UILabel* label);
};

// The feature-jump entry the name entry window works on.
struct TextEntryRequest {
    std::string kind;
    int32_t id = 0;
    // The entry list's window, toggled away while this one is open.
    std::string sourceWindow;
};

class TextEntryWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 465, kHeight = 365, kZOffset = -500;
    static constexpr int32_t kCharacterLimit = 6;
    static constexpr int32_t kPlaceholderId = 107540, kPromptId = 107541, kRenameTitleId = 107542;
    static constexpr int32_t kOtherTitleId = 107543, kHintId = 107544, kExtraId = 107545, kOkId = 107546;
    static constexpr int32_t kCancelId = 101211, kRefusedId = 100686, kRenamedId = 107547, kOtherDoneId = 107548;

    enum class Check { Ignore, Refuse, Send };

    static TextEntryWindow* Instance();
    static inline TextEntryWindow* current = nullptr;
    // The typed text as it is sent: the markup cleaned away, the fixed text
    // removed.
    static std::string Cleaned(const std::string& typed);
    // The placeholder (and an empty text) is never sent; a filtered or
    // forbidden text, one with a space too, is refused.
    static Check CheckText(const std::string& cleaned);
    static char16_t ValidateChar(const std::u16string& text, int position, char16_t c);

    void SetEntry(const TextEntryRequest& request);
    void Submit(engine::GameObject*);
    void OnResult();
    void Close() override;

    TextEntryRequest entry;
    std::string submitted;
    engine::Handle<ui::InputField> input;
    engine::Handle<uikit::UILabel> titleLabel, hintLabel;
    engine::Handle<ui::SpriteButton> extraButton, okButton, cancelButton;

protected:
    void OnBuilt() override;
    void Update() override;

private:
    void ToggleSource();
};

void RegisterModule82Windows();

}  // namespace features
