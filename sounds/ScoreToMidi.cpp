// Turns one of the game's score files into a standard MIDI file, which the build then renders to a sound with
// a General MIDI soundfont. A score is plain text: settings, then tracks that all start together.
//
//   # a comment runs to the end of the line (a '#' inside a word is a sharp)
//   tempo 112                 quarter notes per minute
//   tail 1                    quarter notes of silence after the last note, for the sound to ring out
//   loop                      a piece that plays round and round (see below)
//   track program=13 volume=100 pan=64 reverb=40 gate=0.9
//   v96 C5:8 E5 G5:4. r:8 [C4+E4+G4:2 r:2]x2
//   track drums volume=90
//   [kick:8 hat hat snare:8 ...]x4
//
// A note is a name, an optional sharp or flat and an octave (C4 is middle C) or, on the drum track, a drum
// name or n<number>; ":8" makes it an eighth and a dot adds half again; without a length it keeps the last
// one. "r" rests, "+" joins notes into a chord, "v<0-127>" sets how hard the next notes are struck,
// "[ ... ]x<n>" repeats. Programs are numbered 1 to 128 as the General MIDI list numbers them.
//
// A loop is written out twice, and the length of one pass in seconds is printed: the second pass, cut out of
// the rendered sound, begins with the first pass still ringing, exactly as it sounds when the loop comes
// round.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kDrumChannel = 9;

struct Event {
    long tick;
    // Note-offs sort before note-ons at the same tick, so a repeated note is struck again.
    int order;
    std::vector<uint8_t> bytes;
};

struct Track {
    int channel = 0;
    int program = 1;
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    double gate = 0.9;
    std::vector<std::string> tokens;
};

struct Score {
    double tempo = 120;
    double tail = 0;
    bool loop = false;
    std::vector<Track> tracks;
};

[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

int Number(const std::string& text, const std::string& what) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    Fail("not a number for " + what + ": '" + text + "'");
}

const std::map<std::string, int>& Drums() {
    static const std::map<std::string, int> drums = {
        {"kick", 36},      {"rim", 37},       {"snare", 38},      {"clap", 39},     {"hat", 42},
        {"pedalhat", 44},  {"openhat", 46},   {"lowtom", 45},     {"midtom", 47},   {"hightom", 48},
        {"crash", 49},     {"ride", 51},      {"tambourine", 54}, {"cowbell", 56},  {"bongohi", 60},
        {"bongolo", 61},   {"congamute", 62}, {"congahi", 63},    {"congalo", 64},  {"timbalehi", 65},
        {"timbalelo", 66}, {"cabasa", 69},    {"shaker", 70},     {"whistle", 72},  {"guiro", 73},
        {"claves", 75},    {"woodhi", 76},    {"woodlo", 77},     {"triangle", 81}, {"mutetriangle", 80},
        {"chimes", 84}};
    return drums;
}

int NoteNumber(const std::string& name, bool drums) {
    if (drums) {
        if (name.size() > 1 && name[0] == 'n') return Number(name.substr(1), "a drum number");
        const auto found = Drums().find(name);
        if (found == Drums().end()) Fail("unknown drum '" + name + "'");
        return found->second;
    }
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.empty() || !steps.contains(name[0])) Fail("not a note: '" + name + "'");
    int note = steps.at(name[0]);
    std::size_t at = 1;
    while (at < name.size() && (name[at] == '#' || name[at] == 'b')) note += name[at++] == '#' ? 1 : -1;
    const int octave = Number(name.substr(at), "an octave in '" + name + "'");
    const int number = (octave + 1) * 12 + note;
    if (number < 0 || number > 127) Fail("note out of range: '" + name + "'");
    return number;
}

// The length in ticks of ":8", ":4." and so on.
long Length(const std::string& text) {
    const bool dotted = !text.empty() && text.back() == '.';
    const int division = Number(dotted ? text.substr(0, text.size() - 1) : text, "a note length");
    if (division <= 0 || (kTicksPerQuarter * 4) % division != 0)
        Fail("a note length must divide a whole: " + text);
    const long ticks = kTicksPerQuarter * 4 / division;
    return dotted ? ticks * 3 / 2 : ticks;
}

