#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zorvel::CommandLineAction;

zorvel::CommandLine Parse(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"zorvel"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    return zorvel::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

struct Case {
    std::vector<std::string> arguments;
    CommandLineAction action;
};

class CommandLineTest : public testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, ChoosesTheAction) {
    const zorvel::CommandLine result = Parse(GetParam().arguments);
    EXPECT_EQ(result.action, GetParam().action);
    EXPECT_EQ(result.problem.empty(), GetParam().action != CommandLineAction::UsageError);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(Case{{}, CommandLineAction::Run}, Case{{"--help"}, CommandLineAction::ShowHelp},
                    Case{{"-h"}, CommandLineAction::ShowHelp},
                    Case{{"--version"}, CommandLineAction::ShowVersion},
                    Case{{"--version", "--help"}, CommandLineAction::ShowHelp},
                    // Qt's own options, with one dash or two, and their values pass to Qt.
                    Case{{"-platform", "offscreen"}, CommandLineAction::Run},
                    Case{{"--platform", "xcb"}, CommandLineAction::Run},
                    Case{{"-style", "Fusion", "-reverse"}, CommandLineAction::Run},
                    Case{{"-style=Fusion"}, CommandLineAction::Run},
                    Case{{"-display", ":1", "--version"}, CommandLineAction::ShowVersion},
                    // A value that looks like an option is still the option's value.
                    Case{{"-title", "--help"}, CommandLineAction::Run},
                    // Files to import.
                    Case{{"lamp.ldt"}, CommandLineAction::Run},
                    Case{{"--", "--help"}, CommandLineAction::Run},
                    // Mistakes.
                    Case{{"--frobnicate"}, CommandLineAction::UsageError},
                    Case{{"-x"}, CommandLineAction::UsageError},
                    Case{{"--help", "--bogus"}, CommandLineAction::UsageError},
                    Case{{"--versions"}, CommandLineAction::UsageError},
                    Case{{"-"}, CommandLineAction::UsageError},
                    Case{{"-platform"}, CommandLineAction::UsageError}));

// Every argument that is neither an option nor an option's value is a file, in order and as
// given; after "--" even what looks like an option.
TEST(CommandLineFiles, AreTheArgumentsLeftOver) {
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> files;
    } cases[] = {
        {{}, {}},
        {{"a.ldt"}, {"a.ldt"}},
        {{"a.ldt", "dir/b.IES", "/abs/c d.ies"}, {"a.ldt", "dir/b.IES", "/abs/c d.ies"}},
        {{"-style", "Fusion", "a.ldt", "-reverse", "b.ies"}, {"a.ldt", "b.ies"}},
        {{"-platform", "offscreen", "a.ldt"}, {"a.ldt"}},
        {{"a.ldt", "--", "-b.ldt", "--help"}, {"a.ldt", "-b.ldt", "--help"}},
    };
    for (const auto& c : cases) {
        const zorvel::CommandLine result = Parse(c.arguments);
        EXPECT_EQ(result.action, CommandLineAction::Run);
        EXPECT_EQ(result.files, c.files) << testing::PrintToString(c.arguments);
    }
    // --help and --version answer without looking at files.
    EXPECT_EQ(Parse({"a.ldt", "--help"}).action, CommandLineAction::ShowHelp);
}

TEST(CommandLineProblem, NamesTheArgument) {
    EXPECT_NE(Parse({"--frobnicate"}).problem.find("'--frobnicate'"), std::string::npos);
    EXPECT_NE(Parse({"-platform"}).problem.find("'-platform' needs a value"), std::string::npos);
}

TEST(CommandLineTexts, VersionIsTheProjectVersion) {
    EXPECT_EQ(zorvel::VersionText(), std::string("zorvel ") + ZORVEL_VERSION + "\n");
}

TEST(CommandLineTexts, UsageNamesEveryOption) {
    const std::string usage = zorvel::UsageText();
    EXPECT_TRUE(usage.starts_with("Usage: zorvel [OPTION]... [FILE]...\n"));
    for (const char* option : {"-h, --help", "--version", "-platform"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
