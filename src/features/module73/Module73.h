// What Module73 keeps on a player's record: its item table
// (PlayerData.Module73Items), filled for the own character from the
// own-character record.
#pragma once

#include <cstdint>
#include <map>

namespace framework {
class PlayerData;
}

namespace features {

struct Module73Data {
    int64_t Id = 0;
    int32_t CounterA = 0;
    int32_t CounterB = 0;
};

// PlayerData.Module73Items, in the record's module states.
struct Module73Items {
    std::map<int32_t, Module73Data> Items;
};
Module73Items& Module73ItemsOf(framework::PlayerData& player);

// The key under which the own-character record's item is kept.
inline constexpr int32_t kModule73OwnItemKey = 22;

// Its part of the own-character record.
void RegisterModule73();

}  // namespace features
