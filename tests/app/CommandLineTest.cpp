#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {
// The options of an unattended run: the pace of headless time and the start file of the built-in
// match player, with the errors a mistyped value gets.
TEST(CommandLineTest, PaceAndAutoplayStart) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        double speed;  // 0: none given
        std::string startFile;
        std::string error;
    };
    const Case cases[] = {
        {{"--headless", "--speed", "4", "--autoplay", "--autoplay-start", "/tmp/go"}, true, 4, "/tmp/go", ""},
        {{"--speed", "0.5"}, true, 0.5, "", ""},
        {{"--autoplay"}, true, 0, "", ""},
        {{"--speed", "0"}, false, 0, "", "--speed needs a number above 0, not \"0\""},
        {{"--speed", "-2"}, false, 0, "", "--speed needs a number above 0, not \"-2\""},
        {{"--speed", "fast"}, false, 0, "", "--speed needs a number above 0, not \"fast\""},
        {{"--speed"}, false, 0, "", "--speed needs a value"},
        {{"--autoplay-start"}, false, 0, "", "--autoplay-start needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        CommandLine cl;
        std::string error;
        ASSERT_EQ(cl.Parse(c.args, error), c.ok) << error;
        EXPECT_EQ(error, c.error);
        if (!c.ok) continue;
        EXPECT_EQ(cl.speed.value_or(0), c.speed);
        EXPECT_EQ(cl.autoplayStart, c.startFile);
    }
}
}  // namespace
