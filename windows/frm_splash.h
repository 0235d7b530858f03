#pragma once

#include <string_view>

#include "platform/runtime.h"

namespace windows {

// The win screen's handlers. The win sequence loads and shows the window; these
// close it again or end the game.
class FrmSplash {
public:
    explicit FrmSplash(platform::Runtime& runtime) : runtime_(runtime) {}
    FrmSplash(const FrmSplash&) = delete;
    FrmSplash& operator=(const FrmSplash&) = delete;

    // Play Again: the board behind was dealt at the moment of the win, so this only
    // closes the win screen and hands the focus back.
    void Command1_Click();
    // Quit.
    void Command2_Click();

private:
    platform::Runtime& runtime_;
};

// The designed client area; the win sequence always replaces it with the main window's frame.
inline constexpr int kSplashClientWidth = 4845;
inline constexpr int kSplashClientHeight = 4755;

// Children, in the client area and in tab order. The picture is wider than the
// window, so its right edge is clipped.
inline constexpr platform::TwipsRect kImage1Rect{0, 0, 5040, 3960};
inline constexpr platform::TwipsRect kLabel1Rect{0, 4080, 4815, 255};
inline constexpr platform::TwipsRect kCommand1Rect{0, 4440, 1215, 255};
inline constexpr platform::TwipsRect kCommand2Rect{3600, 4440, 1215, 255};

// The win screen is never shorter than this, so that both buttons show whole.
inline constexpr int kSplashLeastHeight = kCommand1Rect.top + kCommand1Rect.height;

inline constexpr std::string_view kLabel1Caption = "A winner is you!";
inline constexpr std::string_view kCommand1Caption = "Play Again";
inline constexpr std::string_view kCommand2Caption = "Quit";
// What assistive technology says of the picture.
inline constexpr std::string_view kImage1Description = "A solved board in a burst of light";

}  // namespace windows
