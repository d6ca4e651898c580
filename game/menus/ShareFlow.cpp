// ShareFlow: the off-screen render of the running scene, its file and the hand-over.
#include "game/menus/ShareFlow.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "engine/render/Graphics.h"
#include "game/bridge/JNIConnect.h"

using namespace engine;

namespace {

constexpr unsigned ScreenshotNumbers = 10000;
// Draws before a share gives up on a folder whose names are (nearly) all taken: each is one
// look at the folder, and with one name of 10000 free, 100000 draws miss it once in 20000 shares.
constexpr int MostDraws = 100000;

// "<writable directory>Image_Save_<n>.png"; only the number varies, so the path cannot leave the
// directory.
std::string screenshotPath(const std::string& directory)
{
    Random* random = Engine::get().random();
    unsigned n = (random ? random->next() : 0u) % ScreenshotNumbers + 1;
    char name[32];
    std::snprintf(name, sizeof name, "Image_Save_%u.png", n);
    return directory + name;
}

// The design space stretched over the target, y flipped as in the view.
AffineTransform designToTarget(Size design)
{
    AffineTransform t;
    t.a = ShareFlow::Width / design.width;
    t.d = -ShareFlow::Height / design.height;
    t.ty = ShareFlow::Height;
    return t;
}

// Draws the scene with its vertical scale at 1 for the picture, then puts the scale back.
void drawScene(Director& director, Node& scene, RenderTarget& target)
{
    float scaleY = scene.getScaleY();
    scene.setScaleY(1.0f);
    scene.visit(target.begin(Color4B{0, 0, 0, 255}), designToTarget(director.getDesignSize()));
    target.end();
    scene.setScaleY(scaleY);
}

} // namespace

void ShareFlow::Share()
{
    std::string path = saveScreenshot();
    if (!path.empty()) {
        JNIConnect::shareImage(path);
    }
}

std::string ShareFlow::saveScreenshot()
{
    Engine& context = Engine::get();
    Director* director = context.director();
    Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene || !context.graphics() || !context.files() || context.files()->getWritablePath().empty()) {
        log("share: no running scene, graphics or writable directory; no screenshot taken");
        return "";
    }
    // Textures still shown stay alive through their sprites; the rest are let go first.
    director->textureCache().removeAllTextures();
    Ptr<RenderTarget> target = context.graphics()->createRenderTarget(Width, Height);
    if (!target) {
        log("share: no off-screen target of %d x %d; no screenshot taken", Width, Height);
        return "";
    }
    drawScene(*director, *scene, *target);
    // A number whose file exists is drawn again, and the file is made only under a free name: a
    // share never replaces a picture saved before.
    const std::string& directory = context.files()->getWritablePath();
    for (int draw = 0; draw < MostDraws; ++draw) {
        std::string path = screenshotPath(directory);
        if (context.files()->isFileExist(path)) {
            continue;
        }
        switch (target->savePng(path, false, ExistingFile::Keep)) {
        case WriteOutcome::Written: return path;
        case WriteOutcome::NameTaken: continue; // made by someone else meanwhile
        case WriteOutcome::Failed: return "";   // reported by the writer
        }
    }
    log("share: no free Image_Save_<n>.png name in %s after %d draws; no screenshot taken", directory.c_str(), MostDraws);
    return "";
}
