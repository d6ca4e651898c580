// PageCalls: what the game's C++ side asks of the page around it (web/page/glimmerbox.js), as
// plain calls. Each returns at once; the page does the work in the browser's own time.
#pragma once

#include <string>

namespace web {

// Copies the store's folder into the browser's IndexedDB (one copy at a time; a request during
// one is done after it).
void syncStore();
// Opens the address in a new tab at the end of the current (or next) tap: before it the page
// has no user activation and the browser blocks new tabs.
void openUrlAtTouchEnd(const std::string& url);
// Offers the PNG file (a path in the page's file system) through the Web Share API where the
// browser has it, or as a download, at the end of the current (or next) tap.
void shareImageAtTouchEnd(const std::string& path);
// Shows the rewarded video's stand-in; the page reports it watched through
// glimmerbox_web_reward().
void showRewardedVideo();
// The first frame is on the canvas: the page takes its loading bar away.
void firstFrameDrawn();

} // namespace web
