/*
 * Measures, cleans and sends a broadcast text without touching a widget. Weight() feeds RoomFor(),
 * which tells the window how much may still be typed, while Send() checks the text and the item
 * count before it passes the text through Prepare().
 */
#include "features/chat/Broadcast.h"

#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "engine/core/Value.h"
#include "features/chat/ChatNames.h"
#include "features/chat/WordFilter.h"
#include "features/module49/CountPicker.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "ui/chat/ChatViewUtil.h"

namespace features {

int32_t BroadcastRoom::Weight(const std::string& text) {
    int32_t weight = 0;
    // Counts UTF-16 units, so a character outside the basic plane is a surrogate pair and weighs 1
    // + 1.
    for (char16_t c : engine::Utf8ToUtf16(text)) weight += (c >= 0x4E01 && c <= 0x9FBA) ? 2 : 1;
    return weight;
}

int32_t BroadcastRoom::RoomFor(const std::string& text) {
    // The division drops the half: weight 7 takes 3 units and leaves 27, weight 60 leaves 0.
    const int32_t room = kRoom - Weight(text) / 2;
    return room < 1 ? 0 : room;
}

std::string BroadcastRoom::Prepare(const std::string& typed) {
    // Markup goes first, so the filter works on the bare text. No result from the filter becomes
    // an empty string.
    return WordFilter::Instance().ApplyList(ui::ChatViewUtil::StripMarkup(typed), 0).value_or(std::string());
}

BroadcastRoom::SendResult BroadcastRoom::Send(const std::string& typed, int64_t itemCount) {
    if (typed.empty() || typed == framework::TextTable::GetTextById(kPlaceholderText)) {
        framework::services::ShowNotice(framework::TextTable::GetTextById(kEmptyNoticeText));
        return SendResult::Empty;
    }
    // Tested after the text, so an empty text gets its notice even when the player owns no item.
    if (itemCount <= 0) return SendResult::NoItem;
    framework::Facade::InstanceBase().SendNotification(chat_names::kSendBroadcast, engine::Value(Prepare(typed)));
    return SendResult::Sent;
}

void BroadcastRoom::ShowItemPrompt() {
    if (ICountPicker* prompt = engine::Service<ICountPicker>::Get()) prompt->ShowCountPicker();
}

}  // namespace features
