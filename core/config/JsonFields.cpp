/*
 * Moves values between JSON and described fields, in both directions, by visiting the variant of
 * slot kinds. Text is checked against the size limits and offered to the direct reader first; if
 * that declines, it is parsed into a tree and Reader walks it. Reader::Read picks the ReadInto
 * overload for the slot's kind, and the overloads for containers call Read again for what they
 * hold. The first problem sets error_, and false travels back up and ends the read. Writer mirrors
 * this walk, with MemberWriter collecting the fields of each object.
 */
#include "core/config/JsonFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/config/JsonDirectReader.h"
#include "engine/JsonLimits.h"
#include "engine/NumberText.h"

namespace field {
namespace {

using Json = nlohmann::ordered_json;

std::string KindOf(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "true or false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "a whole number";
        case Json::value_t::number_float:
            return "a number with a fraction";
        case Json::value_t::string:
            return "text";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unreadable value";
    }
}

// Where a value stands in the document: a member or an element of the value its parent names. Written out as
// text ("generators.data[12].level") only when a problem or a repaired number is reported, so that reading
// a large document builds no text for the values that read well.
class Path {
public:
    // Borrows the root string, as children borrow their parent Path and the name they were given,
    // so a Path may live no longer than the call that made it.
    explicit Path(const std::string& root) : root_(&root) {}
    static Path Member(const Path& parent, std::string_view name) { return Path(parent, name, false); }
    static Path Element(const Path& parent, std::string_view key) { return Path(parent, key, true); }
    static Path Element(const Path& parent, std::size_t index) {
        Path path(parent, {}, true);
        path.index_ = index;
        return path;
    }

    // Builds the text from the root down by asking the parent first. With an empty root, member
    // "data", element 0 and member "level" give "data", "data[0]" and "data[0].level"; index_ is
    // optional so that element 0 differs from a map key.
    std::string Text() const {
        if (!parent_) return *root_;
        std::string text = parent_->Text();
        if (!element_) return text.empty() ? std::string(part_) : text + "." + std::string(part_);
        return text + "[" + (index_ ? std::to_string(*index_) : std::string(part_)) + "]";
    }

private:
    Path(const Path& parent, std::string_view part, bool element)
        : parent_(&parent), part_(part), element_(element) {}

    const std::string* root_ = nullptr;
    const Path* parent_ = nullptr;
    std::string_view part_;
    std::optional<std::size_t> index_;
    bool element_ = false;
};

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined.empty() ? "none registered" : joined;
}

class Reader {
public:
    explicit Reader(const ReadOptions& options) : options_(options) {}

    bool Read(const Json& json, const Slot& slot, const Path& path) {
        return std::visit([&](const auto& typed) { return ReadInto(json, typed, path); }, slot);
    }

    const std::string& Error() const { return error_; }

private:
    // Reads the members of one object through its field description.
    class Members : public FieldVisitor {
    public:
        Members(Reader& reader, const Json& json, const Path& path)
            : reader_(reader), json_(json), path_(path) {}

        // The name is noted before the early return, so a derived member in the JSON is ignored
        // rather than refused as unknown. The description can't be stopped midway, so after a
        // failure the remaining fields pass through here untouched and error_ keeps the first
        // problem. A member the JSON lacks is no failure.
        void Visit(std::string_view name, const Slot& slot, Role role) override {
            if (reader_.options_.rejectUnknownMembers) known_.emplace_back(name);
            if (failed_ || role == Role::Derived) return;
            auto member = json_.find(name);
            if (member != json_.end() && !reader_.Read(*member, slot, Path::Member(path_, name)))
                failed_ = true;
        }

        bool Failed() const { return failed_; }
        bool Knows(const std::string& name) const {
            return std::find(known_.begin(), known_.end(), name) != known_.end();
        }

    private:
        Reader& reader_;
        const Json& json_;
        const Path& path_;
        std::vector<std::string> known_;
        bool failed_ = false;
    };

    // Returns false so that a reader can report and give up in one statement.
    bool Fail(const Path& path, const std::string& message) {
        const std::string where = path.Text();
        error_ = where.empty() ? message : where + ": " + message;
        return false;
    }

