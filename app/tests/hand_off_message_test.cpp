// The message that hands a later start's files to the running window: written and read back,
// read as it arrives in pieces, and what breaks its rules.

#include "app/hand_off_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvel {
namespace {

using State = ReceivedHandOff::State;

TEST(HandOffMessage, WrittenAsLinesThenAnEmptyLine) {
    EXPECT_EQ(HandOffMessage({"/tmp/a.ldt"}), "/tmp/a.ldt\n\n");
    EXPECT_EQ(HandOffMessage({"/home/ольга/DL226.ldt", "/tmp/a b.ies"}),
              "/home/ольга/DL226.ldt\n/tmp/a b.ies\n\n");
}

TEST(HandOffMessage, FilesThatCannotBeHandedOver) {
    const struct {
        const char* what;
        std::vector<std::string> files;
    } cases[] = {
        {"no file", {}},
        {"a relative path", {"/tmp/a.ldt", "lamps/a.ldt"}},
        {"an empty path", {""}},
        {"a line feed in a path", {"/tmp/a\n.ldt"}},
        {"a NUL byte in a path", {std::string("/tmp/a\0.ldt", 11)}},
        {"too many files",
         std::vector<std::string>(static_cast<std::size_t>(MaxHandedFiles) + 1, "/a")},
        {"too long", {"/" + std::string(static_cast<std::size_t>(MaxHandOffBytes), 'a')}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HandOffMessage(c.files), "") << c.what;
    }
    EXPECT_NE(HandOffMessage(std::vector<std::string>(MaxHandedFiles, "/a")), "");
}

TEST(HandOffMessage, ReadBackAsWritten) {
    const std::vector<std::vector<std::string>> lists = {
        {"/tmp/a.ldt"},
        {"/home/ольга/Загрузки/DL226.ldt", "/tmp/a b.ies", "/x"},
        std::vector<std::string>(MaxHandedFiles, "/tmp/a.ldt"),
    };
    for (const auto& files : lists) {
        const std::string message = HandOffMessage(files);
        const ReceivedHandOff read = ReadHandOffMessage(message);
        EXPECT_EQ(read.state, State::Complete);
        EXPECT_EQ(read.files, files);
        // Arriving in pieces, every part before the last byte waits for more.
        for (std::size_t cut = 1; cut < message.size(); cut += 1 + message.size() / 50) {
            EXPECT_EQ(ReadHandOffMessage(message.substr(0, cut)).state, State::Incomplete) << cut;
        }
    }
}

TEST(HandOffMessage, StrayMessagesAreRefused) {
    const struct {
        const char* what;
        std::string received;
    } cases[] = {
        {"no file", "\n"},
        {"a relative path", "lamps/a.ldt\n\n"},
        {"more after the end", "/tmp/a.ldt\n\nextra"},
        {"an empty line between paths", "/tmp/a.ldt\n\n/tmp/b.ldt\n\n"},
        {"a NUL byte", std::string("/tmp/a\0.ldt\n\n", 13)},
        {"too many files",
         [] {
             std::string text;
             for (int i = 0; i <= MaxHandedFiles; ++i) {
                 text += "/tmp/a.ldt\n";
             }
             return text + '\n';
         }()},
        {"too long", std::string(static_cast<std::size_t>(MaxHandOffBytes) + 1, 'a')},
    };
    for (const auto& c : cases) {
        const ReceivedHandOff read = ReadHandOffMessage(c.received);
        EXPECT_EQ(read.state, State::Refused) << c.what;
        EXPECT_TRUE(read.files.empty()) << c.what;
    }
}

} // namespace
} // namespace zorvel
