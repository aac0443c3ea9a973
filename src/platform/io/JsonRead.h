#pragma once
// Reading JSON that came from disk: bounded nesting and linear time, and numbers converted only
// when they fit.
//
// The library's own parser is iterative, but copying, dumping and comparing a value recurse, so a
// file nested 60,000 deep would overflow the stack later. ParseJsonBounded refuses anything
// deeper than `maxDepth`. It also builds objects of the insertion-ordered kind by appending with a
// hash index instead of the ordered map's linear search, so 100,000 keys load in linear time
// (a repeated key keeps its last value, as the library does).
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace lumora {

constexpr int kMaxJsonDepth = 64;

namespace json_read_detail {

template <typename BasicJson>
class BoundedDomBuilder {
public:
    using number_integer_t = typename BasicJson::number_integer_t;
    using number_unsigned_t = typename BasicJson::number_unsigned_t;
    using number_float_t = typename BasicJson::number_float_t;
    using string_t = typename BasicJson::string_t;
    using binary_t = typename BasicJson::binary_t;

    BoundedDomBuilder(BasicJson& root, int maxDepth) : root_(root), maxDepth_(maxDepth) {}

    bool null() { return Put(BasicJson(nullptr)); }
    bool boolean(bool v) { return Put(BasicJson(v)); }
    bool number_integer(number_integer_t v) { return Put(BasicJson(v)); }
    bool number_unsigned(number_unsigned_t v) { return Put(BasicJson(v)); }
    bool number_float(number_float_t v, const string_t&) { return Put(BasicJson(v)); }
    bool string(string_t& v) { return Put(BasicJson(std::move(v))); }
    bool binary(binary_t& v) { return Put(BasicJson::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(BasicJson::object()); }
    bool start_array(std::size_t) { return Open(BasicJson::array()); }
    bool key(string_t& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = ex.what();
        (void)position;
        return false;
    }

    const std::string& error() const { return error_; }

private:
    struct Frame {
        BasicJson* value;
        std::unordered_map<string_t, std::size_t> index;  // ordered objects only
    };

    // The insertion-ordered object is a vector of pairs (it names that vector `Container`).
    static constexpr bool kOrdered = requires { typename BasicJson::object_t::Container; };

    // Places `v` in the open container (or as the root) and returns where it now lives.
    BasicJson* Place(BasicJson&& v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Frame& top = stack_.back();
        if (top.value->is_array()) {
            auto& arr = top.value->template get_ref<typename BasicJson::array_t&>();
            arr.push_back(std::move(v));
            return &arr.back();
        }
        auto& obj = top.value->template get_ref<typename BasicJson::object_t&>();
        if constexpr (kOrdered) {
            auto [it, inserted] = top.index.try_emplace(key_, obj.size());
            // Appending to the vector itself skips the ordered map's search for the key, which the
            // index above already did.
            using Base = typename BasicJson::object_t::Container;
            Base& pairs = static_cast<Base&>(obj);
            if (!inserted) {
                pairs[it->second].second = std::move(v);
                return &pairs[it->second].second;
            }
            pairs.emplace_back(key_, std::move(v));
            return &obj.back().second;
        } else {
            BasicJson& slot = obj[key_];
            slot = std::move(v);
            return &slot;
        }
    }

    bool Put(BasicJson&& v) {
        Place(std::move(v));
        return true;
    }

    bool Open(BasicJson&& container) {
        if (static_cast<int>(stack_.size()) >= maxDepth_) {
            error_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        BasicJson* at = Place(std::move(container));
        stack_.push_back(Frame{at, {}});
        return true;
    }

    bool Close() {
        stack_.pop_back();
        return true;
    }

    BasicJson& root_;
    int maxDepth_;
    std::vector<Frame> stack_;
    string_t key_;
    std::string error_;
};

}  // namespace json_read_detail

// The JSON value of `text`, or nullopt with `error` (not JSON, or nested deeper than maxDepth).
template <typename BasicJson = nlohmann::json>
std::optional<BasicJson> ParseJsonBounded(const std::string& text, std::string* error = nullptr,
                                          int maxDepth = kMaxJsonDepth) {
    BasicJson root;
    json_read_detail::BoundedDomBuilder<BasicJson> builder(root, maxDepth);
    bool ok = false;
    try {
        ok = BasicJson::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, /*strict=*/true);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    if (!ok) {
        if (error) *error = builder.error().empty() ? "not valid JSON" : builder.error();
        return std::nullopt;
    }
    return root;
}

// A whole number of `j` that fits in [lo, hi]; nullopt for anything else (a fraction, a number
// out of range such as 1.8e22, a text). Integral floats are taken when in range.
template <typename BasicJson>
std::optional<int64_t> JsonInt(const BasicJson& j, int64_t lo, int64_t hi) {
    if (j.is_number_unsigned()) {
        const uint64_t u = j.template get<uint64_t>();
        if (hi < 0 || u > static_cast<uint64_t>(hi)) return std::nullopt;
        const auto v = static_cast<int64_t>(u);
        if (v < lo) return std::nullopt;
        return v;
    }
    if (j.is_number_integer()) {
        const int64_t v = j.template get<int64_t>();
        if (v < lo || v > hi) return std::nullopt;
        return v;
    }
    if (j.is_number_float()) {
        const double d = j.template get<double>();
        // Within +-2^62 the conversion below is defined; every range asked for is far smaller.
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 4.6e18) return std::nullopt;
        const auto v = static_cast<int64_t>(d);
        if (v < lo || v > hi) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

// A number of `j` that a float holds (finite, within float range); nullopt otherwise.
template <typename BasicJson>
std::optional<float> JsonFloat(const BasicJson& j) {
    if (!j.is_number()) return std::nullopt;
    const double d = j.template get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

}  // namespace lumora
