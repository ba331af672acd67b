/*
 * Brings the client up on development data and hands it messages built from chosen field values,
 * with no connection involved. StartMainScene has to run first: the facade's start-up puts the
 * reply handlers on the message hub, and HandledTypes finds a message class only by its listeners
 * there. A caller can then fill a message of such a class through FillFields, encode it itself and
 * pass the bytes to Deliver. The tables, platform, screen and hub are process-wide, and nothing
 * here puts them back afterwards.
 */
#include "MainSceneHarness.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <system_error>

#include "app/MainSceneView.h"
#include "app/Startup.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "features/scenes/DevData.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "net/Message.h"
#include "net/Registry.h"

namespace support {

// A folder that cannot be opened gives an empty walk instead of an exception, because the iterator
// takes an error code; the result is then 0.
int LoadDevTables(const std::filesystem::path& folder) {
    int loaded = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "res" / "config", error)) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = framework::ConfigTables::kTableSuffix;
        // The size test comes first because the subtraction after it is unsigned and would wrap
        // for a shorter name. A file named exactly like the suffix is skipped too, as its table
        // name would be empty.
        if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string text = features::scenes::DevConfigFile(file, folder);
        if (text.empty()) continue;
        framework::ConfigTables::Instance().SetTableForTests(file.substr(0, file.size() - suffix.size()),
                                                             framework::Json::Deserialize(text));
        ++loaded;
    }
    // Set even when no table was found, so the returned count is the only sign of an empty folder.
    framework::ConfigTables::Instance().SetLoadedForTests();
    return loaded;
}

