// The client's version: the stamp the notice board appends to its address
// and the text that ends the login query's extra part.
#pragma once

#include <cstdint>

namespace boot {

struct ClientVersion {
    static constexpr int64_t kStamp = 201504130000;
    static constexpr const char* kText = "1.0.0";
};

}  // namespace boot
