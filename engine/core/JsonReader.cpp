// Builds the value through the parser's event interface, which is iterative, and stops at the first
// array or object opened past the depth limit.
#include "engine/core/JsonReader.h"

#include <vector>

namespace engine {
namespace {

using json = nlohmann::json;

// Receives parser events and builds the JSON tree in place, keeping a stack of pointers to the
// arrays and objects still open. Each value is stored where Place points: the root, the end of the
// innermost array, or the member that key() has just selected. Returning false from an event stops
// the parse, which is how both syntax errors and excess depth end it, with the reason left in
// error_. Parse fills a local value and hands it over only on success.
class DepthLimitedBuilder {
public:
    explicit DepthLimitedBuilder(json& root) : root_(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(json::number_integer_t v) { return Put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return Put(v); }
    bool string(json::string_t& v) { return Put(std::move(v)); }
    bool binary(json::binary_t& v) { return Put(json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool key(json::string_t& k) {
        // Indexing creates the member as null, or finds the existing one when a key repeats, so
        // the last value wins: {"a":1,"a":2} gives 2.
        member_ = &(*open_.back())[k];
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }

    const std::string& error() const { return error_; }

private:
    // Where the next value goes: the root, the end of the open array, or the member just named.
    json* Place(json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        *member_ = std::move(v);
        return member_;
    }
    template <class T> bool Put(T&& v) {
        Place(json(std::forward<T>(v)));
        return true;
    }
    bool Open(json&& empty) {
        // Checked before the push, so 128 levels may be open at once and the 129th is refused.
        if (open_.size() >= static_cast<std::size_t>(JsonReader::kMaxDepth)) {
            error_ =
                "arrays and objects nested deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels";
            return false;
        }
        // The stored pointer stays valid while it is on the stack: a parent array gets its next
        // element, which may move the earlier ones, only after this child has closed.
        open_.push_back(Place(std::move(empty)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    json& root_;
    std::vector<json*> open_;
    json* member_ = nullptr;
    std::string error_;
};

} // namespace

bool JsonReader::Parse(std::string_view text, nlohmann::json& out, std::string& error, bool comments) {
    json value;
    DepthLimitedBuilder builder(value);
    // The true argument makes the parser insist on the end of the input, so text left over after a
    // complete value is an error.
    const bool ok =
        json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true, comments);
    if (!ok) {
        out = nullptr;
        error = builder.error().empty() ? "not valid JSON" : builder.error();
        return false;
    }
    out = std::move(value);
    return true;
}

} // namespace engine
