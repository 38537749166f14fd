// A command that cannot be carried out; its text becomes the "error" of the answer.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class ConsoleError : public std::runtime_error {
public:
    explicit ConsoleError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
