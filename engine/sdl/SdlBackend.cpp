#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/SoundFolder.h"
#include "engine/audio/Audio.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/FrameCapture.h"
#include "engine/sdl/FrameCpuMeter.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/FrameRecorder.h"
#include "engine/sdl/InjectedInput.h"
#include "engine/sdl/RetainedFrame.h"
#include "engine/sdl/ScriptedPan.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/world/Camera.h"

namespace engine::sdl {
namespace {

constexpr float kPortraitAspect = 9.f / 16.f;
constexpr float kShareOfDesktop = 0.9f;
constexpr Color kNoCameraBackground = Color::FromRgb(0x10202c);

// Keeps the video subsystem up for as long as the window lives.
struct VideoSubsystem {
    VideoSubsystem() = default;
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// The window's size in points: 9:16 at a share of the usable desktop height, narrowed on a narrow desktop.
SDL_Point PortraitWindowSize() {
    SDL_Rect usable{0, 0, 1080, 1920};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    float height = static_cast<float>(usable.h) * kShareOfDesktop;
    float width = height * kPortraitAspect;
    if (width > static_cast<float>(usable.w) * kShareOfDesktop) {
        width = static_cast<float>(usable.w) * kShareOfDesktop;
        height = width / kPortraitAspect;
    }
    return {std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height))};
}

// The game's window with its renderer, input, pacing, sound and optional screenshot.
class WindowBackend final : public Backend {
public:
    WindowBackend(std::unique_ptr<VideoSubsystem> video, std::unique_ptr<SDL_Window, WindowDeleter> window,
                  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer)
        : video_(std::move(video)),
          window_(std::move(window)),
          renderer_(std::move(renderer)),
          drawing_(renderer_.get()),
          frame_(renderer_.get(), drawing_, SDL_GetWindowPixelFormat(window_.get()), window_.get()),
          pacer_(window_.get(), renderer_.get()) {
        if (const auto path = FrameCapture::RequestedPath()) {
            capture_.emplace(renderer_.get(), *path);
        }
        if (FrameCpuMeter::Requested()) cpuMeter_.emplace(FrameCpuMeter::RequestedWarmUpFrames());
        if (ScriptedPan::Requested()) pan_.emplace();
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
            log::Info(std::string("[Window] Drawing with the ") + info.name + " renderer");
        }
        std::string reason;
        audio_ = SdlAudio::Open(reason);
        if (audio_) {
            audio_->LoadClips(SoundFolder());
            Audio::Install(audio_.get());
        } else {
            log::Warning("[Audio] No sound device opened, playing silently: " + reason);
        }
        UpdateScreenSize();
        InjectedInput::SetWindow(window_.get());
    }

    ~WindowBackend() override {
        InjectedInput::SetWindow(nullptr);
        if (capture_) capture_->Save();
        if (cpuMeter_) cpuMeter_->Report();
        if (audio_) Audio::Install(nullptr);
    }

    bool HasDisplay() const override { return true; }

    double BeginFrame(Engine& engine) override {
        const double elapsed = pacer_.BeginFrame();
        if (cpuMeter_) cpuMeter_->BeginFrame();
        pump_.Poll(engine, Pointers());
        if (pump_.TakeRenderTargetsLost()) frame_.Invalidate();
        if (pan_) pan_->Step(drawing_.ScreenSize());
        UpdateScreenSize();
        KeepScreenAwake(Application::ScreenNeverSleeps());
        if (audio_) audio_->Update();
        return elapsed;
    }

    void Present(Engine& engine) override {
        if (capture_) capture_->BeginFrame();
        const Camera* camera = Camera::Main();
        FrameRecorder recorder(drawing_, frame_.BeginFrame());
        engine.Draw(recorder);
        frame_.EndFrame(camera ? camera->background : kNoCameraBackground, WorldShift(camera));
        drawing_.EndFrame();
        if (capture_) capture_->EndFrame();
        SDL_RenderPresent(renderer_.get());
    }

    void SetClipboardText(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) != 0) {
            log::Warning(std::string("[Window] Can't set the clipboard: ") + SDL_GetError());
        }
    }

    std::string ClipboardText() const override {
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    }

private:
    // Where the main camera showed the world in the last frame.
    struct CameraView {
        const Camera* camera;
        float unitsPerPixel;
        Vec2 offset;
    };

    // How far the world moved on the screen since the last frame; nothing when the camera changed or zoomed,
    // for which the whole picture is drawn anyway.
    Vec2 WorldShift(const Camera* camera) {
        const std::optional<CameraView> last = lastView_;
        lastView_.reset();
        if (!camera) return {};
        lastView_ = CameraView{camera, camera->WorldUnitsPerPixel(), camera->ScreenOffset()};
        if (!last || last->camera != camera || last->unitsPerPixel != lastView_->unitsPerPixel) return {};
        return lastView_->offset - last->offset;
    }

    PointerSpace Pointers() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        return {{static_cast<float>(width), static_cast<float>(height)}, drawing_.ScreenSize()};
    }

    void UpdateScreenSize() {
        const Vec2 size = drawing_.ScreenSize();
        if (size.x > 0 && size.y > 0 && size != Screen::Size()) Screen::SetSize(size);
    }

    void KeepScreenAwake(bool awake) {
        if (screenKeptAwake_ == awake) return;
        screenKeptAwake_ = awake;
        if (awake) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

    std::unique_ptr<VideoSubsystem> video_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    SdlRenderer drawing_;
    RetainedFrame frame_;
    std::optional<CameraView> lastView_;
    FramePacer pacer_;
    EventPump pump_;
    std::optional<FrameCapture> capture_;
    std::optional<FrameCpuMeter> cpuMeter_;
    std::optional<ScriptedPan> pan_;
    std::unique_ptr<SdlAudio> audio_;
    std::optional<bool> screenKeptAwake_;
};

}  // namespace

namespace {

// True for an OpenGL renderer whose OpenGL is itself drawn by the processor (Mesa's llvmpipe or softpipe, as
// under a virtual display): SDL's own software renderer does the same work in a fraction of the time.
bool RunsOnSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view glRenderer(reinterpret_cast<const char*>(name));
    return glRenderer.find("llvmpipe") != std::string_view::npos ||
           glRenderer.find("softpipe") != std::string_view::npos;
}

}  // namespace

std::unique_ptr<Backend> CreateWindowBackend(const WindowSettings& settings, std::string& error) {
    // Touches come as touches only: no mouse copies of them, and no touch copies of the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back key comes to the game as a key instead of ending the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The software renderer shows its frames by copying them straight into the window: through an OpenGL
    // surface they would be uploaded and drawn a second time, which costs more than the drawing itself when
    // OpenGL runs in software too.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto video = std::make_unique<VideoSubsystem>();
    const SDL_Point size = PortraitWindowSize();
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                         size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (renderer && RunsOnSoftwareOpenGl(renderer.get())) renderer.reset();
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::make_unique<WindowBackend>(std::move(video), std::move(window), std::move(renderer));
}

}  // namespace engine::sdl
