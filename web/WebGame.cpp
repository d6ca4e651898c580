// WebGame: services, launch, and the browser's frames.
#include "web/WebGame.h"

#include <emscripten.h>

#include "engine/core/KeyCode.h"
#include "engine/platform/DeviceLanguage.h"
#include "game/bridge/GameHost.h"
#include "web/PageCalls.h"
#include "web/PageUrlOpener.h"
#include "web/SyncedStore.h"

namespace web {
namespace {

constexpr const char* AssetFolder = "/assets";
constexpr const char* DataFolder = "/data";
constexpr const char* StoreFile = "/data/store.sqlite";
// Frames whose cost is kept.
constexpr std::size_t KeptFrameCosts = 600;

} // namespace

WebGame::WebGame(std::uint32_t seed)
    : services_({.store = std::make_unique<SyncedStore>(engine::Store::open(StoreFile)),
                 .urlOpener = std::make_unique<PageUrlOpener>(),
                 .seed = seed,
                 // The browser's language, which the runtime puts into LANG.
                 .languageCode = engine::deviceLanguageCode()})
{
    services_.files().addSearchPath(AssetFolder);
    services_.files().setWritablePath(DataFolder);
    setGameHost(&host_);
}

WebGame::~WebGame()
{
    setGameHost(nullptr);
}

bool WebGame::start()
{
    return window_.launch(services_.resolver(), false, *this, "page's canvas");
}

// The browser calls at its display's rate; a still screen is stepped only when the loop's wait
// has passed.
void WebGame::animationFrame()
{
    if (window_.backend().clockSeconds() < nextFrameDue_) {
        return;
    }
    double started = emscripten_get_now();
    double wait = window_.loop().runRealTimeFrame(*this);
    frameCosts_.push_back(emscripten_get_now() - started);
    if (frameCosts_.size() > KeptFrameCosts) {
        frameCosts_.pop_front();
    }
    nextFrameDue_ = window_.backend().clockSeconds() + wait;
    if (!drawnOnce_) {
        drawnOnce_ = true;
        firstFrameDrawn();
    }
}

void WebGame::visibilityChanged(bool hidden)
{
    if (hidden == background_) {
        return;
    }
    background_ = hidden;
    hidden ? GameInput::enteredBackground() : GameInput::willEnterForeground();
}

void WebGame::backGesture()
{
    keyDown(engine::KeyCode::Back);
    keyUp(engine::KeyCode::Back);
}

} // namespace web
