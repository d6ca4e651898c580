// The web page's game: made once the page has loaded the saved store, then stepped by the
// browser's animation frames. The page's calls into the game are the exported functions below.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include <emscripten.h>

#include "game/app/Settings.h"
#include "game/bridge/KZPHelper.h"
#include "host/StorePrinter.h"
#include "web/WebGame.h"

namespace {

std::unique_ptr<web::WebGame> game;
// What the last call below returned, kept for the page to read.
std::string answer;

void animationFrame()
{
    game->animationFrame();
}

// The value after `flag` among the page's arguments, or nothing.
const char* argumentAfter(int argc, char** argv, const std::string& flag)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (flag == argv[i]) {
            return argv[i + 1];
        }
    }
    return nullptr;
}

} // namespace

extern "C" {

// The rewarded video's stand-in was watched to the end.
EMSCRIPTEN_KEEPALIVE void glimmerbox_web_reward()
{
    KZPHelper::Bridge::giveReward();
}

// The phone's back gesture.
EMSCRIPTEN_KEEPALIVE void glimmerbox_web_back()
{
    if (game) {
        game->backGesture();
    }
}

// The page hidden (1) or shown (0).
EMSCRIPTEN_KEEPALIVE void glimmerbox_web_visibility(int hidden)
{
    if (game) {
        game->visibilityChanged(hidden != 0);
    }
}

// The saved store as "key type value" lines, for looking at from the browser's console.
EMSCRIPTEN_KEEPALIVE const char* glimmerbox_web_store()
{
    std::ostringstream out;
    if (game) {
        printStore(game->store(), out);
    }
    answer = out.str();
    return answer.c_str();
}

// The costs of the last frames, in milliseconds, separated by spaces.
EMSCRIPTEN_KEEPALIVE const char* glimmerbox_web_frame_costs()
{
    std::ostringstream out;
    if (game) {
        for (double cost : game->frameCosts()) {
            out << cost << ' ';
        }
    }
    answer = out.str();
    return answer.c_str();
}
}

int main(int argc, char** argv)
{
    // "--seed N" repeats a run's random choices; "--store-url ADDRESS" is the rate button's page.
    const char* seed = argumentAfter(argc, argv, "--seed");
    if (const char* storeUrl = argumentAfter(argc, argv, "--store-url")) {
        gameSettings().storePageUrl = storeUrl;
    }
    game = std::make_unique<web::WebGame>(seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10))
                                               : std::random_device{}());
    if (!game->start()) {
        return 1;
    }
    // 0: at the browser's animation-frame rate; false: main returns and the page runs on.
    emscripten_set_main_loop(animationFrame, 0, false);
    return 0;
}
