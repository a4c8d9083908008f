/*
 * Writes a described object as compact JSON and reads such text back. Writing is recursive: ToText
 * starts AppendSlot, which dispatches on the kind of slot through SlotWriter, and objects send
 * their members through a MemberWriter that calls AppendSlot again. All of them append to one
 * shared string, so each writer must leave it right where the next value can follow. Reading is
 * left to field::ReadJsonText.
 */
#include "core/save/SaveText.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/config/JsonFields.h"
#include "engine/NumberText.h"

namespace save {
namespace {

void AppendSlot(std::string& out, const field::Slot& slot);

// Text in JSON quotes; bytes that aren't UTF-8 become the replacement character, so the file always parses.
void AppendText(std::string& out, const std::string& text) {
    // The indent of -1 keeps the text on one line. Without the replace handler, dump would throw
    // on invalid UTF-8 and the save would fail.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class Number>
void AppendNumber(std::string& out, Number number) {
    // Room enough for 64-bit integers, which take at most 20 characters. to_chars writes no
    // terminator, so the end pointer bounds the append.
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, end);
}

// The shortest text that reads back as the same value, with a point or an exponent so it reads as a fraction.
template <class Real>
void AppendReal(std::string& out, Real number) {
    // JSON has no literals for these values, so they are written as quoted words.
    if (std::isnan(number)) {
        out += "\"NaN\"";
    } else if (std::isinf(number)) {
        out += number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        const std::size_t start = out.size();
        out += engine::ShortestText(number);
        // The search begins at start because out already holds earlier text that may contain a
        // point or an e. A value of 5 becomes 5.0, while 0.25 stays as it is.
        if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
    }
}

// Writes an object's members as "name":value pairs in their declared order.
class MemberWriter : public FieldVisitor {
public:
    // Pass first as false when a member already stands after the opening brace, so that the next
    // one gets its comma.
    explicit MemberWriter(std::string& out, bool first = true) : out_(out), first_(first) {}

    // The role is ignored on purpose: derived values are written like stored ones.
    void Visit(std::string_view name, const field::Slot& slot, field::Role) override {
        if (!first_) out_ += ',';
        first_ = false;
        AppendText(out_, std::string(name));
        out_ += ':';
        AppendSlot(out_, slot);
    }

private:
    std::string& out_;
    bool first_;
};

struct SlotWriter {
    std::string& out;

    void operator()(const field::BoolSlot& slot) const { out += *slot.value ? "true" : "false"; }
    void operator()(const field::IntegerSlot& slot) const {
        const uint64_t bits = slot.read(slot.value);
        // Signed values travel as the bits of an int64_t: -1 arrives as 18446744073709551615, and
        // the cast turns it back into -1.
        if (slot.isSigned) {
            AppendNumber(out, static_cast<int64_t>(bits));
        } else {
            AppendNumber(out, bits);
        }
    }
    void operator()(const field::RealSlot& slot) const {
        // A single-precision value is written from its own type. Widened to double first, 0.1
        // would come out as 0.10000000149011612.
        if (slot.single) {
            AppendReal(out, *slot.single);
        } else {
            AppendReal(out, *slot.value);
        }
    }
    void operator()(const field::TextSlot& slot) const { AppendText(out, *slot.value); }
    void operator()(const field::OptionalSlot& slot) const {
        if (slot.hasValue(slot.value)) {
            AppendSlot(out, slot.get(slot.value, false));
        } else {
            out += "null";
        }
    }
    void operator()(const field::StructSlot& slot) const {
        out += '{';
        MemberWriter members(out);
        slot.describe(slot.object, members);
        out += '}';
    }
    void operator()(const field::ListSlot& slot) const {
        out += '[';
        const std::size_t size = slot.size(slot.list);
        for (std::size_t i = 0; i < size; ++i) {
            if (i > 0) out += ',';
            AppendSlot(out, slot.element(slot.list, i));
        }
        out += ']';
    }
    void operator()(const field::MapSlot& slot) const {
        out += '{';
        bool first = true;
        for (uint64_t id : slot.ids(slot.map)) {
            if (!first) out += ',';
            first = false;
            // JSON keys must be strings, so the id is written in quotes. Entries follow the order
            // in which ids returns them.
            out += '"';
            AppendNumber(out, id);
            out += "\":";
            AppendSlot(out, slot.element(slot.map, id));
        }
        out += '}';
    }
    void operator()(const field::ClassSlot& slot) const {
        if (slot.isEmpty(slot.pointer)) {
            out += "null";
            return;
        }
        out += '{';
        // The class name goes ahead of the object's own members, and MemberWriter then starts with
        // a comma.
        AppendText(out, std::string(field::kClassMember));
        out += ':';
        AppendText(out, slot.className(slot.pointer));
        MemberWriter members(out, false);
        // The members are described directly, since AppendSlot would put a second pair of braces
        // around them. std::get throws if the slot is of another kind than StructSlot.
        const auto object = std::get<field::StructSlot>(slot.object(slot.pointer));
        object.describe(object.object, members);
        out += '}';
    }
    // Only the id is written, not the content of what it refers to.
    void operator()(const field::ReferenceSlot& slot) const { AppendNumber(out, *slot.id); }
};

void AppendSlot(std::string& out, const field::Slot& slot) {
    std::visit(SlotWriter{out}, slot);
}

}  // namespace

std::string ToText(const field::Slot& source) {
    std::string text;
    AppendSlot(text, source);
    return text;
}

ReadResult FromText(std::string_view text, const field::Slot& target) {
    ReadResult result;
    field::ReadOptions options;
    // Numbers that aren't finite are collected in the result while reading, apart from the error,
    // so a text can be read and still report repairs.
    options.nonFiniteFields = &result.repairedFields;
    result.error = field::ReadJsonText(text, target, options);
    return result;
}

}  // namespace save
