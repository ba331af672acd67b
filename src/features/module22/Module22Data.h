// Module22's shared values: what the first tab panel takes from the state
// record it shows (whether it is the own group's, its name, the flag the
// count panel reads), the last result and versus records pushed by the
// server and the state value two pushed replies set. The proxy, the windows
// and the panels of Module22 read and write them; Module82 reads the flag
// when it adds a count panel. Reset() empties them: the proxy calls it when
// it is made at start-up, so a second login starts clean.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace net {
class Msg0867;
class Msg0876;
}  // namespace net

namespace features {

struct Module22Data {
    // The shown state record is the own character's group.
    static inline bool Flag1 = false;
    // The shown record's name; none before a record has been shown.
    static inline std::optional<std::string> Name;
    // The shown record's field 10 is 1.
    static inline bool Flag2 = false;
    static inline std::shared_ptr<net::Msg0867> LastResult;
    // 0 waiting, 1 or 2 an outcome.
    static inline int32_t State = 0;
    static inline std::shared_ptr<net::Msg0876> LastVersus;

    static void Reset();
};

}  // namespace features
