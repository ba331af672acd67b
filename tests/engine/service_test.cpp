// The slot of a service interface: install, look-up, the one log line for a
// missing implementation, and the scoped installer of the tests.
#include "engine/core/Service.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Testing.h"

namespace {

// The kServiceName text turns up in the missing-service log line and in the declared list, and the
// tests below match it as literals, so a rename has to reach those too.
class IGreeter {
public:
    static constexpr const char* kServiceName = "test::IGreeter";
    virtual ~IGreeter() = default;
    virtual std::string Greet() = 0;
};

struct Greeter : IGreeter {
    explicit Greeter(std::string w) : word(std::move(w)) {}
    std::string Greet() override { return word; }
    std::string word;
};

using Slot = engine::Service<IGreeter>;

// Counts only plain Log entries, so a report raised as a warning or an error would not be found
// here.
int MissingLines(const engine::test::LogCapture& log) {
    return log.Count(engine::LogType::Log, "service test::IGreeter is not installed");
}

}  // namespace

TEST(Service, AMissingImplementationIsReportedOnceUntilTheSlotChanges) {
    engine::test::LogCapture log;
    // Installing null empties the slot, so the counts below start from a known state whatever ran
    // before.
    Slot::Install(nullptr);
    EXPECT_EQ(Slot::Get(), nullptr);
    EXPECT_EQ(Slot::Get(), nullptr);
    EXPECT_EQ(Slot::Find(), nullptr);
    EXPECT_EQ(MissingLines(log), 1);

    Greeter a("a");
    Slot::Install(&a);
    ASSERT_EQ(Slot::Get(), &a);
    EXPECT_EQ(Slot::Get()->Greet(), "a");
    // Emptying the slot arms the report again: the next Get takes the count from 1 to 2.
    Slot::Uninstall(&a);
    EXPECT_FALSE(Slot::Installed());
    EXPECT_EQ(Slot::Get(), nullptr);  // missing again: a second line
    EXPECT_EQ(MissingLines(log), 2);
    // Find never logs.
    EXPECT_EQ(Slot::Find(), nullptr);
    EXPECT_EQ(MissingLines(log), 2);
}

TEST(Service, InstallReplacesAndUninstallTakesOutOnlyTheInstalledOne) {
    Greeter a("a"), b("b");
    Slot::Install(&a);
    Slot::Install(&b);
    EXPECT_EQ(Slot::Find(), &b);
    // Uninstall compares addresses, so a late uninstall by a replaced service cannot remove its
    // successor.
    Slot::Uninstall(&a);  // not the one in the slot
    EXPECT_EQ(Slot::Find(), &b);
    Slot::Uninstall(&b);
    EXPECT_EQ(Slot::Find(), nullptr);
}

TEST(Service, ScopedServicesNestAndPutTheEarlierOneBack) {
    Greeter outer("outer"), inner("inner");
    Slot::Install(&outer);
    {
        engine::ScopedService<IGreeter> scoped(&inner);
        EXPECT_EQ(Slot::Get()->Greet(), "inner");
        {
            // A scoped null hides the service around it: the slot reads as empty inside this
            // block, and leaving it brings inner back.
            engine::ScopedService<IGreeter> none(nullptr);
            EXPECT_FALSE(Slot::Installed());
        }
        EXPECT_EQ(Slot::Find(), &inner);
    }
    EXPECT_EQ(Slot::Find(), &outer);
    // The slot hands out the address of a local, so it must be emptied before outer dies. The
    // declared-list test below also expects IGreeter to be absent.
    Slot::Uninstall(&outer);
}

namespace {

// Read only through Installed(): still one the code calls.
class IQuietHelper {
public:
    static constexpr const char* kServiceName = "test::IQuietHelper";
    virtual ~IQuietHelper() = default;
};

// Only ever installed, never read: nothing calls it.
class IUnreadHelper {
public:
    static constexpr const char* kServiceName = "test::IUnreadHelper";
    virtual ~IUnreadHelper() = default;
};

// This look-up is what puts IQuietHelper in the declared list; without it the type would stand
// like IUnreadHelper.
bool QuietHelperInstalled() { return engine::Service<IQuietHelper>::Installed(); }

// The result points into the list passed in, so it lasts only as long as that list. A temporary
// list is fine within a single expression.
const engine::DeclaredService* Declared(const std::vector<engine::DeclaredService>& list, const std::string& name) {
    for (const auto& d : list)
        if (d.name == name) return &d;
    return nullptr;
}

}  // namespace

TEST(Service, EverySlotTheCodeReadsIsDeclaredFromTheStartWithItsState) {
    // Nothing has run the look-ups yet in this test; the code that holds
    // them is loaded, and that is enough.
    struct Unread : IUnreadHelper {
    } unread;
    engine::Service<IUnreadHelper>::Install(&unread);
    auto list = engine::DeclaredServices();
    ASSERT_NE(Declared(list, "test::IGreeter"), nullptr);
    ASSERT_NE(Declared(list, "test::IQuietHelper"), nullptr);
    // Installing alone does not declare a slot; only code that reads it does.
    EXPECT_EQ(Declared(list, IUnreadHelper::kServiceName), nullptr);
    engine::Service<IUnreadHelper>::Uninstall(&unread);
    EXPECT_FALSE(Declared(list, "test::IGreeter")->installed);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; }));
    auto missing = engine::UninstalledServices();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "test::IGreeter"), missing.end());

    Greeter a("a");
    engine::ScopedService<IGreeter> installed(&a);
    EXPECT_TRUE(Declared(engine::DeclaredServices(), "test::IGreeter")->installed);
    // The vector is a copy taken at the time of the call, so it must be fetched again after the
    // install.
    missing = engine::UninstalledServices();
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "test::IGreeter"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "test::IQuietHelper"), missing.end());
    EXPECT_FALSE(QuietHelperInstalled());
}