    bool Mismatch(const Json& json, const Path& path, std::string_view expected) {
        return Fail(path, "expected " + std::string(expected) + ", found " + KindOf(json));
    }

    bool ReadInto(const Json& json, const BoolSlot& slot, const Path& path) {
        if (!json.is_boolean()) return Mismatch(json, path, "true or false");
        *slot.value = json.get<bool>();
        return true;
    }

    bool ReadInto(const Json& json, const IntegerSlot& slot, const Path& path) {
        // True for signed and unsigned whole numbers alike, but not for 3.0, which the parser
        // stores as a float.
        if (!json.is_number_integer()) return Mismatch(json, path, "a whole number");
        const auto range = [&] { return std::to_string(slot.min) + " to " + std::to_string(slot.max); };
        if (json.is_number_unsigned()) {
            const auto number = json.get<uint64_t>();
            if (number > slot.max) return Fail(path, std::to_string(number) + " is outside " + range());
            slot.write(slot.value, number);
            return true;
        }
        // The parser stores a number without a minus sign as unsigned, so parsed text brings only
        // numbers written with one here, and the lower bound is the one to test.
        const auto number = json.get<int64_t>();
        if (number < slot.min) return Fail(path, std::to_string(number) + " is outside " + range());
        // The slot takes raw 64-bit patterns: -5 travels as 18446744073709551611, and Writer casts
        // it back for signed slots.
        slot.write(slot.value, static_cast<uint64_t>(number));
        return true;
    }

    bool ReadInto(const Json& json, const RealSlot& slot, const Path& path) {
        const std::optional<double> number = NumberOf(json);
        if (!number) return Mismatch(json, path, "a number");
        // Reading goes on after a number is skipped, so one pass can gather several paths. Without
        // a list to fill, the number is stored as it is.
        if (!std::isfinite(*number) && options_.nonFiniteFields) {
            options_.nonFiniteFields->push_back(path.Text());
            return true;
        }
        slot.Write(*number);
        return true;
    }

    // JSON has no spelling for these values, so Writer puts them out as text and exactly those
    // three spellings are taken back. Other text, even "nan", gives nothing and is reported as a
    // mismatch.
    static std::optional<double> NumberOf(const Json& json) {
        if (json.is_number()) return json.get<double>();
        if (!json.is_string()) return std::nullopt;
        const auto& text = json.get_ref<const std::string&>();
        constexpr double infinity = std::numeric_limits<double>::infinity();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return infinity;
        if (text == "-Infinity") return -infinity;
        return std::nullopt;
    }

    bool ReadInto(const Json& json, const TextSlot& slot, const Path& path) {
        if (json.is_null()) {
            slot.value->clear();
            return true;
        }
        if (!json.is_string()) return Mismatch(json, path, "text");
        *slot.value = json.get<std::string>();
        return true;
    }

    bool ReadInto(const Json& json, const OptionalSlot& slot, const Path& path) {
        if (json.is_null()) {
            slot.reset(slot.value);
            return true;
        }
        // The inner slot does its own checks, so a wrong kind is reported in terms of the value
        // the optional holds.
        return Read(json, slot.get(slot.value, true), path);
    }

    bool ReadInto(const Json& json, const StructSlot& slot, const Path& path) {
        return ReadMembers(json, slot, path, false);
    }

    // hasClassMember is true for an object behind a class pointer, whose "class" member is no
    // described field and would otherwise be refused as unknown. The search for unknown members
    // comes after the visit, since only the visit fills known_; by then the known fields have
    // already been changed.
    bool ReadMembers(const Json& json, const StructSlot& slot, const Path& path, bool hasClassMember) {
        if (!json.is_object()) return Mismatch(json, path, "an object");
        Members members(*this, json, path);
        slot.describe(slot.object, members);
        if (members.Failed()) return false;
        if (!options_.rejectUnknownMembers) return true;
        for (const auto& [name, value] : json.items()) {
            if (hasClassMember && name == kClassMember) continue;
            if (!members.Knows(name)) return Fail(Path::Member(path, name), "no such field");
        }
        return true;
    }

