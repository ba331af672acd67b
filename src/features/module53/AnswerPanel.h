// The panel set's panel of kind 70001: one record of Module53's pages, its
// name and description from config table 4 by the record's table id, and,
// when the entry asks for them, an accept and a decline button. Accepting
// or declining asks first and then posts Module53's answer request (a
// Msg0845). Accepting warns once with a keyed tip while the fixed item's
// first row value is 0. While the panel is shown Module53's model views are
// hidden; the window shows them again when it closes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "features/module53/PanelSetManager.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class ItemData;
class JsonValue;
}  // namespace framework
namespace net {
class Msg0845;
}
namespace uikit {
class UILabel;
}
namespace ui {
class SpriteButton;
}

namespace features {

struct AnswerNote {
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0845>> Module53AnswerRequest{
        names::kModule53AnswerNote};
    static constexpr framework::NotificationDef<Module53ReplyC> RecordChoiceSlot{names::kModule53NoteRecordChoiceSlot};
    static constexpr framework::NotificationDef<Module53ReplyC> RecordChoiceOther{
        names::kModule53NoteRecordChoiceOther};
};

class AnswerPanel : public PanelSetPanel {
public:
    static constexpr int32_t kStartHeight = -90;

    engine::Handle<uikit::UILabel> titleLabel, textLabel;
    PanelSetEntryPtr entry, storedEntry;
    const framework::JsonValue* config = nullptr;
    int32_t contentHeight = kStartHeight;
    engine::Handle<PanelSetManager> manager;
    engine::Handle<ui::SpriteButton> acceptButton, declineButton, furtherButton1, furtherButton2;
    std::shared_ptr<framework::ItemData> item;

    void OnInit() override { BuildWidgets(); }
    void BuildWidgets();
    void Show(const PanelSetEntryPtr& shown, PanelSetManager* owner) override;
    int32_t GetContentHeight() override { return contentHeight < 0 ? -contentHeight : contentHeight; }
    // Posts the answer (1 accept, 0 decline) of an answer entry; nothing for
    // another entry.
    static void SendAnswer(const PanelSetEntryPtr& answered, int32_t answer);
    void OnAccept(engine::GameObject*);
    void OnDecline(engine::GameObject*);
    // The further buttons of a record of Module53's record cells: the record
    // for the current member (a Module53ReplyC), and the pick window on it.
    void OnFurther1(engine::GameObject*);
    void OnFurther2(engine::GameObject*);
    // The accept after its confirmation: sent at once while the item's first
    // row value is not 0 or the tip was answered, else after the tip.
    static void ConfirmAccept(const PanelSetEntryPtr& answered, const std::shared_ptr<framework::ItemData>& checked);

    // The record's text: the format with element 0 of the first list and,
    // when the second list has one, element 0 of the second.
    static std::string RecordText(const framework::JsonValue* config, int32_t tableId);

private:
    void CloseManager();
};

}  // namespace features
