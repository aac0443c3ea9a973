#pragma once
// Save records are plain structs whose public fields map to JSON objects by name. Each record
// lists its fields once, in order, through a static `Fields(self, visitor)`; the writer and the
// tolerant reader below walk that list, so adding a field is one line in the record.
#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "data/GameTypes.h"
#include "platform/io/JsonRead.h"

namespace lumora {

// Field order is kept, so a dumped record reads like its struct.
using Json = nlohmann::ordered_json;

template <typename T>
concept SaveRecord = requires { T::kRecordName; };

// Enums stored in records: their numeric value, checked against the valid range on reading.
inline bool IsStoredEnumValue(CharacterType, int64_t v) { return v >= 0 && v <= 2; }

template <typename F>
Json WriteValue(const F& value);

struct RecordFieldWriter {
    Json& out;
    template <typename F>
    void operator()(const char* name, const F& value) {
        out[name] = WriteValue(value);
    }
};

template <typename F>
Json WriteValue(const F& value) {
    if constexpr (SaveRecord<F>) {
        Json j = Json::object();
        RecordFieldWriter w{j};
        F::Fields(value, w);
        return j;
    } else if constexpr (std::is_enum_v<F>) {
        return static_cast<int>(value);
    } else {
        return Json(value);
    }
}

// Where a value sits in a record ("Weapons.w1.name"), spelled out only for a problem report:
// a record of 80 entries has 800 fields, and nearly every load reports nothing.
class FieldPath {
public:
    explicit FieldPath(const std::string& root) : root_(&root) {}
    FieldPath(const FieldPath& parent, const char* name) : parent_(&parent), name_(name) {}
    std::string str() const { return parent_ ? parent_->str() + "." + name_ : *root_; }

private:
    const std::string* root_ = nullptr;
    const FieldPath* parent_ = nullptr;
    const char* name_ = nullptr;
};

// Reads a value over `value`, which holds the default on entry. A missing field or one of the
// wrong type keeps the default and adds a line to `problems` naming the field.
template <typename F>
void ReadValue(const Json& j, F& value, const FieldPath& where, std::vector<std::string>& problems);

class RecordFieldReader {
public:
    RecordFieldReader(const Json& object, const FieldPath& where, std::vector<std::string>& problems)
        : object_(object), where_(where), problems_(problems), next_(object.begin()) {}

    template <typename F>
    void operator()(const char* name, F& value) {
        const FieldPath at(where_, name);
        const auto it = Find(name);
        if (it == object_.end()) {
            problems_.push_back(at.str() + " is missing; using its default " + Describe(value));
            return;
        }
        ReadValue(*it, value, at, problems_);
    }

    template <typename F>
    static std::string Describe(const F& value) {
        if constexpr (SaveRecord<F>)
            return "entry";
        else
            return WriteValue(value).dump();
    }

private:
    // The field `name`. A record is written in the order its fields are read, so the entry after
    // the last one found is tried first; an object's keys are unique, so a key found there is
    // the one a search would find.
    Json::const_iterator Find(const char* name) {
        auto it = next_ != object_.end() && next_.key() == name ? next_ : object_.find(name);
        if (it != object_.end()) next_ = std::next(it);
        return it;
    }

    const Json& object_;
    const FieldPath& where_;
    std::vector<std::string>& problems_;
    Json::const_iterator next_;
};

template <typename F>
void ReadValue(const Json& j, F& value, const FieldPath& where, std::vector<std::string>& problems) {
    auto wrongType = [&](const char* expected) {
        problems.push_back(where.str() + " is not " + expected + " (found " + j.dump() + "); using its default " +
                           RecordFieldReader::Describe(value));
    };
    if constexpr (SaveRecord<F>) {
        if (!j.is_object()) return wrongType("an object");
        RecordFieldReader r(j, where, problems);
        F::Fields(value, r);
    } else if constexpr (std::is_same_v<F, bool>) {
        if (!j.is_boolean()) return wrongType("true or false");
        value = j.get<bool>();
    } else if constexpr (std::is_enum_v<F>) {
        if (!j.is_number_integer() || !IsStoredEnumValue(value, j.get<int64_t>())) return wrongType("a valid kind number");
        value = static_cast<F>(j.get<int64_t>());
    } else if constexpr (std::is_same_v<F, int32_t>) {
        if (!j.is_number_integer()) return wrongType("a whole number");
        const int64_t v = j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)
                              ? INT64_MAX
                              : j.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return wrongType("a 32-bit whole number");
        value = static_cast<int32_t>(v);
    } else if constexpr (std::is_same_v<F, float>) {
        auto v = JsonFloat(j);
        if (!v) return wrongType("a number a float holds");
        value = *v;
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!j.is_string()) return wrongType("a text");
        value = j.get_ref<const std::string&>();  // into the default's storage, no new text made
    } else {
        static_assert(sizeof(F) == 0, "field type not supported in save records");
    }
}

template <SaveRecord T>
Json RecordToJson(const T& record) {
    return WriteValue(record);
}

// The record read from `j` over `baseline`; every field that is missing or of the wrong type
// keeps the baseline's value and is described in `problems`.
template <SaveRecord T>
T RecordFromJson(const Json& j, T baseline, const std::string& where, std::vector<std::string>& problems) {
    ReadValue(j, baseline, FieldPath(where), problems);
    return baseline;
}

// nlohmann conversions, so `Json j = record;` and `j.get<GameSaveData>()` work. get<>() reads
// over a default-constructed record and ignores problems; the game's loads go through
// RecordFromJson with the record's new-game baseline and log what was mended.
template <SaveRecord T>
void to_json(Json& j, const T& record) {
    j = RecordToJson(record);
}
template <SaveRecord T>
void from_json(const Json& j, T& record) {
    std::vector<std::string> ignored;
    const std::string root = T::kRecordName;
    ReadValue(j, record, FieldPath(root), ignored);
}

}  // namespace lumora
