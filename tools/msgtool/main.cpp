// msgtool: encodes, decodes and lists the protocol's messages.
//   msgtool encode MsgNNNN JSON   prints the payload as lowercase hex; the JSON
//                                 names fields by number ("1") or by member
//                                 name ("account", fieldN for an unnamed one)
//   msgtool decode MsgNNNN HEX    prints the typed fields as JSON, keyed by
//                                 member name
//   msgtool list                  one line per class: name, message id (or -), field count
// Bad input: one line on standard error, exit status 2.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "MessageJson.h"
#include "net/Registry.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: msgtool encode MsgNNNN JSON | decode MsgNNNN HEX | list\n");
    return 2;
}

int Bad(const std::string& what) {
    std::fprintf(stderr, "msgtool: %s\n", what.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    net::MessageRegistry& registry = net::MessageRegistry::Instance();
    try {
        if (command == "list") {
            if (argc != 2) return Usage();
            std::vector<const net::MessageType*> types = registry.Types();
            std::sort(types.begin(), types.end(), [](const net::MessageType* a, const net::MessageType* b) {
                return a->classNumber < b->classNumber;
            });
            for (const net::MessageType* t : types) {
                std::string id = t->messageId < 0 ? "-" : std::to_string(t->messageId);
                std::printf("%s %s %u\n", t->name, id.c_str(), t->fieldCount);
            }
            return 0;
        }
        if (command != "encode" && command != "decode") return Usage();
        if (argc != 4) return Usage();
        std::string name = argv[2];
        std::unique_ptr<net::MessageBase> message = registry.Create(name);
        if (!message) return Bad("unknown message class '" + name + "'");
        if (command == "encode") {
            msgjson::Json json;
            try {
                json = msgjson::Json::parse(argv[3]);
            } catch (const std::exception&) {
                return Bad("the argument is not valid JSON");
            }
            msgjson::FromJson(json, *message);
            std::vector<uint8_t> bytes = registry.Serialize(*message);
            std::printf("%s\n", msgjson::ToHex(bytes).c_str());
            return 0;
        }
        std::vector<uint8_t> bytes;
        if (!msgjson::FromHex(argv[3], bytes)) return Bad("the payload is not an even number of hex digits");
        message = registry.Deserialize(bytes, name);
        msgjson::Json json = msgjson::ToJson(*message, msgjson::Keys::Names);
        std::printf("%s\n", json.dump(-1, ' ', false, msgjson::Json::error_handler_t::replace).c_str());
        return 0;
    } catch (const msgjson::JsonError& e) {
        return Bad(e.what());
    } catch (const std::exception& e) {
        return Bad(e.what());
    }
}
