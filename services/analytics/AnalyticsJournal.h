#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// The file of analytics lines, one JSON line per event, and the mark of how far the collector has taken
// them (kept beside it, so a new run carries on where the last one stopped). The main thread appends, reads
// and marks. Once everything is delivered the file starts again empty.
// Without a collector, or while it stays away, the file would grow for ever: past its size limit the oldest
// waiting lines give way, so at most half the limit remains after each trim.
class AnalyticsJournal {
public:
    // The lines that follow the mark, joined by newlines, and where they end in the file.
    struct Batch {
        std::string lines;
        std::size_t lineCount = 0;
        uint64_t end = 0;
        uint64_t generation = 0;
    };

    // "analytics.jsonl" in the data folder.
    static std::filesystem::path DefaultFile();

    static constexpr uint64_t kDefaultSizeLimit = 8 * 1024 * 1024;

    // Opens (or creates) the file. A last line cut short by a crash is dropped: it was never complete.
    explicit AnalyticsJournal(std::filesystem::path file, uint64_t sizeLimit = kDefaultSizeLimit);
    ~AnalyticsJournal();
    AnalyticsJournal(const AnalyticsJournal&) = delete;
    AnalyticsJournal& operator=(const AnalyticsJournal&) = delete;

    // Adds one line (without its newline). Cheap: one write to a file kept open.
    void Append(std::string_view line);
    // Up to maxLines of the lines not yet delivered, oldest first.
    Batch Pending(std::size_t maxLines) const;
    // Everything up to the batch's end has been delivered (unless the oldest lines were dropped since it was
    // read: then nothing is marked, and what remains of it is sent again).
    void MarkSent(const Batch& batch);

    const std::filesystem::path& File() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
