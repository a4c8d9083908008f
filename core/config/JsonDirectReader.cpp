#include "core/config/JsonDirectReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/NumberText.h"

namespace field {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as the text spells it; integer when it has neither a fraction nor an exponent.
struct NumberToken {
    std::string_view text;
    bool integer = false;
    bool negative = false;
};

class DirectReader {
public:
    DirectReader(std::string_view text, const ReadOptions& options)
        : at_(text.data()), end_(text.data() + text.size()), options_(options) {}

    bool ReadDocument(const Slot& target) {
        if (!ReadValue(target)) return false;
        SkipSpace();
        return at_ == end_;
    }

private:
    // One step of the way from the document to the value being read; written out as text only for a
    // repaired number, in the form the full reader reports ("generators.data[12].level").
    struct Step {
        enum class Kind : uint8_t { Member, Key, Index };
        Kind kind = Kind::Member;
        std::string_view name;
        std::size_t index = 0;
    };

    struct Field {
        std::string_view name;
        Slot slot;
        Role role;
    };

    // Writes an object's field descriptions onto the reader's stack of fields.
    class FieldCollector : public FieldVisitor {
    public:
        explicit FieldCollector(std::vector<Field>& fields) : fields_(fields) {}
        void Visit(std::string_view name, const Slot& slot, Role role) override {
            fields_.push_back({name, slot, role});
        }

    private:
        std::vector<Field>& fields_;
    };

    // Keeps a step on the path while one value is read.
    class StepOn {
    public:
        StepOn(std::vector<Step>& path, Step step) : path_(path) { path_.push_back(step); }
        ~StepOn() { path_.pop_back(); }
        StepOn(const StepOn&) = delete;
        StepOn& operator=(const StepOn&) = delete;

    private:
        std::vector<Step>& path_;
    };

    bool ReadValue(const Slot& slot) {
        SkipSpace();
        return std::visit([&](const auto& typed) { return ReadInto(typed); }, slot);
    }

    bool ReadInto(const BoolSlot& slot) {
        if (TakeWord("true")) {
            *slot.value = true;
        } else if (TakeWord("false")) {
            *slot.value = false;
        } else {
            return false;
        }
        return true;
    }

    bool ReadInto(const IntegerSlot& slot) {
        NumberToken token;
        if (!ScanNumber(token) || !token.integer) return false;
        if (token.negative) {
            int64_t number = 0;
            if (!Convert(token.text, number) || number < slot.min) return false;
            slot.write(slot.value, static_cast<uint64_t>(number));
        } else {
            uint64_t number = 0;
            if (!Convert(token.text, number) || number > slot.max) return false;
            slot.write(slot.value, number);
        }
        return true;
    }

    bool ReadInto(const RealSlot& slot) {
        double number = 0;
        if (Peek() == '"') {
            std::string_view text;
            if (!ScanString(text, nullptr)) return false;
            constexpr double infinity = std::numeric_limits<double>::infinity();
            if (text == "NaN") {
                number = std::numeric_limits<double>::quiet_NaN();
            } else if (text == "Infinity") {
                number = infinity;
            } else if (text == "-Infinity") {
                number = -infinity;
            } else {
                return false;
            }
        } else if (!ScanReal(number)) {
            return false;
        }
        if (!std::isfinite(number) && options_.nonFiniteFields) {
            options_.nonFiniteFields->push_back(PathText());
            return true;
        }
        slot.Write(number);
        return true;
    }

    bool ReadInto(const TextSlot& slot) {
        if (TakeWord("null")) {
            slot.value->clear();
            return true;
        }
        std::string_view text;
        if (!ScanString(text, &decoded_)) return false;
        slot.value->assign(text);
        return true;
    }

    bool ReadInto(const OptionalSlot& slot) {
        if (TakeWord("null")) {
            slot.reset(slot.value);
            return true;
        }
        return ReadValue(slot.get(slot.value, true));
    }

    bool ReadInto(const StructSlot& slot) { return Take('{') && ReadFields(slot, true); }

