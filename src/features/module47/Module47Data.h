// Module47, the collection of entries filled with pieces: its notifications,
// the bodies of its requests, the entry record as the server sends it and
// the data every view of the module shares (the configuration table, the
// marked entry ids, the pulsing piece sprites and the relation of an entry
// to its pieces). The feature jump sets Module47Window's remembered entry.
//
// An entry with id E owns the pieces E + 1 .. E + N (N from the entry's
// piece positions in the table); a piece id turns back into its entry id
// with its last decimal digit set to 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace framework {
class ItemData;
}
namespace uikit {
class UIElement;
}

namespace features {

// One entry of the player (a Msg1139).
struct Module47Entry {
    int32_t completed = 0;  // 1: completed; while 0 the window shows the piece slots
    int32_t level = 0;
    int32_t progress = 0;         // cumulative over the levels
    int32_t option = 0;           // 1: on
    std::vector<int32_t> placed;  // placed piece indices 1..7
    int32_t id = 0;
    bool HasPlaced(int32_t index) const;
    bool operator==(const Module47Entry&) const = default;
};

// Places pieces into an entry: the listed piece (mode 0) or every held one (mode 1).
struct Module47PlaceBody {
    int32_t groupId = 0;
    std::vector<int32_t> pieceIds;
    int32_t placeMode = 0;
    bool operator==(const Module47PlaceBody&) const = default;
};

struct Module47OptionBody {
    int32_t optionValue = 0;
    int32_t entryId = 0;
    bool operator==(const Module47OptionBody&) const = default;
};

struct Module47Notes {
    static constexpr framework::NotificationDef<> RequestEntries{"Module47Notes.RequestEntries"};
    static constexpr framework::NotificationDef<Module47PlaceBody> PlacePieces{"Module47Notes.PlacePieces"};
    static constexpr framework::NotificationDef<Module47OptionBody> ChooseOption{"Module47Notes.ChooseOption"};
    static constexpr framework::NotificationDef<std::vector<Module47Entry>> EntryList{"Module47Notes.EntryList"};
    static constexpr framework::NotificationDef<Module47Entry> EntryUpdated{"Module47Notes.EntryUpdated"};
    static constexpr framework::NotificationDef<Module47Entry> EntryRefreshed{"Module47Notes.EntryRefreshed"};
};

class Module47Data {
public:
    using ItemPtr = std::shared_ptr<framework::ItemData>;

    // The entry id of a piece id: its last decimal digit set to 0.
    static int32_t GroupOf(int32_t pieceId) { return pieceId / 10 * 10; }

    // The configuration table (loaded on first use; kept only when it is an object).
    static const framework::JsonValue* GetTable();
    // The entry's row, its piece positions ([x, y] per piece) and its picture name.
    static const framework::JsonValue* Row(int32_t entryId);
    static const framework::JsonValue* PiecePositions(int32_t entryId);
    static int32_t PieceCount(int32_t entryId);

    // The N pieces of the entry; a piece the bag does not know is held 0 times.
    static std::vector<ItemPtr> GetPieceItems(int32_t entryId);
    // Of the seven pieces E + 1 .. E + 7, the ids held at least once.
    static std::vector<int32_t> OwnedPieceIds(int32_t entryId);
    static bool HasOwnedPieces(int32_t entryId);
    // Whether piece k of the entry is held.
    static bool HasPiece(int32_t entryId, int32_t k);
    // A held piece that is not placed yet, or any held piece of a completed entry.
    static bool HasPendingPiece(const Module47Entry& entry);

    // The marked entry ids of the server's last list of them.
    static inline std::vector<int32_t> markedIds;
    static bool IsMarked(int32_t entryId);

    // The pulse of the held, not yet placed pieces on the picture.
    static void AddPieceSprite(uikit::UIElement* sprite);
    static void ClearPieceSprites();
    static void StartPulse(float min, float max, float period);
    static void StopPulse();
    static void PulseTick();
    // The alpha of the pulse at a tick count.
    static float PulseAlpha(int32_t counter, float min, float max, float period);
    static int32_t pulseCounter;
    static size_t PieceSpriteCount() { return pieceSprites.size(); }

    static void ResetForTests();

private:
    static inline std::vector<engine::Handle<engine::Object>> pieceSprites;
    static inline float pulseMin = 0, pulseMax = 0, pulsePeriod = 0;
};

}  // namespace features
