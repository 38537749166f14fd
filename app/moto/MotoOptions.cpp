// Options take their value as the next word or after '=' (--dt 0.02, --dt=0.02).
#include "app/moto/MotoOptions.h"

#include "engine/console/Console.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace moto {
namespace {

// Turns the command line into a MotoOptions, reading words from left to right and stopping at the
// first error. Each word is split into a name and an optional value, then matched against the
// known options, with number values going through the strict parsers here. Options read before an
// error stay set, so a caller must look at the error text before using them. When an option is
// repeated, the last value wins.
bool ParseDouble(const std::string& text, double& out) {
    // Without this test an empty string would pass as 0, because strtod would leave end on the
    // terminator.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole text must be used, so "12px" fails at the p. The finite test refuses "inf", "nan"
    // and overflow such as "1e999".
    return *end == '\0' && std::isfinite(out);
}

// For an unsigned target from_chars accepts no sign or leading space, so "-1" fails instead of
// wrapping round, and 4294967296 fails as out of range. Text such as "7x" stores 7 before the end
// test returns false, so out counts only on success.
bool ParseSeed(const std::string& text, uint32_t& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

} // namespace

std::string UsageText() {
    return "usage: moto [options]\n"
           "  --headless          run without a window, sound or GPU\n"
           "  --script FILE|-     run console commands from FILE (- for standard input), one JSON answer\n"
           "                      per command on standard output; logs go to standard error\n"
           "  --strict            stop at the first failed command, with exit code 1\n"
           "  --scene NAME        the scene to start in (default Sandbox headless, MainGarage windowed)\n"
           "  --width N           window width in pixels (default 1280)\n"
           "  --height N          window height in pixels (default 720)\n"
           "  --fullscreen        start in full screen (F11 toggles it)\n"
           "  --no-vsync          do not wait for the display's refresh\n"
           "  --seconds S         length of a headless run without a script (default 3, at most 3600)\n"
           "  --save PATH         the save file (default $XDG_DATA_HOME/moto/save.db)\n"
           "  --memory-save       keep saves in memory only\n"
           "  --content DIR       the content folder (default: content/ of the source tree)\n"
           "  --dt S              frame time of headless runs in seconds (default 1/60)\n"
           "  --seed N            seed of the random generator (default 1)\n"
           "  --stats-file        append riding statistics to $XDG_STATE_HOME/moto/stats.jsonl\n"
           "  --developer         developer aids (the fly-by camera) may take the mouse\n"
           "  --config-url URL    the remote configuration document (http or https; default: the\n"
           "                      settings file's remoteConfigUrl, else none)\n"
           "  --help              show this text\n";
}

ParsedOptions ParseOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    MotoOptions& o = parsed.options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasValue = false;
        // The split is at the first '=', so --save=a=b gives the value a=b. Words without the
        // leading "--" stay whole.
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        // True means the option was wrongly given a value, as in --headless=1, and the caller must
        // leave the loop.
        auto flag = [&]() {
            if (hasValue) parsed.error = arg + " takes no value";
            return hasValue;
        };
        // Takes the text after '=' if there was one, even when empty, else the next word. Moving i
        // on keeps that word from being read as an option. The word may start with a dash, which
        // lets "--script -" work.
        auto takeValue = [&]() -> bool {
            if (hasValue) return true;
            if (i + 1 >= argc) {
                parsed.error = arg + " needs a value";
                return false;
            }
            value = argv[++i];
            return true;
        };
        if (arg == "--headless") {
            if (flag()) break;
            o.headless = true;
        } else if (arg == "--memory-save") {
            if (flag()) break;
            o.memorySave = true;
        } else if (arg == "--strict") {
            if (flag()) break;
            o.strict = true;
        } else if (arg == "--stats-file" || arg == "--developer") {
            if (flag()) break;
            (arg == "--developer" ? o.developer : o.statsFile) = true;
        } else if (arg == "--fullscreen" || arg == "--no-vsync") {
            // The comparison below is also the value stored: true into fullscreen, or false into
            // vsync.
            if (flag()) break;
            (arg == "--fullscreen" ? o.fullscreen : o.vsync) = arg == "--fullscreen";
        } else if (arg == "--width" || arg == "--height") {
            if (!takeValue()) break;
            double d;
            // ParseDouble comes first so that d is set before the range tests. "1e3" passes as
            // 1000 and 800.5 fails the floor test, so the cast to int below is exact.
            if (!ParseDouble(value, d) || d < 64 || d > 16384 || d != std::floor(d)) {
                parsed.error = arg + " needs a whole number of pixels from 64 to 16384";
                break;
            }
            (arg == "--width" ? o.width : o.height) = static_cast<int>(d);
        } else if (arg == "--help" || arg == "-h") {
            if (flag()) break;
            // Parsing goes on after this, so a later bad option can leave both help and an error
            // set.
            o.help = true;
        } else if (arg == "--script" || arg == "--save" || arg == "--content" || arg == "--scene") {
            if (!takeValue()) break;
            // "--save=" gets past takeValue with an empty value, which in the options would read
            // as not given.
            if (value.empty()) {
                parsed.error = arg + " needs a value";
                break;
            }
            (arg == "--script"    ? o.script
             : arg == "--save"    ? o.savePath
             : arg == "--content" ? o.contentDir
                                  : o.scene) = value;
            // Tells a typed "--scene Sandbox" from the same default, which a windowed run replaces
            // with MainGarage.
            if (arg == "--scene") o.sceneGiven = true;
        } else if (arg == "--config-url") {
            if (!takeValue()) break;
            if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0) {
                parsed.error = "--config-url needs an http or https address";
                break;
            }
            o.configUrl = value;
        } else if (arg == "--dt" || arg == "--seconds") {
            if (!takeValue()) break;
            double d;
            const bool dt = arg == "--dt";
            // The lower bounds differ: a frame time of 0 is refused, while 0 seconds is a valid
            // run length.
            if (!ParseDouble(value, d) ||
                (dt ? d <= 0 || d > 1 : d < 0 || d > engine::Console::kMaxSeconds)) {
                parsed.error = dt ? "--dt needs a frame time in seconds, above 0 and at most 1"
                                  : "--seconds needs a number of seconds from 0 to " +
                                        std::to_string(static_cast<int>(engine::Console::kMaxSeconds));
                break;
            }
            (dt ? o.dt : o.seconds) = d;
        } else if (arg == "--seed") {
            if (!takeValue()) break;
            if (!ParseSeed(value, o.seed)) {
                parsed.error = "--seed needs a whole number from 0 to 4294967295";
                break;
            }
        } else {
            parsed.error = "unknown option " + arg;
            break;
        }
    }
    // Tested after the loop so the two options clash in either order, and only without an earlier
    // error, so the first message is kept.
    if (parsed.error.empty() && o.memorySave && !o.savePath.empty())
        parsed.error = "--save and --memory-save exclude each other";
    return parsed;
}

} // namespace moto
