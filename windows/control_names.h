#pragma once

#include <string>
#include <string_view>

#include "board/grid.h"
#include "platform/runtime.h"

namespace windows {

// The names the windows and their controls go by in every back end, where tests
// and assistive technology find them. The menus' names are in form1_menus.h.
inline constexpr std::string_view kForm1Name = "Form1";
inline constexpr std::string_view kTimer1Name = "Timer1";
inline constexpr std::string_view kFrmSplashName = "frmSplash";
inline constexpr std::string_view kImage1Name = "Image1";
inline constexpr std::string_view kLabel1Name = "Label1";
inline constexpr std::string_view kCommand1Name = "Command1";
inline constexpr std::string_view kCommand2Name = "Command2";

constexpr std::string_view formName(platform::Form form)
{
    return form == platform::Form::Form1 ? kForm1Name : kFrmSplashName;
}

// Picture1 … Picture25.
inline std::string panelControlName(board::Panel panel)
{
    return "Picture" + std::to_string(panel);
}

}  // namespace windows
