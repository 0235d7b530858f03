// The game on a web page.

#include "platform/web/web_runtime.h"
#include "windows/form1.h"
#include "windows/frm_splash.h"

int main()
{
    // The page outlives main(): the game lives as long as it does.
    static platform::web::WebRuntime runtime;
    static windows::Form1 form1{runtime};
    static windows::FrmSplash frmSplash{runtime};
    runtime.start(form1, frmSplash);
    return 0;
}