    bool ReadInto(const Json& json, const ListSlot& slot, const Path& path) {
        if (!json.is_array()) return Mismatch(json, path, "a list");
        // The list gets its full size before any element is read, because elements are then
        // reached by index. A failure at element 3 leaves 0 to 2 read.
        slot.reset(slot.list, json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (!Read(json[i], slot.element(slot.list, i), Path::Element(path, i))) return false;
        }
        return true;
    }

    bool ReadInto(const Json& json, const MapSlot& slot, const Path& path) {
        if (!json.is_object()) return Mismatch(json, path, "an object keyed by ids");
        if (options_.replaceMaps) slot.clear(slot.map);
        for (const auto& [key, value] : json.items()) {
            // Keys are compared as numbers, not as text: "7" and "007" name the same entry, and
            // the later one is read last.
            const auto id = ParseId(key);
            if (!id) return Fail(Path::Element(path, key), "'" + key + "' is not an id");
            if (!Read(value, slot.replace(slot.map, *id), Path::Element(path, key))) return false;
        }
        return true;
    }

    bool ReadInto(const Json& json, const ClassSlot& slot, const Path& path) {
        if (json.is_null()) {
            slot.reset(slot.pointer);
            return true;
        }
        if (!json.is_object()) return Mismatch(json, path, "an object");
        const auto known = [&] { return JoinNames(slot.classNames()); };
        auto className = json.find(std::string(kClassMember));
        if (className == json.end() || !className->is_string()) {
            return Fail(
                path, "needs a \"class\" member naming a kind of " + slot.baseName() + " (" + known() + ")");
        }
        const auto& name = className->get_ref<const std::string&>();
        // Has to succeed before slot.object is asked for, since the fields to read depend on the
        // class just chosen. That object must describe itself as a StructSlot, or std::get throws.
        if (!slot.create(slot.pointer, name)) {
            return Fail(Path::Member(path, kClassMember),
                        "unknown class '" + name + "' for a " + slot.baseName() + " (" + known() + ")");
        }
        return ReadMembers(json, std::get<StructSlot>(slot.object(slot.pointer)), path, true);
    }

    // Stores the id alone; ReferenceBinder later turns it into a pointer and, like the null case
    // here, takes 0 as no reference. A negative number is refused as a mismatch.
    bool ReadInto(const Json& json, const ReferenceSlot& slot, const Path& path) {
        if (json.is_null()) {
            *slot.id = 0;
            return true;
        }
        if (!json.is_number_unsigned()) return Mismatch(json, path, "the id of a " + slot.targetName());
        *slot.id = json.get<uint64_t>();
        return true;
    }

    const ReadOptions& options_;
    std::string error_;
};

// The shortest decimal that reads back as the same float, so 0.1f is written 0.1.
double ShortestOf(float number) {
    // Plain widening would turn 0.1f into 0.10000000149011612; going through the text "0.1" gives
    // the double nearest to 0.1. The widened value is used only if the text can't be parsed.
    return engine::ParseReal<double>(engine::ShortestText(number)).value_or(number);
}

// Declared ahead because MemberWriter and Writer both call it for nested values, and it needs
// Writer.
Json WriteSlot(const Slot& slot);

// Writes the members of one object in their declared order.
class MemberWriter : public FieldVisitor {
public:
    // A null only writes every field. The filter covers this one object: nested values go through
    // WriteSlot, which starts without a filter and writes them whole. Derived fields are written
    // too, although Reader skips them.
    explicit MemberWriter(Json& object, const Json* only = nullptr) : object_(object), only_(only) {}
    void Visit(std::string_view name, const Slot& slot, Role) override {
        std::string key(name);
        if (only_ && !only_->contains(key)) return;
        object_[std::move(key)] = WriteSlot(slot);
    }

private:
    Json& object_;
    const Json* only_;
};

