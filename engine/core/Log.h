// Logging with levels to standard error; tests can capture lines through a sink.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Lines below this level are dropped (default Info; MOTO_LOG=debug|info|warning|error overrides).
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Replaces the standard-error writer; an empty sink restores it. Returns the previous sink.
    static Sink SetSink(Sink sink);

    static void Write(LogLevel level, std::string_view text);

    template <class... A> static void Debug(fmt::format_string<A...> f, A&&... a) {
        if (Level() <= LogLevel::Debug) Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Info(fmt::format_string<A...> f, A&&... a) {
        if (Level() <= LogLevel::Info) Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Warning(fmt::format_string<A...> f, A&&... a) {
        if (Level() <= LogLevel::Warning) Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
};

// What the exception being handled says: its what(), or its type when it is no std::exception (a
// thrown int, a game's own type). Call it only inside a catch block.
std::string CurrentExceptionText();

// Collects log lines for the lifetime of the object (tests use it to check logged texts).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

// Collects the errors logged while it lives, each text once: a scene load and its Awake and Start calls
// use it to answer what failed. While one collects, an error that repeats a collected text (or wraps
// it, as "exception in X.Awake on 'Y': TEXT" does) is not written again. Collectors nest; each sees
// the errors logged while it lives.
class LogErrorCollector {
public:
    LogErrorCollector();
    ~LogErrorCollector();
    LogErrorCollector(const LogErrorCollector&) = delete;
    LogErrorCollector& operator=(const LogErrorCollector&) = delete;

    const std::vector<std::string>& errors() const { return errors_; }

private:
    friend class Log;
    bool Saw(std::string_view text) const; // the text, or one it wraps, is collected
    LogErrorCollector* outer_;
    std::vector<std::string> errors_;
};

} // namespace engine