    bool ReadInto(const ListSlot& slot) {
        if (!Take('[')) return false;
        // The list is made at its size before its elements are read, so they are counted first.
        const char* elements = at_;
        std::size_t count = 0;
        SkipSpace();
        if (!Take(']')) {
            do {
                SkipSpace();
                if (!SkipValue()) return false;
                ++count;
                SkipSpace();
            } while (Take(','));
            if (!Take(']')) return false;
        }
        const char* after = at_;
        at_ = elements;
        slot.reset(slot.list, count);
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) {
                SkipSpace();
                Take(',');
            }
            const StepOn step(path_, {Step::Kind::Index, {}, i});
            if (!ReadValue(slot.element(slot.list, i))) return false;
        }
        at_ = after;
        return true;
    }

    bool ReadInto(const MapSlot& slot) {
        if (!Take('{')) return false;
        if (options_.replaceMaps) slot.clear(slot.map);
        return ReadMembers(true, [&](std::string_view key) {
            const std::optional<uint64_t> id = ParseId(key);
            if (!id) return false;
            const StepOn step(path_, {Step::Kind::Key, key, 0});
            return ReadValue(slot.replace(slot.map, *id));
        });
    }

    bool ReadInto(const ClassSlot& slot) {
        if (TakeWord("null")) {
            slot.reset(slot.pointer);
            return true;
        }
        std::string_view key;
        std::string_view name;
        if (!Take('{')) return false;
        SkipSpace();
        if (!ScanString(key, nullptr) || key != kClassMember) return false;
        SkipSpace();
        if (!Take(':')) return false;
        SkipSpace();
        if (!ScanString(name, nullptr) || !slot.create(slot.pointer, name)) return false;
        const auto object = std::get<StructSlot>(slot.object(slot.pointer));
        SkipSpace();
        if (Take('}')) return true;
        return Take(',') && ReadFields(object, false);
    }

    bool ReadInto(const ReferenceSlot& slot) {
        if (TakeWord("null")) {
            *slot.id = 0;
            return true;
        }
        NumberToken token;
        uint64_t id = 0;
        if (!ScanNumber(token) || !token.integer || token.negative || !Convert(token.text, id)) return false;
        *slot.id = id;
        return true;
    }

    // Reads an object's members into its fields; the reader stands after its opening brace (mayClose) or
    // after a comma. Members must come in the fields' declared order, as the full reader would read them;
    // members no field names are passed over and derived values are never read.
    bool ReadFields(const StructSlot& slot, bool mayClose) {
        const std::size_t first = fields_.size();
        FieldCollector collector(fields_);
        slot.describe(slot.object, collector);
        const std::size_t last = fields_.size();
        std::size_t next = first;
        const bool read = ReadMembers(mayClose, [&](std::string_view key) {
            for (std::size_t i = next; i < last; ++i) {
                if (fields_[i].name != key) continue;
                next = i + 1;
                // Copied, since reading a nested object grows the stack of fields.
                const Field field = fields_[i];
                const StepOn step(path_, {Step::Kind::Member, field.name, 0});
                return field.role == Role::Derived ? SkipValue() : ReadValue(field.slot);
            }
            // A member out of order, or named twice.
            for (std::size_t i = first; i < next; ++i) {
                if (fields_[i].name == key) return false;
            }
            return SkipValue();
        });
        fields_.resize(first);
        return read;
    }

    // Calls readMember(key) with the reader on each member's value until the closing brace.
    template <class ReadMember>
    bool ReadMembers(bool mayClose, ReadMember&& readMember) {
        SkipSpace();
        if (mayClose && Take('}')) return true;
        while (true) {
            SkipSpace();
            std::string_view key;
            if (!ScanString(key, nullptr)) return false;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            if (!readMember(key)) return false;
            SkipSpace();
            if (Take('}')) return true;
            if (!Take(',')) return false;
        }
    }

    // Passes over one well-formed value.
    bool SkipValue() {
        switch (Peek()) {
            case '{':
                ++at_;
                return ReadMembers(true, [&](std::string_view) { return SkipValue(); });
            case '[':
                ++at_;
                SkipSpace();
                if (Take(']')) return true;
                do {
                    SkipSpace();
                    if (!SkipValue()) return false;
                    SkipSpace();
                } while (Take(','));
                return Take(']');
            case '"': {
                std::string_view text;
                return ScanString(text, nullptr);
            }
            case 't':
                return TakeWord("true");
            case 'f':
                return TakeWord("false");
            case 'n':
                return TakeWord("null");
            default: {
                NumberToken token;
                return ScanNumber(token);
            }
        }
    }

    // A string's characters. Without escapes they are a view of the text; with the simple escapes they are
    // decoded into *decoded when given. \u escapes, control characters and bytes beyond ASCII are left to the
    // full reader, which checks their encoding.
    bool ScanString(std::string_view& out, std::string* decoded) {
        if (!Take('"')) return false;
        const char* start = at_;
        bool escaped = false;
        for (; at_ < end_; ++at_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') break;
            if (c < 0x20 || c >= 0x80) return false;
            if (c == '\\') {
                if (++at_ == end_ || !EscapedCharacter(*at_)) return false;
                escaped = true;
            }
        }
        if (at_ == end_) return false;
        const std::string_view raw(start, static_cast<std::size_t>(at_ - start));
        ++at_;
        if (!escaped) {
            out = raw;
            return true;
        }
        if (!decoded) return false;
        decoded->clear();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\') {
                *decoded += EscapedCharacter(raw[++i]);
            } else {
                *decoded += raw[i];
            }
        }
        out = *decoded;
        return true;
    }

    // The character a simple escape stands for; 0 for \u and anything that isn't an escape.
    static char EscapedCharacter(char c) {
        switch (c) {
            case '"':
            case '\\':
            case '/':
                return c;
            case 'b':
                return '\b';
            case 'f':
                return '\f';
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 't':
                return '\t';
            default:
                return 0;
        }
    }

    // A number by JSON's grammar: an optional minus, no leading zeros, digits after a point or an exponent.
    bool ScanNumber(NumberToken& token) {
        const char* start = at_;
        const char* p = at_;
        const auto digits = [&] {
            if (p == end_ || !IsDigit(*p)) return false;
            while (p < end_ && IsDigit(*p)) ++p;
            return true;
        };
        token.negative = p < end_ && *p == '-';
        if (token.negative) ++p;
        if (p < end_ && *p == '0') {
            ++p;
        } else if (!digits()) {
            return false;
        }
        token.integer = true;
        if (p < end_ && *p == '.') {
            token.integer = false;
            ++p;
            if (!digits()) return false;
        }
        if (p < end_ && (*p == 'e' || *p == 'E')) {
            token.integer = false;
            ++p;
            if (p < end_ && (*p == '+' || *p == '-')) ++p;
            if (!digits()) return false;
        }
        token.text = std::string_view(start, static_cast<std::size_t>(p - start));
        at_ = p;
        return true;
    }

    // Any number as a double, as the full reader takes it: whole numbers through their 64-bit value.
    bool ScanReal(double& number) {
        NumberToken token;
        if (!ScanNumber(token)) return false;
        if (token.integer && token.negative) {
            int64_t whole = 0;
            if (!Convert(token.text, whole)) return false;
            number = static_cast<double>(whole);
        } else if (token.integer) {
            uint64_t whole = 0;
            if (!Convert(token.text, whole)) return false;
            number = static_cast<double>(whole);
        } else if (!Convert(token.text, number)) {
            return false;
        }
        return true;
    }

    // The whole token as a number; false when it doesn't fit (the full reader then decides).
    template <class Number>
    static bool Convert(std::string_view text, Number& number) {
        const std::optional<Number> parsed = engine::ParseNumber<Number>(text);
        if (parsed) number = *parsed;
        return parsed.has_value();
    }

    std::string PathText() const {
        std::string text;
        for (const Step& step : path_) {
            switch (step.kind) {
                case Step::Kind::Member:
                    if (!text.empty()) text += '.';
                    text += step.name;
                    break;
                case Step::Kind::Key:
                    text += "[" + std::string(step.name) + "]";
                    break;
                case Step::Kind::Index:
                    text += "[" + std::to_string(step.index) + "]";
                    break;
            }
        }
        return text;
    }

    char Peek() const { return at_ < end_ ? *at_ : '\0'; }

    bool Take(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    bool TakeWord(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    void SkipSpace() {
        while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    const char* at_;
    const char* end_;
    const ReadOptions& options_;
    std::vector<Step> path_;
    std::vector<Field> fields_;
    std::string decoded_;
};

}  // namespace

bool ReadJsonTextDirectly(std::string_view text, const Slot& target, const ReadOptions& options) {
    if (options.rejectUnknownMembers) return false;
    DirectReader reader(text, options);
    return reader.ReadDocument(target);
}

}  // namespace field
