// The game process. Headless runs use a fixed frame time so a script always gives the same answers;
// windowed runs (MotoWindowed.cpp) use the wall clock.
#include "app/moto/MotoApp.h"

#include "app/hooks/UiConsoleHooks.h"
#include "app/sandbox/SandboxTypes.h"
#include "app/types/AllTypes.h"
#include "app/types/GameControls.h"
#include "engine/console/Console.h"
#include "engine/console/ScriptRunner.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/os/Network.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsSettings.h"
#include "game/garage/GaragePages.h"
#include "game/garage/GarageServices.h"
#include "game/props/Camera_Flyby.h"
#include "game/stats/StatsFile.h"
#include "kits/adnet/HouseAds.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#ifndef MOTO_CONTENT_DIR
#define MOTO_CONTENT_DIR "content"
#endif

namespace moto {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The game's folder under an XDG base folder: $VARIABLE/moto, by default ~/FALLBACK/moto; empty when
// there is no home.
fs::path XdgFolder(const char* variable, const char* fallback) {
    const char* xdg = std::getenv(variable);
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "moto";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / fallback / "moto";
    return {};
}

// $XDG_DATA_HOME/moto/save.db, by default ~/.local/share/moto/save.db.
std::string DefaultSavePath() {
    fs::path folder = XdgFolder("XDG_DATA_HOME", ".local/share");
    return folder.empty() ? std::string() : (folder / "save.db").string();
}

} // namespace

int MotoApp::Run() {
    std::ifstream file;
    if (!options_.script.empty() && options_.script != "-") {
        file.open(options_.script);
        if (!file) {
            std::fprintf(stderr, "moto: cannot read the script %s\n", options_.script.c_str());
            return 1;
        }
    }
    if (!Start()) {
        Shutdown();
        return 1;
    }
    int code = 0;
    bool quit = false;
    if (!options_.script.empty()) code = RunScript(options_.script == "-" ? std::cin : file, quit);
    // A windowed game goes on after its script until the player closes the window or the script quits.
    if (options_.headless) {
        if (options_.script.empty()) code = RunDemo();
    } else if (code == 0 && !quit) {
        code = RunWindowed();
    }
    Shutdown();
    return code;
}

bool MotoApp::Start() {
    const std::string content = options_.contentDir.empty() ? MOTO_CONTENT_DIR : options_.contentDir;
    std::error_code ec;
    if (!fs::is_directory(content, ec)) {
        std::fprintf(stderr, "moto: no content folder at %s (give one with --content DIR)\n",
                     content.c_str());
        return false;
    }
    Random::Seed(options_.seed);
    FrameLoop::SetClock(std::make_unique<FixedStepClock>(options_.dt));
    if (!options_.headless && !OpenWindow()) return false;
    TypeRegistry& registry = TypeRegistry::Global();
    app::RegisterAllTypes(registry);
    app::InstallAllModules();
    Resources::SetRoot(content);

    // The game's controls are content: a bad file is a content error like any other.
    std::string error;
    if (!app::LoadGameControls(error)) {
        std::fprintf(stderr, "moto: %s\n", error.c_str());
        return false;
    }
    OpenSaves();
    if (!options_.headless) LoadPlayerControls();
    ChooseStatsFile();
    game::Camera_Flyby::developerRun = options_.developer;
    LoadAdsSettings();
    commitHook_ = FrameLoop::AddHook(FramePhase::EndOfFrame, [] { Prefs::CommitFrame(); });

    // The scene manager has logged the content error (file, pointer, what was expected).
    return Console::LoadSceneAndStart(options_.scene, error);
}

void MotoApp::OpenSaves() {
    if (options_.memorySave) {
        Prefs::OpenMemory();
        return;
    }
    std::string path = options_.savePath.empty() ? DefaultSavePath() : options_.savePath;
    if (path.empty()) {
        Log::Warning("no home folder to keep saves in; this run keeps them in memory only");
        Prefs::OpenMemory();
        return;
    }
    std::error_code ec;
    if (fs::path parent = fs::path(path).parent_path(); !parent.empty()) fs::create_directories(parent, ec);
    // A store that cannot be opened still runs, from memory; the notice says why.
    Prefs::OpenFile(path);
    if (std::string notice = Prefs::TakeStartupNotice(); !notice.empty()) Log::Warning("{}", notice);
}

