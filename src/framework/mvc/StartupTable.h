// The order of the game's start-up registration: the feature modules'
// command classes (each for its list of notification names) and the feature
// proxies. Each module registers its entry at its slot when the program
// starts (AppFacade::SetCommandEntry / SetProxyEntry); the application facade
// then runs the filled slots in this order. The expected list length of each
// command slot is checked when its entry is set.
#pragma once

#include <cstdint>

namespace framework {

// Fixes two separate start-up sequences as enums, one for commands and one for proxies, so a
// slot's place in its list is both its array index and its turn to run. No enumerator has an
// explicit value, so numbering starts at 0 and moving or inserting a name renumbers those after
// it. kCommandSlotNameCounts runs parallel to CommandSlot and has to be edited in the same place:
// RequestHubCommand is 35, and element 35 of the table is 60. The assertions at the end pin the
// three sizes at compile time.
enum class CommandSlot : int32_t {
    ChatCommand, Module94Command, Module81Command, Module93Command, Module98Command, Module53Command,
    Module78Command, Module85Command, Module62Command, Module63Command, Module61Command, Module60Command,
    Module59Command, Module58Command, Module64Command, Module57Command, Module92Command, Module20Command,
    Module41Command, Module86Command, Module42Command, Module68Command, Module48Command, Module88Command,
    Module75Command, Module80Command, Module73Command, Module16Command, Module43Command, Module65Command,
    Module55Command, Module83Command, Module89Command, Module97Command, Module99Command, RequestHubCommand,
    Module51Command, Module56Command, Module69Command, Module44Command, Module08Command, Module82Command,
    Module26Command, Module52Command, Module46Command, Module25Command, ModelViewerCommand, Module06Command,
    Module15Command, Module05Command, Module91Command, Module39Command, Module01Command, Module02Command,
    Module33Command, Module66Command, Module100Command, Module77Command, Module87Command, Module40Command,
    Module32Command, Module24Command, Module04Command, Module49Command, Module03Command, Module38Command,
    Module36Command, Module74Command, Module96Command, Module35Command, Module72Command, Module71Command,
    Module95Command, Module09Command, Module34Command, Module29Command, Module19Command, Module31Command,
    Module30Command, Module22Command, Module70Command, Module21Command, Module47Command, Module10Command,
    Module18Command, Module84Command, Module14Command, Module17Command, ExternalLinkCommand, Module13Command,
    Module27Command, Module28Command, Module12Command, Module37Command, Module90Command,
    // Stays last: it equals the number of slots before it, and is not a slot itself. The last real
    // slot, Module90Command, is 94, so this is 95.
    Count
};

// Number of notification names each command slot registers.
inline constexpr int32_t kCommandSlotNameCounts[] = {
    9, 15, 6, 4, 6, 36, 9, 10, 2, 4, 1, 1, 2, 3, 3, 1,
    8, 4, 2, 2, 6, 8, 8, 14, 16, 2, 10, 3, 3, 45, 12, 6,
    2, 11, 10, 60, 6, 5, 3, 1, 5, 8, 8, 6, 7, 8, 2, 4,
    2, 2, 2, 2, 2, 2, 5, 4, 3, 3, 6, 2, 4, 3, 2, 5,
    6, 5, 10, 2, 4, 5, 1, 5, 4, 9, 7, 8, 3, 4, 4, 23,
    9, 5, 4, 3, 3, 4, 4, 2, 1, 4, 2, 5, 4, 3, 1,
};

// Not the command order with other suffixes, so an index from one enum must not be used for the
// other: Module94Command is 1 but Module94Proxy is 28. The sets differ too: Module80Command has no
// proxy here, and Module101Proxy has no command.
enum class ProxySlot : int32_t {
    ChatProxy, Module101Proxy, Module103Proxy, Module102Proxy, Module63Proxy, Module61Proxy,
    Module60Proxy, Module59Proxy, Module62Proxy, Module64Proxy, Module58Proxy, Module57Proxy,
    Module78Proxy, Module92Proxy, Module20Proxy, Module48Proxy, Module41Proxy, Module42Proxy,
    Module86Proxy, Module68Proxy, Module53Proxy, Module98Proxy, Module93Proxy, Module88Proxy,
    Module81Proxy, Module75Proxy, Module73Proxy, Module65Proxy, Module94Proxy, Module55Proxy,
    Module83Proxy, Module97Proxy, Module79Proxy, Module89Proxy, Module99Proxy, RequestHubProxy,
    Module51Proxy, Module56Proxy, Module69Proxy, Module44Proxy, Module08Proxy, Module82Proxy,
    Module26Proxy, Module85Proxy, Module16Proxy, Module52Proxy, Module46Proxy, Module25Proxy,
    ModelViewerProxy, Module43Proxy, Module06Proxy, Module37Proxy, Module90Proxy, Module05Proxy,
    Module15Proxy, Module91Proxy, Module39Proxy, Module01Proxy, Module02Proxy, Module33Proxy,
    Module100Proxy, Module66Proxy, Module77Proxy, Module67Proxy, Module87Proxy, Module40Proxy,
    Module32Proxy, Module24Proxy, Module04Proxy, Module49Proxy, Module03Proxy, Module38Proxy,
    Module36Proxy, Module96Proxy, Module74Proxy, Module35Proxy, Module95Proxy, Module71Proxy,
    Module72Proxy, Module09Proxy, Module34Proxy, Module29Proxy, Module19Proxy, Module31Proxy,
    Module30Proxy, Module21Proxy, Module22Proxy, Module47Proxy, Module10Proxy, Module18Proxy,
    Module84Proxy, Module70Proxy, Module14Proxy, ExternalLinkProxy, Module17Proxy, Module13Proxy,
    Module27Proxy, Module28Proxy, Module12Proxy, Module23Proxy,
    // New proxies go above this line, or the total misses them.
    Count
};

// Adding or removing a command means changing this number, the next one and the count table
// together.
static_assert(static_cast<int32_t>(CommandSlot::Count) == 95);
// The array takes its length from its initializers, so a dropped count would otherwise compile and
// leave slot 94 past the end. Only the length is compared: two swapped slots with unswapped counts
// still pass.
static_assert(sizeof(kCommandSlotNameCounts) / sizeof(int32_t) == 95);
// Proxies have no table of counts beside them, so only the enum's size is held here.
static_assert(static_cast<int32_t>(ProxySlot::Count) == 100);

}  // namespace framework