// The tokens with every "[ ... ]xN" written out.
std::vector<std::string> Expand(const std::vector<std::string>& tokens, std::size_t& at, bool nested) {
    std::vector<std::string> out;
    while (at < tokens.size()) {
        const std::string token = tokens[at++];
        if (token == "[") {
            const std::vector<std::string> body = Expand(tokens, at, true);
            if (at == 0 || tokens[at - 1].rfind("]", 0) != 0) Fail("a '[' is never closed");
            const std::string closing = tokens[at - 1];
            const int times =
                closing.size() > 2 && closing[1] == 'x' ? Number(closing.substr(2), "a repeat") : 1;
            for (int i = 0; i < times; ++i) out.insert(out.end(), body.begin(), body.end());
        } else if (token.rfind("]", 0) == 0) {
            if (!nested) Fail("a ']' with no '['");
            return out;
        } else {
            out.push_back(token);
        }
    }
    if (nested) Fail("a '[' is never closed");
    return out;
}

// A comment starts with a '#' that begins a word; inside a word it is a sharp (F#4).
std::string WithoutComment(const std::string& line) {
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '#' && (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1])))) {
            return line.substr(0, at);
        }
    }
    return line;
}

std::vector<std::string> Split(const std::string& line) {
    std::string spaced;
    for (const char c : line) {
        if (c == '[') {
            spaced += " [ ";
        } else if (c == ']') {
            spaced += " ]";
        } else {
            spaced += c;
        }
    }
    std::istringstream words(spaced);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    return tokens;
}

Score Parse(std::istream& in) {
    Score score;
    int drumTracks = 0;
    for (std::string line; std::getline(in, line);) {
        line = WithoutComment(line);
        std::vector<std::string> tokens = Split(line);
        if (tokens.empty()) continue;
        if (tokens[0] == "tempo" && tokens.size() == 2) {
            score.tempo = std::stod(tokens[1]);
        } else if (tokens[0] == "tail" && tokens.size() == 2) {
            score.tail = std::stod(tokens[1]);
        } else if (tokens[0] == "loop" && tokens.size() == 1) {
            score.loop = true;
        } else if (tokens[0] == "track") {
            Track track;
            track.channel = static_cast<int>(score.tracks.size() - drumTracks);
            if (track.channel >= kDrumChannel) ++track.channel;
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                const std::string& option = tokens[i];
                const auto equals = option.find('=');
                const std::string key = option.substr(0, equals);
                const std::string value = equals == std::string::npos ? "" : option.substr(equals + 1);
                if (key == "drums") {
                    track.channel = kDrumChannel;
                    ++drumTracks;
                } else if (key == "program") {
                    track.program = Number(value, key);
                } else if (key == "volume") {
                    track.volume = Number(value, key);
                } else if (key == "pan") {
                    track.pan = Number(value, key);
                } else if (key == "reverb") {
                    track.reverb = Number(value, key);
                } else if (key == "gate") {
                    track.gate = std::stod(value);
                } else {
                    Fail("unknown track setting '" + option + "'");
                }
            }
            if (track.channel > 15) Fail("more tracks than MIDI has channels");
            score.tracks.push_back(track);
        } else {
            if (score.tracks.empty()) Fail("notes before the first track");
            auto& all = score.tracks.back().tokens;
            all.insert(all.end(), tokens.begin(), tokens.end());
        }
    }
    if (score.tracks.empty()) Fail("the score has no track");
    if (!(score.tempo > 0)) Fail("the tempo must be above 0");
    return score;
}

