/*
 * Parses tagged text into single-style runs and lays those runs out in lines. ParseRichText feeds
 * characters and tags to a Parser, which keeps a stack of replaced styles and closes the current
 * run whenever the style changes. LayoutRichText cuts the runs into words, icons and breaks, fills
 * lines from left to right, and sets vertical positions in a second pass once the line heights are
 * known. Widths come from the caller's measure function, so nothing here depends on a renderer.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/NumberText.h"

namespace engine {
namespace {

// Distance between the tops of two lines, as a multiple of their largest letter size.
constexpr float kLineSpacing = 1.2f;
// How far letters reach below the bottom of an icon standing on the same line, as a share of their size.
constexpr float kDescent = 0.18f;
// Room on each side of an inline icon, as a share of its size, so it never touches the letters beside it.
constexpr float kIconMargin = 0.125f;

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};
constexpr NamedColor kNamedColors[] = {
    {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff3b30},    {"green", 0x34c759},
    {"blue", 0x0a84ff},  {"yellow", 0xffd60a}, {"orange", 0xff9f0a}, {"purple", 0xbf5af2},
};

std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "3x", "-1", an empty value and one too large for an int are
    // all refused, and the tag then stays as letters.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const NamedColor& named : kNamedColors) {
        if (text == named.name) return Color::FromRgb(named.rgb);
    }
    if (text.size() < 2 || text.front() != '#') return std::nullopt;
    std::string_view digits = text.substr(1);
    std::string expanded;
    if (digits.size() == 3) {
        // Short colours double each digit, so "#f80" becomes "ff8800". The string is declared
        // outside this block because digits goes on viewing it.
        for (char digit : digits) expanded += {digit, digit};
        digits = expanded;
    }
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (digits.size() == 6) return Color::FromRgb(value);
    // The lowest byte is the alpha: "#ff000080" splits into the colour ff0000 and 128 / 255, about
    // 0.5.
    return Color::FromRgb(value >> 8, static_cast<float>(value & 0xff) / 255.f);
}

// Reads a tag's value after its name: "=48", "=130%" or, for sprites, " index=3".
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view name) {
    if (!tag.starts_with(name)) return std::nullopt;
    tag.remove_prefix(name.size());
    // This check tells the two sprite forms apart: "sprite index=3" fails for the name "sprite"
    // because a space follows, then succeeds for "sprite index".
    if (!tag.starts_with('=')) return std::nullopt;
    tag.remove_prefix(1);
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
    return tag;
}

// The style stack of the parser: each opening tag pushes the style it replaces under its own name.
class Parser {
public:
    explicit Parser(const RichStyle& base) : base_(base), style_(base) {}

    // Applies a tag's meaning; false when the tag is not one we know, so the text keeps it as letters.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Push("b", [](RichStyle& style) { style.bold = true; });
        // Dropping the slash gives the name under which the opening tag was pushed.
        if (tag == "/b" || tag == "/size" || tag == "/color") return Pop(tag.substr(1));
        if (auto value = ValueAfter(tag, "size")) return ApplySize(*value);
        if (auto value = ValueAfter(tag, "color")) {
            const std::optional<Color> color = ParseColor(*value);
            return color && Push("color", [&](RichStyle& style) { style.color = *color; });
        }
        std::optional<std::string_view> sprite = ValueAfter(tag, "sprite");
        if (!sprite) sprite = ValueAfter(tag, "sprite index");
        if (!sprite) return false;
        const std::optional<int> index = ParseIndex(*sprite);
        if (!index) return false;
        // Letters read so far must become a run first, or they would end up after the icon. The
        // icon takes the current style, whose size sets its own.
        Flush();
        runs_.push_back({.text = {}, .sprite = *index, .style = style_});
        return true;
    }

    void AddLetter(char letter) { letters_ += letter; }

    void AddLineBreak() {
        Flush();
        runs_.push_back({.text = {}, .sprite = -1, .style = style_, .lineBreak = true});
    }

    std::vector<RichRun> Finish() {
        Flush();
        return std::move(runs_);
    }

private:
    bool ApplySize(std::string_view value) {
        const bool percent = value.ends_with('%');
        if (percent) value.remove_suffix(1);
        if (value.ends_with("px")) value.remove_suffix(2);
        const std::optional<float> number = ParseNumber<float>(value);
        if (!number || *number <= 0) return false;
        // Percentages refer to the base size, not the current one, so nested ones do not multiply:
        // with a base of 40, 50% inside 200% gives 20.
        const float size = percent ? base_.size * *number / 100 : *number;
        return Push("size", [size](RichStyle& style) { style.size = size; });
    }

    template <class Change>
    bool Push(std::string_view name, Change change) {
        // The letters gathered so far belong to the old style, so they are flushed before it
        // changes.
        Flush();
        stack_.emplace_back(std::string(name), style_);
        change(style_);
        return true;
    }

    // Closes the latest tag of that name; a closing tag with nothing open is kept as letters.
    bool Pop(std::string_view name) {
        // Searching from the back finds the innermost open tag of that name.
        const auto open = std::find_if(stack_.rbegin(), stack_.rend(),
                                       [&](const auto& entry) { return entry.first == name; });
        if (open == stack_.rend()) return false;
        Flush();
        style_ = open->second;
        // The base() of the next reverse iterator points at the found entry itself, so it and
        // everything opened after it are removed. In "<b><size=48>x</b>" the closing tag ends the
        // size too, and a later "</size>" finds nothing open and stays as letters.
        stack_.erase(std::next(open).base(), stack_.end());
        return true;
    }

    void Flush() {
        if (letters_.empty()) return;
        runs_.push_back({.text = std::move(letters_), .sprite = -1, .style = style_});
        // A moved-from string has no guaranteed content, so it is emptied explicitly before the
        // next letters arrive.
        letters_.clear();
    }

    RichStyle base_;
    RichStyle style_;
    std::vector<std::pair<std::string, RichStyle>> stack_;
    std::vector<RichRun> runs_;
    std::string letters_;
};

// A word, an icon or a line break: the pieces that lines are filled with.
struct Atom {
    RichRun run;
    float width = 0;
    // A space comes before it, where a line may break.
    bool spaceBefore = false;
    float spaceWidth = 0;
};

// Spaces do not become atoms; they are noted on the atom that follows, even across runs. Several
// in a row count as one, with the width of the first one's style, and spaces at the very end of
// the text disappear. Two atoms from different runs with no space between them, as in "<b>a</b>b",
// stay glued together.
std::vector<Atom> SplitIntoAtoms(const std::vector<RichRun>& runs, const RichMeasure& measure) {
    std::vector<Atom> atoms;
    bool pendingSpace = false;
    float pendingSpaceWidth = 0;
    const auto add = [&](RichRun run, float width) {
        atoms.push_back({std::move(run), width, pendingSpace, pendingSpaceWidth});
        pendingSpace = false;
        pendingSpaceWidth = 0;
    };
    for (const RichRun& run : runs) {
        if (run.lineBreak || run.IsSprite()) {
            // An icon of size 40 takes 40 * 1.25 = 50 units of the line, the margin on both sides
            // included.
            add(run, run.IsSprite() ? run.style.size * (1 + 2 * kIconMargin) : 0);
            continue;
        }
        std::size_t position = 0;
        while (position < run.text.size()) {
            if (run.text[position] == ' ') {
                if (!pendingSpace) pendingSpaceWidth = measure(" ", run.style);
                pendingSpace = true;
                ++position;
                continue;
            }
            const std::size_t end = std::min(run.text.find(' ', position), run.text.size());
            RichRun word = run;
            word.text = run.text.substr(position, end - position);
            const float width = measure(word.text, word.style);
            add(std::move(word), width);
            position = end;
        }
    }
    return atoms;
}

float HeightOf(const RichRun& run) {
    return run.style.size * kLineSpacing;
}

// Tells whether an atom can join the run placed before it, so that neighbouring words of one style
// end up in a single run.
bool SameLetters(const PlacedRun& placed, const Atom& atom) {
    const RichStyle& a = placed.run.style;
    const RichStyle& b = atom.run.style;
    return !placed.run.IsSprite() && !atom.run.IsSprite() && !atom.run.lineBreak && a.size == b.size &&
           a.color == b.color && a.bold == b.bold;
}

}  // namespace

std::vector<RichRun> ParseRichText(std::string_view text, const RichStyle& base) {
    Parser parser(base);
    std::size_t position = 0;
    while (position < text.size()) {
        const char letter = text[position];
        if (letter == '\n') {
            parser.AddLineBreak();
            ++position;
            continue;
        }
        if (letter == '<') {
            const std::size_t close = text.find('>', position + 1);
            // Another '<' before the next '>' means this one opens no tag: in "a < b <b>c" the
            // first is kept as a letter and the second is parsed. When no other follows, the
            // search gives npos, which is greater than any position found.
            const std::size_t nextOpen = text.find('<', position + 1);
            if (close != std::string_view::npos && close < nextOpen &&
                parser.Apply(text.substr(position + 1, close - position - 1))) {
                position = close + 1;
                continue;
            }
        }
        // A refused tag gives up just its '<' here; the characters after it are scanned again as
        // ordinary text.
        parser.AddLetter(letter);
        ++position;
    }
    return parser.Finish();
}

std::string PlainText(const std::vector<RichRun>& runs) {
    std::string plain;
    for (const RichRun& run : runs) plain += run.lineBreak ? "\n" : run.text;
    return plain;
}

RichLayout LayoutRichText(const std::vector<RichRun>& runs, const RichMeasure& measure, float maxWidth) {
    const std::vector<Atom> atoms = SplitIntoAtoms(runs, measure);
    RichLayout layout;
    int line = 0;
    float x = 0;
    // Holds one height per line, starting with the first. Widths are added when a line ends and
    // once more after the loop, so both lists finish with the same length and are never empty.
    std::vector<float> lineHeights{0};
    // Atoms with no space between them form one word that never breaks inside.
    for (std::size_t first = 0; first < atoms.size();) {
        if (atoms[first].run.lineBreak) {
            // An empty line has no letters to give it a height, so it takes the one of the break's
            // style.
            if (lineHeights[line] == 0) lineHeights[line] = HeightOf(atoms[first].run);
            layout.lineWidths.push_back(x);
            lineHeights.push_back(0);
            ++line;
            x = 0;
            ++first;
            continue;
        }
        std::size_t last = first + 1;
        float wordWidth = atoms[first].width;
        while (last < atoms.size() && !atoms[last].spaceBefore && !atoms[last].run.lineBreak) {
            wordWidth += atoms[last].width;
            ++last;
        }
        const float space = x > 0 && atoms[first].spaceBefore ? atoms[first].spaceWidth : 0;
        // With a limit of 100, x at 70, a space of 5 and a word of 30, the sum of 105 starts a new
        // line and the space is dropped. At x = 0 the word is placed however wide it is, which
        // avoids an empty line before it.
        if (maxWidth > 0 && x > 0 && x + space + wordWidth > maxWidth) {
            layout.lineWidths.push_back(x);
            lineHeights.push_back(0);
            ++line;
            x = 0;
        } else {
            x += space;
        }
        for (std::size_t index = first; index < last; ++index) {
            const Atom& atom = atoms[index];
            lineHeights[line] = std::max(lineHeights[line], HeightOf(atom.run));
            PlacedRun* previous = layout.runs.empty() ? nullptr : &layout.runs.back();
            if (previous && previous->line == line && SameLetters(*previous, atom)) {
                // At the first atom of a word, x has already moved past the space, so a gap behind
                // the previous run means a space has to be put back into the joined text.
                if (index == first && x > previous->position.x + previous->size.x) previous->run.text += ' ';
                previous->run.text += atom.run.text;
                // Measured from the start of the run, so the spaces joined into it count too.
                previous->size.x = x + atom.width - previous->position.x;
            } else {
                layout.runs.push_back({atom.run, {x, 0}, {atom.width, 0}, line});
            }
            x += atom.width;
        }
        first = last;
    }
    layout.lineWidths.push_back(x);

    std::vector<float> lineTops(lineHeights.size(), 0);
    for (std::size_t index = 1; index < lineHeights.size(); ++index) {
        lineTops[index] = lineTops[index - 1] + lineHeights[index - 1];
    }
    for (PlacedRun& placed : layout.runs) {
        const float bottom = lineTops[placed.line] + lineHeights[placed.line];
        const float size = placed.run.style.size;
        if (placed.run.IsSprite()) {
            placed.size = {size, size};
            placed.position.x += size * kIconMargin;
            placed.position.y = bottom - size - size * kDescent;
        } else {
            placed.size.y = HeightOf(placed.run);
            placed.position.y = bottom - placed.size.y;
        }
    }
    layout.size = {*std::max_element(layout.lineWidths.begin(), layout.lineWidths.end()),
                   lineTops.back() + lineHeights.back()};
    return layout;
}

}  // namespace engine
