/*
 * Forwards video requests to the current shell and turns its report of the end into a
 * notification. No state is kept here, so a pause or resume is passed on whether or not a video is
 * running.
 */
#include "core/app/PlayVideo.h"

#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "engine/base/Singleton.h"
#include "engine/shell/Shell.h"

namespace kx {

PlayVideo& PlayVideo::shareInstance() {
    return singleton<PlayVideo>();
}

void PlayVideo::initVideo(const std::string& file) {
    logLine("why? init Video");
    Shell::current().playVideo(file);
}

void PlayVideo::pauseVideo() {
    Shell::current().pauseVideo();
}

void PlayVideo::resumeVideo() {
    Shell::current().resumeVideo();
}

void PlayVideo::videoFinish() {
    logLine("video play finish");
    postNotification("playVideoFinish");
}

}  // namespace kx
