// What the page's script parts share (page.h says which part answers each call):
// the page's elements and state, its colours, the rule by which its buttons take
// Space and Enter, the game's timer, and the page once the game has ended.

mergeInto(LibraryManager.library, {
    $PF__deps: ['$pictures'],
    $PF: {
        desktop: null,
        // What the windows lie on, which Layout places and scales.
        stage: null,
        window: null,
        splash: null,
        grid: null,
        // The grid's size in CSS pixels, which the canvas covers.
        clientSize: [0, 0],
        canvas: null,
        // The panels' elements, by number.
        panels: {},
        timer: 0,
        ended: false,
        // The page's colours (--button-face and the others in shell.html), as 0xRRGGBB.
        colours: [],

        element: function (tag, className, parent) {
            var made = document.createElement(tag);
            if (className)
                made.className = className;
            if (parent)
                parent.appendChild(made);
            return made;
        },
        byName: function (name) {
            return document.getElementById(UTF8ToString(name));
        },
        // Calls `send` with `text` as a C string, which lasts as long as the call.
        withText: function (text, send) {
            var top = stackSave();
            try {
                return send(allocateUTF8OnStack(text));
            } finally {
                stackRestore(top);
            }
        },
        // Each colour of the player's scheme resolved as the browser paints it now, from a
        // probe that takes it as its text colour; kept from forced colours, which would
        // turn every one to the text's. A translucent colour (WebKit's GrayText is black
        // at 40 %) is taken as it shows over the button face.
        resolveColours: function () {
            var probe = PF.element('span', '', document.body);
            probe.style.forcedColorAdjust = 'none';
            var face = null;
            var resolve = function (name) {
                probe.style.color = 'var(' + name + ')';
                var parts = getComputedStyle(probe).color.match(/[\d.]+/g).map(Number);
                var alpha = parts.length > 3 ? parts[3] : 1;
                face = face || parts;
                var channels = [0, 1, 2].map(function (i) {
                    return Math.round(parts[i] * alpha + face[i] * (1 - alpha));
                });
                return (channels[0] << 16) | (channels[1] << 8) | channels[2];
            };
            var names = ['--button-face', '--shadow', '--button-text', '--highlight'];
            var root = document.documentElement.style;
            root.removeProperty('--button-text');
            PF.colours = names.map(resolve);
            // An engine may pair its button face with text that cannot be read on it
            // (WebKitGTK in a dark GTK theme: white on light grey). The words then go
            // black or white, whichever reads.
            var words = _pfReadableOn(PF.colours[0], PF.colours[2]);
            if (words !== PF.colours[2]) {
                root.setProperty('--button-text', PF.hex(words));
                PF.colours[2] = words;
            }
            probe.remove();
        },
        // A 0xRRGGBB colour as CSS writes it.
        hex: function (rgb) {
            return '#' + ('00000' + rgb.toString(16)).slice(-6);
        },
        // The keyboard to the grid, on the panel under the cursor.
        focusGrid: function () {
            PF.grid.querySelector('[tabindex="0"]').focus();
        },
        // Space and Enter on `button` go by the rule the game keeps on every back
        // end, not by the browser's, which takes a held key's repeats and the
        // release of a key that went down elsewhere as presses.
        keysByRule: function (button) {
            var key = function (event) {
                if (event.key !== ' ' && event.key !== 'Enter')
                    return;
                event.preventDefault();
                var down = event.type === 'keydown';
                var pressed = PF.withText(event.key, function (name) {
                    return _pfButtonKey(name, down, event.repeat, event.ctrlKey, event.altKey, event.metaKey);
                });
                if (pressed)
                    button.click();
            };
            button.addEventListener('keydown', key);
            button.addEventListener('keyup', key);
            button.addEventListener('blur', function () {
                _pfButtonFocusLeft();
            });
        },
    },

    pfDesktopColours__deps: ['$PF'],
    pfDesktopColours: function (colours) {
        for (var i = 0; i < 4; ++i)
            HEAP32[(colours >> 2) + i] = PF.colours[i];
    },

    pfStartTimer__deps: ['$PF'],
    // Started again, it starts its period over, as a desktop's timer does.
    pfStartTimer: function () {
        clearInterval(PF.timer);
        PF.timer = setInterval(function () {
            // Counted where the page's tests can see that it is idle.
            Module['ticks'] = (Module['ticks'] || 0) + 1;
            _pfTimerTicked();
        }, 1);
    },

    pfStopTimer__deps: ['$PF'],
    pfStopTimer: function () {
        clearInterval(PF.timer);
    },

    pfFrame__deps: ['$PF'],
    pfFrame: function (name, place) {
        var target = PF.byName(name);
        var values = [target.offsetLeft, target.offsetTop, target.offsetWidth, target.offsetHeight];
        for (var i = 0; i < 4; ++i)
            HEAP32[(place >> 2) + i] = values[i];
    },

    pfSetFrame__deps: ['$PF'],
    pfSetFrame: function (name, left, top, width, height) {
        var target = PF.byName(name);
        target.style.left = left + 'px';
        target.style.top = top + 'px';
        target.style.width = width + 'px';
        target.style.height = height + 'px';
    },

    pfSetEnabled__deps: ['$PF'],
    pfSetEnabled: function (name, enabled) {
        PF.byName(name).inert = !enabled;
    },

    pfEnd__deps: ['$PF'],
    pfEnd: function () {
        PF.ended = true;
        document.querySelectorAll('dialog').forEach(function (box) { box.close(); });
        PF.desktop.textContent = '';
        var ended = PF.element('p', 'ended', PF.desktop);
        ended.setAttribute('role', 'status');
        ended.textContent = 'The game has ended. ';
        var again = PF.element('button', 'again', ended);
        again.type = 'button';
        again.textContent = 'Play again';
        again.addEventListener('click', function () {
            location.reload();
        });
        again.focus();
    },
});
