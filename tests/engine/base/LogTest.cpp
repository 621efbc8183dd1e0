#include "support/TestGame.h"

#include <thread>

namespace nox::test {
namespace {

TEST(LogThreadTest, TheSinkHearsOneEntryAtATime) {
    int entries = 0;
    Log::Redirect([&](LogLevel, std::string_view) { ++entries; });
    const auto write = [] {
        for (int i = 0; i < 1000; ++i)
            Log::Info("entry {}", i);
    };
    std::thread other(write);
    write();
    other.join();
    Log::Redirect({});
    EXPECT_EQ(entries, 2000);
}

} // namespace
} // namespace nox::test
