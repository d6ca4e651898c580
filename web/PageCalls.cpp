// PageCalls: the calls into the page's script object `Module.glimmerboxPage`.
#include "web/PageCalls.h"

#include <emscripten.h>

namespace {

// The bodies of these macros are JavaScript, so the page must have set Module.glimmerboxPage
// before the first call.
EM_JS(void, pageSyncStore, (), { Module.glimmerboxPage.syncStore(); });
// UTF8ToString copies the text into a JavaScript string during the call, so the page can keep it
// until the tap ends, after the C++ string is gone.
EM_JS(void, pageOpenUrl, (const char* url), { Module.glimmerboxPage.openUrl(UTF8ToString(url)); });
EM_JS(void, pageShareImage, (const char* path), { Module.glimmerboxPage.shareImage(UTF8ToString(path)); });
EM_JS(void, pageShowRewardedVideo, (), { Module.glimmerboxPage.showRewardedVideo(); });
EM_JS(void, pageFirstFrame, (), { Module.glimmerboxPage.firstFrameDrawn(); });

} // namespace

namespace web {

void syncStore() { pageSyncStore(); }
void openUrlAtTouchEnd(const std::string& url) { pageOpenUrl(url.c_str()); }
void shareImageAtTouchEnd(const std::string& path) { pageShareImage(path.c_str()); }
void showRewardedVideo() { pageShowRewardedVideo(); }
void firstFrameDrawn() { pageFirstFrame(); }

} // namespace web
