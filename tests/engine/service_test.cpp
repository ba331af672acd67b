// The slot of a service interface: install, look-up, the one log line for a
// missing implementation, and the scoped installer of the tests.
#include "engine/core/Service.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Testing.h"

namespace {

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

int MissingLines(const engine::test::LogCapture& log) {
    return log.Count(engine::LogType::Log, "service test::IGreeter is not installed");
}

}  // namespace

TEST(Service, AMissingImplementationIsReportedOnceUntilTheSlotChanges) {
    engine::test::LogCapture log;
    Slot::Install(nullptr);
    EXPECT_EQ(Slot::Get(), nullptr);
    EXPECT_EQ(Slot::Get(), nullptr);
    EXPECT_EQ(Slot::Find(), nullptr);
    EXPECT_EQ(MissingLines(log), 1);

    Greeter a("a");
    Slot::Install(&a);
    ASSERT_EQ(Slot::Get(), &a);
    EXPECT_EQ(Slot::Get()->Greet(), "a");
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
            engine::ScopedService<IGreeter> none(nullptr);
            EXPECT_FALSE(Slot::Installed());
        }
        EXPECT_EQ(Slot::Find(), &inner);
    }
    EXPECT_EQ(Slot::Find(), &outer);
    Slot::Uninstall(&outer);
}