int StartMainScene(const std::filesystem::path& devdata, float delta) {
    engine::Debug::SetEcho(false);
    engine::Screen::SetResolution(1136, 640, true);
    engine::Engine::UseDeterministic(delta);
    engine::Application::SetPersistentDataPath(devdata.string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    app::RegisterAreas();
    const int tables = LoadDevTables(devdata);
    app::BuildMainSceneView();
    framework::AppFacade::Instance().Startup();
    // The ground and the own character load.
    auto& loader = framework::ResourceLoader::Instance();
    // Runs at least 30 frames, then stops at the first check that finds nothing loading or queued,
    // and at 600 in any case. A loader idle after frame 12 still gets its 30; one that never goes
    // idle ends the loop at 600 without an error.
    for (int i = 0; i < 600 && (i < 30 || !loader.loading().empty() || !loader.queued().empty()); ++i)
        engine::Engine::Step();
    return tables;
}

std::vector<const net::MessageType*> HandledTypes() {
    std::vector<const net::MessageType*> handled;
    // Types with a negative id are dropped before a hub key is made from the id.
    for (const net::MessageType* type : net::MessageRegistry::Instance().Types())
        if (type->messageId >= 0 && framework::MessageHub::ListenerCount(framework::KeyOf(type->messageId)) > 0)
            handled.push_back(type);
    std::sort(handled.begin(), handled.end(), [](auto* a, auto* b) { return a->messageId < b->messageId; });
    return handled;
}

void Deliver(int32_t id, const std::vector<uint8_t>& payload) {
    framework::NetPacket packet;
    // The braces zero the whole header, so every byte after the id stays 0. Id 567 (0x237) begins
    // it as 37 02 00 00.
    framework::NetPacket::HeaderBytes header{};
    std::memcpy(header.data(), &id, 4);  // little-endian id, result code 0
    packet.SetHeader(header);
    if (!payload.empty()) packet.CopyPayload(payload.data(), payload.size());
    framework::MessageHub::Broadcast(id, engine::Value(framework::SharePacket(std::move(packet))));
}

namespace {

// For unsigned types edges 1 and 3 give the same value, since T(-1) wraps to the maximum. The
// minimum comes from lowest() because min() of a float type is its smallest positive normal
// number.
template <class T>
T EdgeOf(int edge, uint64_t raw) {
    using Limits = std::numeric_limits<T>;
    switch (edge) {
        case 0:
            return T(0);
        case 1:
            return T(-1);
        case 2:
            return Limits::lowest();
        case 3:
            return Limits::max();
        case FieldValues::kOne:
            return T(1);
        default: {
            // Copies bits instead of converting, so a float or double can come out as NaN or
            // infinity. A four-byte type takes only the first four bytes of raw.
            T v;
            std::memcpy(&v, &raw, sizeof v);
            return v;
        }
    }
}

template <class T>
T Next(FieldValues& values) {
    // Edge() is asked once per number and Raw() only after a negative edge, which matters to a
    // source that hands out its values in sequence.
    const int edge = values.Edge();
    return EdgeOf<T>(edge, edge < 0 ? values.Raw() : 0);
}

// Follows the number edges as zero or not: -1, the maximum and 1 give true, while 0 and the
// minimum give false. Raw bits count by their lowest one.
bool NextBool(FieldValues& values) {
    const int edge = values.Edge();
    return edge < 0 ? (values.Raw() & 1) != 0 : edge == 1 || edge == 3 || edge == FieldValues::kOne;
}

// Appends to what the list already holds. T must be the exact element type behind the pointer, as
// the cast checks nothing.
template <class T>
void FillList(void* list, FieldValues& values) {
    auto& v = *static_cast<std::vector<T>*>(list);
    const size_t n = values.ListLength();
    for (size_t k = 0; k < n; ++k) v.push_back(Next<T>(values));
}

}  // namespace

// Recursion ends by depth, so a message class that contains itself is no problem. With depth 4 the
// sub-messages get 3, 2, 1 and 0; the one at 0 still has its plain fields filled, but its own
// sub-messages are left as they are. List lengths multiply on the way down: two elements per list
// can mean 2 + 4 + 8 + 16 sub-messages for a single self-nested field.
void FillFields(net::MessageBase& message, FieldValues& values, int depth) {
    net::FieldSlot* slots = message.Slots();
    const uint32_t count = message.Type().fieldCount;
    for (uint32_t i = 0; i < count; ++i) {
        net::FieldSlot& s = slots[i];
        void* object = s.GetObject();
        const bool repeated = s.IsRepeated();
        switch (s.ValueType()) {
            case net::kInt32:
                if (repeated)
                    FillList<int32_t>(object, values);
                else
                    s.SetInt32(Next<int32_t>(values));
                break;
            case net::kInt64:
                if (repeated)
                    FillList<int64_t>(object, values);
                else
                    s.SetInt64(Next<int64_t>(values));
                break;
            case net::kUInt32:
                if (repeated)
                    FillList<uint32_t>(object, values);
                else
                    s.SetUInt32(Next<uint32_t>(values));
                break;
            case net::kUInt64:
                if (repeated)
                    FillList<uint64_t>(object, values);
                else
                    s.SetUInt64(Next<uint64_t>(values));
                break;
            case net::kFloat:
                if (repeated)
                    FillList<float>(object, values);
                else
                    s.SetFloat(Next<float>(values));
                break;
            case net::kDouble:
                if (repeated)
                    FillList<double>(object, values);
                else
                    s.SetDouble(Next<double>(values));
                break;
            case net::kBool:
                if (repeated) {
                    // std::vector<bool> packs its elements, and raw bits copied into a bool might
                    // be no valid bool, so this list goes through NextBool instead of FillList.
                    auto& v = *static_cast<std::vector<bool>*>(object);
                    const size_t n = values.ListLength();
                    for (size_t k = 0; k < n; ++k) v.push_back(NextBool(values));
                } else {
                    s.SetUInt32(NextBool(values) ? 1 : 0);
                }
                break;
            case net::kString:
                if (!object) break;
                if (repeated) {
                    auto& v = *static_cast<std::vector<std::string>*>(object);
                    const size_t n = values.ListLength();
                    for (size_t k = 0; k < n; ++k) v.push_back(values.Text());
                } else {
                    *static_cast<std::string*>(object) = values.Text();
                }
                break;
            case net::kMessage:
                if (!object || !s.GetType() || depth <= 0) break;
                if (repeated) {
                    const size_t n = values.ListLength();
                    for (size_t k = 0; k < n; ++k) FillFields(*s.GetType()->append(object), values, depth - 1);
                } else {
                    FillFields(*static_cast<net::MessageBase*>(object), values, depth - 1);
                }
                break;
            default:
                break;
        }
    }
    // Comes after the loop, once the slots have their values. Each sub-message has made its own
    // call by then, at the end of its recursive fill.
    message.LoadSlots();
}

}  // namespace support
