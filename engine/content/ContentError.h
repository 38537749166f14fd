// A content error names the file, the JSON pointer and what was expected.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Carries a content failure as three separately readable parts and joins them once into the text
// that what() returns.
class ContentError : public std::runtime_error {
public:
    // The base class is initialised before the members, so Format reads the strings before they
    // are moved from.
    ContentError(std::string file, std::string pointer, std::string message)
        : std::runtime_error(Format(file, pointer, message)), file_(std::move(file)),
          pointer_(std::move(pointer)), message_(std::move(message)) {}
    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& message() const { return message_; }

    static std::string Format(const std::string& file, const std::string& pointer,
                              const std::string& message) {
        // "a.json", "/objects/0" and "bad" give "a.json: /objects/0: bad"; an empty pointer drops
        // the middle part.
        std::string out = file.empty() ? std::string("<input>") : file;
        out += ": ";
        if (!pointer.empty()) out += pointer + ": ";
        return out + message;
    }

private:
    std::string file_, pointer_, message_;
};

} // namespace engine
