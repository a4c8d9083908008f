#include "services/analytics/AnalyticsJournal.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>

#include "core/Log.h"
#include "engine/DataFolder.h"
#include "engine/FileReading.h"

namespace {

uint64_t FileSize(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

// Drops whatever follows the last newline, so the file holds only whole lines. Returns the new size.
uint64_t TrimToWholeLines(const std::filesystem::path& file, uint64_t size) {
    std::ifstream in(file, std::ios::binary);
    uint64_t whole = size;
    while (whole > 0) {
        in.seekg(static_cast<std::streamoff>(whole - 1));
        if (in.get() == '\n') break;
        --whole;
    }
    if (whole != size) {
        std::error_code error;
        std::filesystem::resize_file(file, whole, error);
        if (error) Log::Wrn("[Analytics] Can't drop the unfinished last line of " + file.string());
    }
    return whole;
}

uint64_t ReadMark(const std::filesystem::path& markFile) {
    std::string text = engine::ReadRegularFile(markFile, 64).text;
    text = text.substr(0, text.find('\n'));
    uint64_t mark = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mark);
    return error == std::errc{} && end == text.data() + text.size() ? mark : 0;
}

}  // namespace

struct AnalyticsJournal::State {
    std::filesystem::path file;
    std::filesystem::path markFile;
    std::ofstream out;
    uint64_t size = 0;
    uint64_t sent = 0;
    uint64_t sizeLimit = 0;
    // Counts the trims: a batch read before a trim points into lines that are gone.
    uint64_t generation = 0;
    bool appendFailed = false;

    void WriteMark() {
        std::string error;
        if (!engine::WriteFileAtomically(markFile, std::to_string(sent), error)) {
            Log::Wrn("[Analytics] Can't remember which events were delivered: " + error);
        }
    }

    // Keeps the newest whole lines, at most half the size limit of them, as a file of their own.
    void DropOldestLines() {
        out.close();
        std::string kept;
        {
            std::ifstream in(file, std::ios::binary);
            const uint64_t cut = std::max(sent, size - sizeLimit / 2);
            in.seekg(static_cast<std::streamoff>(cut));
            // Past the delivered lines the cut may land inside a line: that line goes too.
            if (cut != sent) in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            kept.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::string error;
        if (engine::WriteFileAtomically(file, kept, error)) {
            Log::Wrn("[Analytics] " + std::to_string(size - kept.size()) +
                     " bytes of the oldest events were dropped to keep the file under " +
                     std::to_string(sizeLimit / 1024) + " KiB");
            size = kept.size();
            sent = 0;
            ++generation;
            WriteMark();
        } else {
            Log::Wrn("[Analytics] Can't drop the oldest undelivered events: " + error);
        }
        out.open(file, std::ios::binary | std::ios::app);
    }

    void StartAgainEmpty() {
        out.close();
        std::error_code error;
        std::filesystem::resize_file(file, 0, error);
        out.open(file, std::ios::binary | std::ios::app);
        if (error) return;
        size = 0;
        sent = 0;
    }
};

std::filesystem::path AnalyticsJournal::DefaultFile() {
    return engine::DataFolder::Path() / "analytics.jsonl";
}

AnalyticsJournal::AnalyticsJournal(std::filesystem::path file, uint64_t sizeLimit)
    : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.file = std::move(file);
    state.sizeLimit = sizeLimit;
    state.markFile = std::filesystem::path(state.file).replace_extension(".sent");
    std::error_code failure;
    const auto kind = std::filesystem::status(state.file, failure).type();
    // Opening a pipe or a device put in the journal's place would hang the game or never end.
    if (kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::not_found) {
        Log::Wrn("[Analytics] " + state.file.string() + " is not a regular file; events are not kept");
        return;
    }
    state.size = TrimToWholeLines(state.file, FileSize(state.file));
    state.sent = ReadMark(state.markFile);
    // A mark past the end means the file was started again before the mark could follow.
    if (state.sent > state.size) {
        state.sent = 0;
        state.WriteMark();
    }
    state.out.open(state.file, std::ios::binary | std::ios::app);
    if (!state.out) Log::Wrn("[Analytics] Can't open " + state.file.string() + "; events are not kept");
}

AnalyticsJournal::~AnalyticsJournal() = default;

void AnalyticsJournal::Append(std::string_view line) {
    if (line.find('\n') != std::string_view::npos) {
        Log::Wrn("[Analytics] An event line can't hold a line break; it was not kept");
        return;
    }
    State& state = *state_;
    state.out << line << '\n';
    state.out.flush();
    if (!state.out) {
        if (!std::exchange(state.appendFailed, true)) {
            Log::Wrn("[Analytics] Can't write to " + state.file.string() + "; events are being lost");
        }
        state.out.clear();
        return;
    }
    state.appendFailed = false;
    state.size += line.size() + 1;
    if (state.size > state.sizeLimit) state.DropOldestLines();
}

AnalyticsJournal::Batch AnalyticsJournal::Pending(std::size_t maxLines) const {
    const State& state = *state_;
    Batch batch;
    batch.end = state.sent;
    batch.generation = state.generation;
    if (state.sent >= state.size || maxLines == 0) return batch;

    std::ifstream in(state.file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(state.sent));
    std::string line;
    while (batch.lineCount < maxLines && batch.end < state.size && std::getline(in, line)) {
        batch.lines += line;
        batch.lines += '\n';
        batch.end += line.size() + 1;
        ++batch.lineCount;
    }
    return batch;
}

void AnalyticsJournal::MarkSent(const Batch& batch) {
    State& state = *state_;
    if (batch.generation != state.generation || batch.end <= state.sent) return;
    const uint64_t end = batch.end;
    state.sent = std::min(end, state.size);
    // Emptied before the mark is written: a crash in between leaves a mark past the end, which reads as 0.
    if (state.sent == state.size) state.StartAgainEmpty();
    state.WriteMark();
}

const std::filesystem::path& AnalyticsJournal::File() const {
    return state_->file;
}
