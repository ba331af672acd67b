// Module43's shared data: the owned scene objects of the last entry list,
// sorted into their three groups, the group the own character last asked
// for and the time the list arrived (countdowns subtract the time passed
// since then). The windows, the tracker panel and the main screen read it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace net {
class Msg1089;
}

namespace features {

// One entry of the list reply.
struct Module43Record {
    int32_t key = 0;       // configuration key (name, model and rewards)
    int64_t entityId = 0;  // the scene object
    int32_t secondsLeft = 0;
    std::optional<int64_t> linkedId;  // the linked record's entity, when there is one
    std::string ownerName;
    int64_t ownerId = 0;  // 0: no owner
    int32_t group = 0;    // 1-3

    static Module43Record From(const net::Msg1089& m);
};

class Module43Data {
public:
    using Group = std::optional<std::vector<Module43Record>>;

    static inline int32_t currentGroup = 0;
    static inline int32_t arrivalTime = 0;
    // Groups 1-3 at indices 0-2; an empty slot until a list arrives.
    static inline std::array<Group, 3> groups{};

    // Sorts the entries in, in order. An entry whose group number lies
    // outside 1-3 stops the filling there (the ones before it stay): false.
    static bool Fill(std::vector<Module43Record> entries);
    // Throws std::out_of_range outside 0-2.
    static const Group& GetGroup(int32_t index);
    // In the current group, the linked id of the first entry of the entity
    // that has a linked record; 0 when there is none.
    static int64_t FindLinkedId(int64_t entityId);
    // The first entry of the group (0-2) with the key; null when none.
    static const Module43Record* FindByKey(int32_t group, int32_t key);
    // Empties the three slots (the current group and the arrival time stay).
    static void Reset();
    static void ResetForTests();
};

}  // namespace features