struct Writer {
    Json operator()(const BoolSlot& slot) const { return *slot.value; }
    Json operator()(const IntegerSlot& slot) const {
        const uint64_t bits = slot.read(slot.value);
        // Without the cast a signed -1 would be written as 18446744073709551615.
        return slot.isSigned ? Json(static_cast<int64_t>(bits)) : Json(bits);
    }
    Json operator()(const RealSlot& slot) const {
        const double number = slot.Read();
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
        return slot.single ? ShortestOf(*slot.single) : number;
    }
    Json operator()(const TextSlot& slot) const { return *slot.value; }
    Json operator()(const OptionalSlot& slot) const {
        return slot.hasValue(slot.value) ? WriteSlot(slot.get(slot.value, false)) : Json(nullptr);
    }
    Json operator()(const StructSlot& slot) const {
        Json object = Json::object();
        MemberWriter members(object);
        slot.describe(slot.object, members);
        return object;
    }
    Json operator()(const ListSlot& slot) const {
        Json list = Json::array();
        const std::size_t size = slot.size(slot.list);
        for (std::size_t i = 0; i < size; ++i) list.push_back(WriteSlot(slot.element(slot.list, i)));
        return list;
    }
    Json operator()(const MapSlot& slot) const {
        Json map = Json::object();
        for (uint64_t id : slot.ids(slot.map))
            map[std::to_string(id)] = WriteSlot(slot.element(slot.map, id));
        return map;
    }
    Json operator()(const ClassSlot& slot) const {
        if (slot.isEmpty(slot.pointer)) return nullptr;
        Json object = Json::object();
        // Set before the fields because ordered_json keeps insertion order and the direct reader
        // expects the class first.
        object[std::string(kClassMember)] = slot.className(slot.pointer);
        MemberWriter members(object);
        const auto fields = std::get<StructSlot>(slot.object(slot.pointer));
        fields.describe(fields.object, members);
        return object;
    }
    Json operator()(const ReferenceSlot& slot) const { return *slot.id; }
};

Json WriteSlot(const Slot& slot) {
    return std::visit(Writer{}, slot);
}

}  // namespace

// Accepts decimal digits that fill the whole text and fit 64 bits. "12" gives 12; "12a" stops
// early at the letter, "-1" and " 1" don't start with a digit, and 18446744073709551616 is one too
// large, so all of these give nothing.
std::optional<uint64_t> ParseId(std::string_view text) {
    uint64_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

std::string ReadJson(const Json& json, const Slot& target, const ReadOptions& options,
                     const std::string& path) {
    Reader reader(options);
    // The result can be dropped: every false comes from Fail, which leaves a message, so an empty
    // error means success.
    reader.Read(json, target, Path(path));
    return reader.Error();
}

Json WriteJson(const Slot& source) {
    return WriteSlot(source);
}

Json WriteJsonMembers(const Slot& source, const Json& like) {
    const auto* fields = std::get_if<StructSlot>(&source);
    // There are no members to choose from unless both sides are objects, so anything else is
    // written whole.
    if (!fields || !like.is_object()) return WriteSlot(source);
    Json object = Json::object();
    MemberWriter members(object, &like);
    fields->describe(fields->object, members);
    return object;
}

std::string ParseJsonText(std::string_view text, Json& out) {
    if (std::string refused = engine::CheckJsonLimits(text); !refused.empty()) return "refused: " + refused;
    try {
        out = Json::parse(text);
    } catch (const Json::exception& error) {  // also a number too large for a double
        std::string message = error.what();
        if (auto end = message.find("] "); end != std::string::npos) message.erase(0, end + 2);
        return "not valid JSON: " + message;
    }
    return {};
}

std::string ReadJsonText(std::string_view text, const Slot& target, const ReadOptions& options) {
    // Checked here as well as in ParseJsonText, because the direct reader sees the text before
    // that function does.
    if (std::string refused = engine::CheckJsonLimits(text); !refused.empty()) return "refused: " + refused;
    // Most texts (every save this game writes) read without a document tree; any other is read again whole.
    const std::size_t repaired = options.nonFiniteFields ? options.nonFiniteFields->size() : 0;
    if (ReadJsonTextDirectly(text, target, options)) return {};
    // The abandoned attempt may have added paths that the full read will add again. If the list
    // held 2 on entry and now holds 3, it goes back to 2, keeping the caller's own entries.
    if (options.nonFiniteFields) options.nonFiniteFields->resize(repaired);
    Json json;
    if (std::string error = ParseJsonText(text, json); !error.empty()) return error;
    return ReadJson(json, target, options);
}

std::string WriteJsonText(const Slot& source) {
    return WriteSlot(source).dump();
}

}  // namespace field
