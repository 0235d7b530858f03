// The win screen (page.h): found hidden in the page's markup and kept off the
// page until the game loads it, then shown over the main window at a win, and
// hidden and taken off again at Play Again. It owns the rule that what it covers
// takes no input while it shows. Its picture is drawn ahead, while the page is
// idle, so that a win shows it at once.

mergeInto(LibraryManager.library, {
    $WinScreen__deps: ['$PF', '$Layout'],
    $WinScreen: {
        // The picture's size in CSS pixels, and its canvas as far as drawn.
        pictureSize: [0, 0],
        picture: null,

        find: function () {
            PF.splash = document.querySelector('.splash');
            PF.splash.remove();
            PF.splash.addEventListener('keydown', function (event) {
                // Escape closes nothing here; the buttons' own keys are keysByRule's.
                if (event.key === 'Escape')
                    event.preventDefault();
                // Tab goes round its buttons, as in a modal window: what it covers takes no input.
                if (event.key === 'Tab') {
                    var buttons = PF.splash.querySelectorAll('button');
                    var at = Array.prototype.indexOf.call(buttons, document.activeElement);
                    event.preventDefault();
                    buttons[(at + (event.shiftKey ? buttons.length - 1 : 1)) % buttons.length].focus();
                }
            });
            // The keyboard stays on the win screen while it shows, as on a modal window: a
            // press on what it covers would leave the page's focus on nothing.
            PF.splash.addEventListener('focusout', function (event) {
                if (!event.relatedTarget && WinScreen.up() && !PF.splash.inert)
                    event.target.focus();
            });
            PF.splash.querySelectorAll('button').forEach(function (button) {
                button.addEventListener('click', function () {
                    PF.withText(button.id, _pfSplashButtonClicked);
                });
                PF.keysByRule(button);
            });
        },
        up: function () {
            return PF.splash.isConnected && !PF.splash.hidden;
        },
        // Shows or hides the win screen. While it shows, the main window it covers
        // takes no input, the keyboard's or the pointer's, and the keyboard is on
        // Play Again; once it has gone, the game gives the keyboard back (pfSetFocus).
        show: function (shown) {
            PF.splash.hidden = !shown;
            PF.window.inert = shown;
            if (shown) {
                WinScreen.showPicture();
                WinScreen.focus();
            }
        },
        focus: function () {
            PF.splash.querySelector('button').focus();
        },
        // The win picture on a canvas of its own at the page's device pixel ratio,
        // drawn a band of rows at a time by the module while `more()` says so.
        drawPicture: function (more) {
            var ratio = Layout.ratio(), size = WinScreen.pictureSize;
            var width = Math.round(size[0] * ratio), height = Math.round(size[1] * ratio);
            var picture = WinScreen.picture;
            if (!picture || picture.canvas.width !== width || picture.canvas.height !== height) {
                var canvas = document.createElement('canvas');
                canvas.width = width;
                canvas.height = height;
                picture = WinScreen.picture = {canvas: canvas, rows: 0};
            }
            var context = picture.canvas.getContext('2d');
            while (picture.rows < height && more()) {
                var rows = Math.min(32, height - picture.rows);
                var bytes = _pfDrawSplashPicture(width, height, picture.rows, rows);
                var band = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(bytes, bytes + width * rows * 4)), width);
                context.putImageData(band, 0, picture.rows);
                picture.rows += rows;
            }
        },
        // Whatever idle time has not drawn yet is drawn now, and copied onto the
        // canvas in the page: WebKit shows nothing of one drawn before it was put there.
        showPicture: function () {
            WinScreen.drawPicture(function () { return true; });
            var drawn = WinScreen.picture.canvas, shown = PF.splash.querySelector('.picture canvas');
            shown.width = drawn.width;
            shown.height = drawn.height;
            shown.getContext('2d').drawImage(drawn, 0, 0);
        },
        // After the next frame, in the page's idle time, so that neither the first
        // paint nor a click waits for it; where a browser cannot say when it is
        // idle, all at once just after that frame.
        preparePicture: function () {
            requestAnimationFrame(function () {
                if (!window.requestIdleCallback) {
                    setTimeout(function () { WinScreen.drawPicture(function () { return true; }); });
                    return;
                }
                var idle = function (deadline) {
                    WinScreen.drawPicture(function () { return deadline.timeRemaining() > 0; });
                    if (WinScreen.picture.rows < WinScreen.picture.canvas.height)
                        requestIdleCallback(idle);
                };
                requestIdleCallback(idle);
            });
        },
        // Over the main window's outer rectangle, as the game places it at a win: as
        // the window is laid out again, so is the win screen.
        cover: function () {
            if (!WinScreen.up())
                return;
            PF.splash.style.left = PF.window.offsetLeft + 'px';
            PF.splash.style.top = PF.window.offsetTop + 'px';
            PF.splash.style.width = PF.window.offsetWidth + 'px';
            PF.splash.style.height = PF.window.offsetHeight + 'px';
            WinScreen.showPicture();
        },
    },

    pfPrepareSplashPicture__deps: ['$WinScreen'],
    pfPrepareSplashPicture: function (width, height) {
        WinScreen.pictureSize = [width, height];
        WinScreen.preparePicture();
    },

    pfShow__deps: ['$PF', '$WinScreen'],
    // The main window shows as its first board is painted (pfShowMainWindow).
    pfShow: function (name) {
        if (PF.byName(name) === PF.splash)
            WinScreen.show(true);
    },

    pfLoadSplash__deps: ['$PF'],
    pfLoadSplash: function () {
        PF.stage.appendChild(PF.splash);
    },

    pfUnloadSplash__deps: ['$PF', '$WinScreen'],
    pfUnloadSplash: function () {
        WinScreen.show(false);
        PF.splash.remove();
    },

    pfSetFocus__deps: ['$PF', '$WinScreen'],
    pfSetFocus: function (name) {
        if (PF.byName(name) === PF.window)
            PF.focusGrid();
        else
            WinScreen.focus();
    },
});
