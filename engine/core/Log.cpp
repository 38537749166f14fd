// Log lines go to standard error with a level prefix; standard output is kept for console answers.
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {
namespace {

// Filters lines by level, passes errors through the active collectors and hands what remains to
// the sink, or to standard error when there is none. The level, sink and innermost collector are
// process-wide statics, and the level is read from the environment on first use. Collectors form a
// chain through outer_, and captures save the sink they replace, so both must be destroyed in the
// reverse order of their creation.
LogLevel LevelFromEnvironment() {
    const char* v = std::getenv("MOTO_LOG");
    if (!v) return LogLevel::Info;
    if (!std::strcmp(v, "debug")) return LogLevel::Debug;
    if (!std::strcmp(v, "warning")) return LogLevel::Warning;
    if (!std::strcmp(v, "error")) return LogLevel::Error;
    return LogLevel::Info;
}

LogLevel& CurrentLevel() {
    static LogLevel level = LevelFromEnvironment();
    return level;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

LogErrorCollector*& Collecting() {
    static LogErrorCollector* innermost = nullptr;
    return innermost;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

void Log::SetLevel(LogLevel level) {
    CurrentLevel() = level;
}
LogLevel Log::Level() {
    return CurrentLevel();
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::Write(LogLevel level, std::string_view text) {
    if (level < CurrentLevel()) return;
    if (level == LogLevel::Error && Collecting()) {
        // Written unless the innermost collector has it already; each collector keeps it once.
        bool reported = false;
        // Walks outwards from the innermost collector, each checking its own list. Only the
        // innermost decides about writing: an inner collector that has not seen a text lets it be
        // written again, though an outer one holds it already.
        for (LogErrorCollector* c = Collecting(); c; c = c->outer_) {
            const bool seen = c->Saw(text);
            if (c == Collecting()) reported = seen;
            if (!seen) c->errors_.emplace_back(text);
        }
        if (reported) return;
    }
    if (auto& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    // The explicit length is needed because a string_view need not be null-terminated.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

LogErrorCollector::LogErrorCollector() : outer_(Collecting()) {
    Collecting() = this;
}
LogErrorCollector::~LogErrorCollector() {
    Collecting() = outer_;
}

bool LogErrorCollector::Saw(std::string_view text) const {
    // Matches one way only: with "bad key" collected, "exception in X: bad key" counts as seen,
    // but the short text after the long one does not. Empty entries are skipped because they would
    // be found in every text.
    for (const std::string& seen : errors_)
        if (!seen.empty() && text.find(seen) != std::string_view::npos) return true;
    return false;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why a capture cannot be copied. While it is
    // installed, the previous sink receives nothing.
    previous_ = Log::SetSink([this](LogLevel, std::string_view text) { lines_.emplace_back(text); });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

std::string CurrentExceptionText() {
    try {
        // Rethrows the exception being handled so the clauses below can sort it by type; with none
        // in flight this would end the program.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        if (!type) return "an exception of unknown type";
        int status = 0;
        // The demangled name is allocated with malloc, so it is released with free.
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
        return std::string("a thrown ") + (status == 0 && name ? name.get() : type->name());
    }
}

} // namespace engine
