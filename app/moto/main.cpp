// The moto executable: parses the command line and runs the game.
#include "app/moto/MotoApp.h"
#include "app/moto/MotoOptions.h"

#include <cstdio>

int main(int argc, char** argv) {
    moto::ParsedOptions parsed = moto::ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "moto: %s\n%s", parsed.error.c_str(), moto::UsageText().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(moto::UsageText().c_str(), stdout);
        return 0;
    }
    return moto::MotoApp(parsed.options).Run();
}
