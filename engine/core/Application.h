// Application: the base of the game's application delegate, the object the launcher (or the host)
// calls as the application starts, goes to the background and comes back.
//
// Use: the game derives from it and makes one instance; the newest instance is the current one
// (getInstance), and deleting it leaves no current instance. The launcher calls, in order,
// initGLContextAttrs() before the drawing surface is made, applicationDidFinishLaunching() once
// the engine context is installed, then applicationDidEnterBackground() /
// applicationWillEnterForeground() as often as the application loses and regains the foreground.
// The launcher owns the instance's life only through whoever made it (the game's entry hook).
// Frame thread only.
#pragma once

namespace engine {

struct SurfaceAttributes;

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The newest application made, or null once that one has been deleted.
    static Application* getInstance();

    // Runs the launch; false stops the launcher.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Chooses the drawing surface's attributes (see setGLContextAttrs); the default keeps the
    // director's.
    virtual void initGLContextAttrs() {}

protected:
    // Hands the surface attributes to the installed director's stored settings.
    static void setGLContextAttrs(const SurfaceAttributes& attributes);
};

} // namespace engine
