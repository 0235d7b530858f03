// The resolution the page's windows are laid out at (page.h's pfDotsPerInch):
// the least, never below the designed 96 dots per inch, at which every word of
// each window lies whole in its control on one line, measured from the words as
// the browser lays them out under the player's own settings (a smallest font, a
// text zoom, a style that spaces or enlarges text). The words keep their size at
// any resolution, so the controls grow around them. As the words change size the
// page is laid out again, at once and in place (pfResolutionChanged).

mergeInto(LibraryManager.library, {
    $Resolution__deps: ['$PF', '$Layout', '$MessageBox'],
    $Resolution: {
        dpi: 96,
        // The words' sizes when last measured: an observation of the same sizes changes nothing.
        sizes: '',
        observer: null,

        // Every length of the windows follows shell.html's --dpi.
        apply: function (dpi) {
            Resolution.dpi = dpi;
            document.documentElement.style.setProperty('--dpi', dpi);
        },
        // How many times larger than now the windows must be for the word that fits
        // worst: its width against its control's, less borders and padding, and its
        // line against the control's height, where the words are centred. A line is
        // as tall as its line height or its letters' whole ascent and descent,
        // whichever is taller.
        shortfall: function (words) {
            var worst = 0, letters = document.createRange();
            words.forEach(function (word) {
                var holder = word.parentNode, style = getComputedStyle(holder);
                letters.selectNodeContents(word);
                var room = holder.getBoundingClientRect(), line = word.getBoundingClientRect();
                var glyphs = letters.getBoundingClientRect();
                var size = {width: Math.max(line.width, glyphs.width), height: Math.max(line.height, glyphs.height)};
                var sides = ['borderLeftWidth', 'borderRightWidth', 'paddingLeft', 'paddingRight'];
                var inset = sides.reduce(function (sum, side) { return sum + parseFloat(style[side]); }, 0);
                if (room.height > 0)
                    worst = Math.max(worst, size.width / (room.width - inset * Layout.scale), size.height / room.height);
            });
            return worst;
        },
        // Calls `measure(words)` with every window laid out, one hidden or not loaded
        // unseen for the while: the win screen is in the page's markup until the
        // game starts, and kept aside until a win loads it (WinScreen.find).
        withWords: function (measure) {
            var splash = PF.splash || document.querySelector('.splash');
            var hidden = splash.hidden, loaded = splash.isConnected;
            if (!loaded)
                document.querySelector('.stage').appendChild(splash);
            splash.hidden = false;
            splash.classList.toggle('unshown', hidden || !loaded);
            try {
                return measure(document.querySelectorAll('.words'));
            } finally {
                splash.hidden = hidden;
                splash.classList.remove('unshown');
                if (!loaded)
                    splash.remove();
            }
        },
        // Lays the page out at the least resolution that holds its words, and returns
        // it. The first guess scales the present one by the worst word's shortfall;
        // borders of whole pixels keep the controls from growing quite in proportion,
        // so where a word is still short the guess grows a few times more, and stops.
        // Where the present resolution is the guess, as at most starts, the page is
        // laid out only once.
        measure: function () {
            return Resolution.withWords(function (words) {
                var dpi = Math.max(96, Math.ceil(Resolution.dpi * Resolution.shortfall(words)));
                for (var tries = 0; dpi !== Resolution.dpi && tries < 8; ++tries) {
                    Resolution.apply(dpi);
                    var worst = Resolution.shortfall(words);
                    if (worst > 1)
                        dpi = Math.max(dpi + 1, Math.ceil(dpi * worst));
                }
                Resolution.sizes = Resolution.sizesOf(words);
                return Resolution.dpi;
            });
        },
        sizesOf: function (words) {
            return Array.prototype.map.call(words, function (word) {
                var size = word.getBoundingClientRect();
                return size.width / Layout.scale + 'x' + size.height / Layout.scale;
            }).join();
        },
        // Measures again whenever a word changes size, and tells the game where that
        // changes the resolution. The controls growing leaves the words as they
        // were, so that a new layout brings no new observation. Watched from just
        // after the first frame, so that it costs the first paint nothing: the
        // observer's first look compares the words with their sizes at the start.
        follow: function () {
            if (Resolution.observer)
                Resolution.observer.disconnect();
            // Each word's size as last seen; a hidden word's, none. A window shown or
            // hidden again shows its words at the sizes seen before, and is no change.
            var seen = new Map();
            var observer = Resolution.observer = new ResizeObserver(function (entries) {
                var changed = false;
                entries.forEach(function (entry) {
                    var size = entry.contentRect.width + 'x' + entry.contentRect.height;
                    if (entry.contentRect.width > 0 && seen.get(entry.target) !== size) {
                        seen.set(entry.target, size);
                        changed = true;
                    }
                });
                if (!changed || PF.ended || Resolution.withWords(Resolution.sizesOf) === Resolution.sizes)
                    return;
                var was = Resolution.dpi;
                if (Resolution.measure() !== was)
                    _pfResolutionChanged(Resolution.dpi);
                else
                    MessageBox.centre();
            });
            requestAnimationFrame(function () {
                setTimeout(function () {
                    Resolution.withWords(function (words) {
                        words.forEach(function (word) {
                            observer.observe(word);
                        });
                    });
                });
            });
        },
    },

    pfDotsPerInch__deps: ['$Resolution'],
    pfDotsPerInch: function () {
        return Resolution.measure();
    },

    // The page at the game's new resolution: the grid's canvas at its new size, the
    // window placed again with the win screen over it and an open box centred on
    // it, and the win picture drawn again at its new size. The game then paints the
    // panels.
    pfRelaidOut__deps: ['$PF', '$Layout', '$WinScreen', '$MessageBox'],
    pfRelaidOut: function (clientWidth, clientHeight, pictureWidth, pictureHeight) {
        PF.clientSize = [clientWidth, clientHeight];
        WinScreen.pictureSize = [pictureWidth, pictureHeight];
        Layout.fit();
        MessageBox.centre();
        if (WinScreen.up())
            WinScreen.cover();
        else
            WinScreen.preparePicture();
    },
});
