// The shell's full-screen video player.
#pragma once

#include <string>

namespace kx {

class PlayVideo {
public:
    static PlayVideo& shareInstance();

    /// "playVideoFinish" is posted when the video has ended.
    void initVideo(const std::string& file);
    void pauseVideo();
    void resumeVideo();
    /// The shell's report of the end.
    void videoFinish();
};

}  // namespace kx
