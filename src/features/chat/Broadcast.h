// The broadcast window's rules without its widgets: the room of 30 units
// that a broadcast text may fill (a CJK character counts double), the typed
// character's check, and the send step: an empty or untouched text gets a
// notice, a text goes out stripped of markup and masked by the word filter
// while the player owns a broadcast item; without one the item prompt
// offers the item instead.
#pragma once

#include <cstdint>
#include <string>

namespace features {

class BroadcastRoom {
public:
    static constexpr int32_t kRoom = 30;
    static constexpr int32_t kPlaceholderText = 110244;
    static constexpr int32_t kEmptyNoticeText = 110245;

    // 2 for each character in U+4E01..U+9FBA, 1 for any other.
    static int32_t Weight(const std::string& text);
    // 30 - weight / 2; 0 when that is below 1.
    static int32_t RoomFor(const std::string& text);
    // The typed character, or 0 (refused) when no room is left.
    static char16_t Validate(int32_t room, char16_t typed) { return room != 0 ? typed : char16_t(0); }

    enum class SendResult { Sent, Empty, NoItem };
    // Sends ChatNote.SendBroadcast with the prepared text when itemCount > 0.
    static SendResult Send(const std::string& typed, int64_t itemCount);
    // What goes to the server: the markup stripped, forbidden words masked.
    static std::string Prepare(const std::string& typed);
    // The item prompt panel, shown where a broadcast finds no broadcast
    // item: Module49's count window, in which the player picks how many
    // broadcast items to get (its confirm sends ChatNote.Send0750).
    static void ShowItemPrompt();
};

}  // namespace features