// The player's controls file overlays the game's controls in a windowed game; headless runs keep the
// game's own, so a script means the same on every machine.
void MotoApp::LoadPlayerControls() {
    fs::path folder = XdgFolder("XDG_CONFIG_HOME", ".config");
    if (folder.empty()) return;
    std::string error;
    InputMap map = InputMap::Load((folder / InputMap::kSettingsFile).string(), Input::map(), error);
    if (!error.empty()) Log::Warning("{}", error);
    Input::SetMap(std::move(map));
}

// Riding statistics go to a file only when the player asks: --stats-file, or in a windowed game the
// settings file of the config folder (headless runs read no player settings).
void MotoApp::ChooseStatsFile() {
    bool on = options_.statsFile;
    if (!on && !options_.headless) {
        fs::path config = XdgFolder("XDG_CONFIG_HOME", ".config");
        std::string error;
        if (!config.empty())
            on = game::StatsFile::ReadSetting((config / game::StatsFile::kSettingsFile).string(), error);
        if (!error.empty()) Log::Warning("{}", error);
    }
    fs::path state = on ? XdgFolder("XDG_STATE_HOME", ".local/state") : fs::path();
    if (on && state.empty()) Log::Warning("no home folder for the statistics file; none is written");
    game::StatsFile::SetPath(state.empty() ? std::string() : (state / game::StatsFile::kFileName).string());
}

// The addresses of the remote configuration, the store page and the cross-promotion page come from
// $XDG_CONFIG_HOME/moto/settings.json in a windowed game; --config-url overrides the first. Headless runs
// leave the file alone, like the controls, so a script never reaches an address of the player's.
void MotoApp::LoadAdsSettings() {
    fs::path folder = options_.headless ? fs::path() : XdgFolder("XDG_CONFIG_HOME", ".config");
    if (!folder.empty()) {
        std::string error;
        game::AdsSettings::LoadFile((folder / game::AdsSettings::kSettingsFile).string(), error);
        if (!error.empty()) Log::Warning("{}", error);
    }
    if (!options_.configUrl.empty()) game::AdsSettings::remoteConfigURL = options_.configUrl;
    // The garage's page addresses, from the same file, and the network its follow offers ask about
    // (a headless run has none, so a script never reaches an address of the player's).
    if (!folder.empty()) {
        std::string error;
        game::GaragePages::LoadFile((folder / game::AdsSettings::kSettingsFile).string(), error);
        if (!error.empty()) Log::Warning("{}", error);
        game::GarageServices::networkReachable = engine::Network::Reachable;
    }
}

int MotoApp::RunScript(std::istream& in, bool& quit) {
    Console console;
    ScriptResult result = ScriptRunner::Run(console, in, std::cout, options_.strict);
    if (result.failed) Log::Info("{} of {} commands failed", result.failed, result.commands);
    quit = result.quit;
    return result.stopped ? 1 : 0;
}

int MotoApp::RunDemo() {
    Console::RunSeconds(options_.seconds);
    int objects = 0, active = 0;
    Scene::Current().ForEachObject([&](GameObject& g) {
        ++objects;
        if (g.activeInHierarchy()) ++active;
    });
    std::printf("moto: ran %s headless for %.2f s of game time: %d frames, %d objects (%d active)\n",
                SceneManager::activeSceneName().c_str(), Time::time, Time::frameCount, objects, active);
    for (const std::string& line : SandboxReport())
        std::printf("  %s\n", line.c_str());
    return 0;
}

void MotoApp::Shutdown() {
    // Components hear of the quit while the scene still stands (the statistics close their batch).
    Scene::Current().ForEachObject([](GameObject& g) {
        if (g.activeInHierarchy()) g.SendMessage("OnApplicationQuit");
    });
    // Objects go first, so what their OnDestroy writes is still saved.
    Scene::ResetAll();
    kits::HouseAds::Reset();
    HttpClient::Reset();
    if (commitHook_) FrameLoop::RemoveHook(commitHook_);
    CloseWindow();
    Prefs::Close();
}

} // namespace moto