// The track's events and the tick its last note ends.
long Perform(const Track& track, std::vector<Event>& events) {
    const auto channel = static_cast<uint8_t>(track.channel);
    const bool drums = track.channel == kDrumChannel;
    if (!drums)
        events.push_back(
            {0, 1, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(track.program - 1)}});
    for (const auto& [controller, value] :
         {std::pair{7, track.volume}, std::pair{10, track.pan}, std::pair{91, track.reverb}}) {
        events.push_back({0,
                          1,
                          {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(controller),
                           static_cast<uint8_t>(std::clamp(value, 0, 127))}});
    }
    std::size_t at = 0;
    const std::vector<std::string> tokens = Expand(track.tokens, at, false);
    long tick = 0;
    long length = kTicksPerQuarter;
    int velocity = 90;
    for (const std::string& token : tokens) {
        if (token[0] == 'v' && token.size() > 1 && std::isdigit(static_cast<unsigned char>(token[1]))) {
            velocity = std::clamp(Number(token.substr(1), "a velocity"), 1, 127);
            continue;
        }
        const auto colon = token.find(':');
        if (colon != std::string::npos) length = Length(token.substr(colon + 1));
        const std::string notes = token.substr(0, colon);
        if (notes != "r") {
            const long sounding = std::max(1L, std::lround(static_cast<double>(length) * track.gate));
            std::istringstream chord(notes);
            for (std::string name; std::getline(chord, name, '+');) {
                const auto note = static_cast<uint8_t>(NoteNumber(name, drums));
                events.push_back(
                    {tick, 1, {static_cast<uint8_t>(0x90 | channel), note, static_cast<uint8_t>(velocity)}});
                events.push_back({tick + sounding, 0, {static_cast<uint8_t>(0x80 | channel), note, 0}});
            }
        }
        tick += length;
    }
    return tick;
}

void WriteVariable(std::vector<uint8_t>& out, unsigned long value) {
    uint8_t bytes[5];
    int count = 0;
    do {
        bytes[count++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value > 0);
    while (count-- > 0) out.push_back(static_cast<uint8_t>(bytes[count] | (count > 0 ? 0x80 : 0)));
}

void WriteBigEndian(std::ostream& out, uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.put(static_cast<char>((value >> shift) & 0xFF));
}

// Writes the score as a MIDI file; returns the ticks of one pass.
long WriteMidi(const Score& score, std::ostream& out) {
    std::vector<Event> events;
    long pass = 0;
    for (const Track& track : score.tracks) pass = std::max(pass, Perform(track, events));
    if (score.loop) {
        const std::size_t once = events.size();
        for (std::size_t i = 0; i < once; ++i) {
            Event again = events[i];
            again.tick += pass;
            events.push_back(std::move(again));
        }
    }
    const long end = pass * (score.loop ? 2 : 1) + std::lround(score.tail * kTicksPerQuarter);
    const auto microsPerQuarter = static_cast<uint32_t>(std::lround(60'000'000.0 / score.tempo));
    events.push_back({0,
                      0,
                      {0xFF, 0x51, 0x03, static_cast<uint8_t>(microsPerQuarter >> 16),
                       static_cast<uint8_t>(microsPerQuarter >> 8), static_cast<uint8_t>(microsPerQuarter)}});
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    long last = 0;
    for (const Event& event : events) {
        WriteVariable(body, static_cast<unsigned long>(event.tick - last));
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
        last = event.tick;
    }
    WriteVariable(body, static_cast<unsigned long>(std::max(0L, end - last)));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    out.write("MThd", 4);
    WriteBigEndian(out, 6, 4);
    WriteBigEndian(out, 0, 2);
    WriteBigEndian(out, 1, 2);
    WriteBigEndian(out, kTicksPerQuarter, 2);
    out.write("MTrk", 4);
    WriteBigEndian(out, static_cast<uint32_t>(body.size()), 4);
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    return pass;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: score_to_midi SCORE MIDI (prints a loop's length in seconds)\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": can't be read\n";
        return 1;
    }
    try {
        const Score score = Parse(in);
        std::ofstream out(argv[2], std::ios::binary);
        const long pass = WriteMidi(score, out);
        if (!out) throw std::runtime_error("can't write " + std::string(argv[2]));
        if (score.loop) std::cout << static_cast<double>(pass) / kTicksPerQuarter * 60 / score.tempo << "\n";
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
