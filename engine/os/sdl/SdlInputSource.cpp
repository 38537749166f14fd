// SDL events to input events. Screen positions are pixels from the bottom-left corner; SDL's are window
// points from the top-left, so they are scaled and flipped. Key repeats are dropped: a held key is held.
#include "engine/os/sdl/SdlInputSource.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/os/sdl/SdlKeys.h"

namespace engine {

namespace {
// Collects window, mouse, touch and controller events as the engine's own input events. Translate
// converts one SDL event at a time and appends to pending_; Poll runs the pump, then hands the
// queue over in arrival order and empties it. Open controllers are kept in pads_ by SDL's instance
// id, the same id their events carry. Accelerometer readings are divided by this constant to turn
// m/s^2 into g.
constexpr float kStandardGravity = 9.80665f;
} // namespace

SdlInputSource::SdlInputSource(std::function<void()> pump) : pump_(std::move(pump)) {
    // A failure is only logged, since keyboard, mouse and touch do not depend on these subsystems.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0)
        Log::Info("game controllers are not available: {}", SDL_GetError());
}

SdlInputSource::~SdlInputSource() {
    // Controllers are closed while their subsystem is still running.
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void SdlInputSource::Poll(std::vector<InputEvent>& out) {
    // Brings SDL's mouse mode in line with the game's wish, calling SDL only when the two differ.
    // It comes before the pump, so the motion read this frame already follows the new mode.
    if (Input::cursorLocked() != (SDL_GetRelativeMouseMode() == SDL_TRUE))
        SDL_SetRelativeMouseMode(Input::cursorLocked() ? SDL_TRUE : SDL_FALSE);
    // Pumped before the copy, so events it passes to Translate go out in this same poll and not a
    // frame later.
    if (pump_) pump_();
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

void SdlInputSource::Translate(const SDL_Event& e, int height, float scale) {
    // Scales first, then flips against the height in pixels: with scale 2 and height 1440, the
    // point (100, 50) becomes (200, 1340).
    auto point = [&](float x, float y) { return vec2(x * scale, static_cast<float>(height) - y * scale); };
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat) break;
        // Keys without an engine counterpart are dropped here.
        if (auto k = KeyFromSdl(e.key.keysym.sym))
            pending_.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDownEvent(*k)
                                                     : InputEvent::KeyUpEvent(*k));
        break;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break; // touches arrive as their own events
        InputEvent m = InputEvent::Mouse(InputEvent::Type::MouseMove, point(static_cast<float>(e.motion.x),
                                                                            static_cast<float>(e.motion.y)));
        // Movement is a difference, so its y only changes sign and the height plays no part.
        m.vector =
            vec3(static_cast<float>(e.motion.xrel) * scale, -static_cast<float>(e.motion.yrel) * scale, 0);
        pending_.push_back(m);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL also reports touches as mouse clicks; without this check a tap would arrive twice.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        // Numbers the buttons 0 left, 1 right, 2 middle, matching the three slots of the input
        // state; side buttons are ignored.
        int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                     : e.button.button == SDL_BUTTON_RIGHT  ? 1
                     : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                            : -1;
        if (button < 0) break;
        auto type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        pending_.push_back(InputEvent::Mouse(
            type, point(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), button));
        break;
    }
    case SDL_MOUSEWHEEL: {
        InputEvent w;
        w.type = InputEvent::Type::MouseScroll;
        // With a flipped ("natural") wheel SDL reports the values reversed, and -1 turns them
        // back.
        float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        w.vector = vec3(static_cast<float>(e.wheel.x) * dir, static_cast<float>(e.wheel.y) * dir, 0);
        pending_.push_back(w);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        touchSeen_ = true;
        // Finger coordinates are 0..1 over the window, top-left origin.
        float width = static_cast<float>(height);
        if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID)) {
            int pw = 0, ph = 0;
            SDL_GL_GetDrawableSize(win, &pw, &ph);
            width = static_cast<float>(pw);
        }
        // On a drawable 1280 wide and 720 high, a finger at (0.25, 0.25) lands at (320, 540).
        vec2 p{e.tfinger.x * width, (1 - e.tfinger.y) * static_cast<float>(height)};
        auto type = e.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                    : e.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                             : InputEvent::Type::TouchMove;
        // SDL's finger ids have 64 bits; the mask keeps the low 31, so the id fits an int and is
        // never negative.
        pending_.push_back(
            InputEvent::TouchEvent(type, static_cast<int>(e.tfinger.fingerId & 0x7fffffff), p));
        break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        // For an added device `which` is a device index, while the later events carry the instance
        // id. That is why the id is asked for after opening and used as the key.
        SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
        if (!pad) break;
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // SDL counts opens of the same controller, so closing here undoes only the extra one and
        // the stored pointer stays valid.
        if (pads_.count(id)) {
            SDL_GameControllerClose(pad);
            break;
        }
        pads_[id] = pad;
        if (SDL_GameControllerHasSensor(pad, SDL_SENSOR_ACCEL))
            SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_ACCEL, SDL_TRUE);
        // SDL may have no name for a controller and return null.
        const char* name = SDL_GameControllerName(pad);
        pending_.push_back(InputEvent::PadAdded(id, name ? name : "Game controller"));
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = pads_.find(e.cdevice.which);
        // A controller that was never opened here was not announced either, so its removal is not
        // passed on.
        if (it == pads_.end()) break;
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
        pending_.push_back(InputEvent::PadRemoved(e.cdevice.which));
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (auto b = GamepadButtonFromSdl(e.cbutton.button))
            pending_.push_back(
                InputEvent::PadButton(e.cbutton.which, *b, e.type == SDL_CONTROLLERBUTTONDOWN));
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (auto a = GamepadAxisFromSdl(e.caxis.axis)) {
            // The raw range is -32768 to 32767, so the lowest value gives slightly less than -1;
            // the clamp below brings it back.
            float v = static_cast<float>(e.caxis.value) / 32767.0f;
            // SDL's sticks grow downwards; the game's push-away is +y.
            if (*a == GamepadAxis::LeftY || *a == GamepadAxis::RightY) v = -v;
            pending_.push_back(InputEvent::PadAxis(e.caxis.which, *a, Clamp(v, -1.0f, 1.0f)));
        }
        break;
    case SDL_CONTROLLERSENSORUPDATE:
        if (e.csensor.sensor == SDL_SENSOR_ACCEL) {
            InputEvent a;
            a.type = InputEvent::Type::Acceleration;
            a.id = e.csensor.which;
            // SDL reports m/s^2 with +y up out of the pad; the game reads g with the device's axes.
            a.vector = vec3(e.csensor.data[0], e.csensor.data[2], -e.csensor.data[1]) / kStandardGravity;
            pending_.push_back(a);
        }
        break;
    case SDL_WINDOWEVENT:
        // Releases made while another window has the focus may not arrive here, so one event lets
        // go of everything at once instead of leaving keys held.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            InputEvent r;
            r.type = InputEvent::Type::ReleaseAll;
            pending_.push_back(r);
        }
        break;
    default:
        break;
    }
}

} // namespace engine
