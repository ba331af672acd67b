// What Module85 (the model track) shares: the progress record its proxy
// posts, the game-wide price query (any feature asks for the currency price
// of an item amount and hears the answer), the level value the track
// writes for other displays, and the track's configuration table.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace net {
class Msg0604;
class Msg0605;
}  // namespace net

namespace features {

// The progress of the track, copied from the progress reply.
struct Module85Progress {
    int32_t level = 0;
    int32_t state = 0;  // 1: started
    int32_t modelId = 0;
    int32_t value4 = 0;
    bool operator==(const Module85Progress&) const = default;
};

struct PriceQueryNote {
    // A Msg0604: one item entry (id, count) and the currency amount.
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0604>> PriceQueryRequest{"PriceQueryRequest"};
    // The price reply (its ownedAmount field is the price), whatever its code.
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0605>> PriceQueryResult{"PriceQueryResult"};
};

class Module85Data {
public:
    // The track's level, written by every progress reply; other displays read it.
    static inline int32_t SharedLevel = 0;
    // Whether steps are paid with currency (the toggle remembers it between openings).
    static inline bool CurrencyMode = false;

    static const framework::JsonValue* Table();
    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> table_;
};

}  // namespace features
