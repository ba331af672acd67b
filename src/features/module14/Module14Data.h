// Module14's hub data, which the request hub's list view shows in three
// tabs: one list of entries a tab (tab 0 and 1 from the two hub lists, tab 2
// the summary's items merged by name), and the summary's two values and its
// countdown. The hub view itself is reached through IModule14HubView
// (installed by the request hub's map rank panel).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace features {

struct HubViewEntry {
    int32_t Number = 0;
    std::string Name;
    std::string Count;  // a decimal number
    float X = 0, Y = 0;
    bool operator==(const HubViewEntry&) const = default;
};

class Module14Data {
public:
    // By tab state; a state holds a list once its reply came (a reply with
    // no rows stores an empty one), so the panel tells the two apart.
    static inline std::map<int32_t, std::vector<HubViewEntry>> Lists;
    static inline int32_t ValueA = 0;
    static inline int32_t ValueB = 0;
    static inline int64_t Countdown = 0;

    // One entry a name, in the order the names first come, each with the
    // first entry's number and position and the sum of the counts (a count
    // that is no number counts 0).
    static std::vector<HubViewEntry> MergeByName(const std::vector<HubViewEntry>& list);
    static void ResetForTests();
};

// The request hub's list view, as Module14's proxy needs it.
class IModule14HubView {
public:
    static constexpr const char* kServiceName = "features::IModule14HubView";
    virtual ~IModule14HubView() = default;
    // Whether the view exists, and the tab it shows.
    virtual bool Exists() = 0;
    virtual int32_t CurrentTab() = 0;
    virtual void Refresh() = 0;
    // Restarts its one-second countdown from that many seconds.
    virtual void SetCountdown(int64_t seconds, bool restart) = 0;
    virtual void ShowSuccessLabel() = 0;
};

}  // namespace features
