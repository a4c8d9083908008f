/*
 * Checks AnalyticsJournal, which keeps waiting events as lines in a file and records how much was
 * delivered in a companion .sent file. Append adds a line, Pending reads a batch without using it
 * up, and MarkSent moves the mark past that batch. A second journal on the same path plays the
 * part of the next run. Damaged files, pipes and the size limit are covered too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "services/analytics/AnalyticsJournal.h"

namespace {

class AnalyticsJournalTest : public ::testing::Test {
protected:
    std::filesystem::path file = AnalyticsJournal::DefaultFile();

    // Gives the text form of a batch, in which the last line ends with a newline too.
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + '\n';
        return text;
    }
};

TEST_F(AnalyticsJournalTest, DefaultFileIsInTheDataFolder) {
    EXPECT_EQ(file.parent_path(), engine::DataFolder::Path());
    EXPECT_EQ(file.filename(), "analytics.jsonl");
}

TEST_F(AnalyticsJournalTest, PendingLinesComeOldestFirstInBatchesUntilMarkedSent) {
    AnalyticsJournal journal(file);
    const std::vector<std::string> lines{R"({"n":1})", R"({"n":2})", R"({"n":3})"};
    for (const std::string& line : lines) journal.Append(line);

    const AnalyticsJournal::Batch first = journal.Pending(2);
    EXPECT_EQ(first.lineCount, 2u);
    EXPECT_EQ(first.lines, Joined({lines[0], lines[1]}));

    journal.MarkSent(first);
    const AnalyticsJournal::Batch rest = journal.Pending(10);
    EXPECT_EQ(rest.lineCount, 1u);
    EXPECT_EQ(rest.lines, Joined({lines[2]}));
}

TEST_F(AnalyticsJournalTest, ANewRunCarriesOnAfterWhatWasDelivered) {
    {
        AnalyticsJournal journal(file);
        journal.Append("delivered");
        journal.Append("waiting");
        // Only the first line is marked, so the next run must start at the second.
        journal.MarkSent(journal.Pending(1));
    }
    AnalyticsJournal nextRun(file);
    EXPECT_EQ(nextRun.Pending(10).lines, "waiting\n");
}

TEST_F(AnalyticsJournalTest, FileStartsAgainEmptyOnceEverythingIsDelivered) {
    AnalyticsJournal journal(file);
    journal.Append("one");
    journal.Append("two");
    journal.MarkSent(journal.Pending(10));

    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    EXPECT_EQ(journal.Pending(10).lineCount, 0u);

    journal.Append("three");
    EXPECT_EQ(journal.Pending(10).lines, "three\n");
    // The mark on disk must return to the start with the file; a stale one would make a new run
    // skip "three".
    AnalyticsJournal nextRun(file);
    EXPECT_EQ(nextRun.Pending(10).lines, "three\n");
}

TEST_F(AnalyticsJournalTest, LineCutShortByACrashIsDropped) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // journal opens. Without dropping the unfinished tail, "after" would be glued to it.
    std::ofstream(file, std::ios::binary) << "whole\n{\"cut\":";
    AnalyticsJournal journal(file);
    journal.Append("after");
    EXPECT_EQ(journal.Pending(10).lines, "whole\nafter\n");
}

TEST_F(AnalyticsJournalTest, MarkPastTheEndReadsAsTheStart) {
    // A crash after the file was emptied but before the mark followed.
    std::ofstream(file, std::ios::binary) << "new\n";
    // The file holds four bytes, so a mark of 500 can't point into it.
    std::ofstream(std::filesystem::path(file).replace_extension(".sent"), std::ios::binary) << "500";
    AnalyticsJournal journal(file);
    EXPECT_EQ(journal.Pending(10).lines, "new\n");
}

TEST_F(AnalyticsJournalTest, APipeInPlaceOfTheFileOrTheMarkIsNotWaitedOn) {
    const auto mark = std::filesystem::path(file).replace_extension(".sent");
    // With a pipe for the file no event can be kept; a pipe for the mark reads as nothing delivered.
    for (const auto& [pipe, keptLines] : {std::pair{file, 0u}, std::pair{mark, 1u}}) {
        std::filesystem::remove(file);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
        // An ordinary blocking open of a pipe with nobody at the other end would hang here instead
        // of failing.
        AnalyticsJournal journal(file);
        journal.Append("an event");
        EXPECT_EQ(journal.Pending(10).lineCount, keptLines) << pipe;
        std::filesystem::remove(pipe);
    }
}

TEST_F(AnalyticsJournalTest, LineWithALineBreakIsRefused) {
    AnalyticsJournal journal(file);
    // Stored as it is, this one event would read back as two lines.
    journal.Append("two\nlines");
    EXPECT_EQ(journal.Pending(10).lineCount, 0u);
}

TEST_F(AnalyticsJournalTest, PastItsSizeLimitTheOldestWaitingLinesGiveWay) {
    // Lines of 10 bytes with their newline; the limit holds five of them.
    AnalyticsJournal journal(file, 50);
    // The sixth line brings the file to 60 bytes, over the limit of 50. Trimming then leaves at
    // most 25 bytes, room for two lines of 10.
    for (int n = 0; n < 6; ++n) journal.Append("line-" + std::to_string(n) + "...");

    const AnalyticsJournal::Batch kept = journal.Pending(10);
    EXPECT_EQ(kept.lines, "line-4...\nline-5...\n") << "at most half the limit remains, newest kept";
    EXPECT_EQ(std::filesystem::file_size(file), kept.lines.size());
    EXPECT_EQ(AnalyticsJournal(file, 50).Pending(10).lines, kept.lines) << "a new run reads the same";
}

TEST_F(AnalyticsJournalTest, ABatchReadBeforeATrimMarksNothing) {
    AnalyticsJournal journal(file, 50);
    journal.Append("first....");
    const AnalyticsJournal::Batch beforeTrim = journal.Pending(10);
    for (int n = 0; n < 5; ++n) journal.Append("line-" + std::to_string(n) + "...");

    // The batch covered "first....", which the trim removed. Applying its length to the shortened
    // file would wrongly count line-3 as delivered.
    journal.MarkSent(beforeTrim);
    EXPECT_EQ(journal.Pending(10).lines, "line-3...\nline-4...\n");
}

}  // namespace
