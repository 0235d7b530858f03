// The page's side of the web back end (declared in page.h): the windows as
// elements of the document, and the events that go back to the game. Where the
// windows lie is layout.js's; the menu bar's keys and presses are menu_bar.js's.

mergeInto(LibraryManager.library, {
    // What the page holds of the game: its elements, the timer, and whether it has ended.
    $PF__deps: ['$pictures', '$Layout'],
    $PF: {
        desktop: null,
        // What the windows lie on, which Layout places and scales.
        stage: null,
        window: null,
        grid: null,
        // The grid's size in CSS pixels, which the canvas covers.
        clientSize: [0, 0],
        canvas: null,
        // The panels' elements, by number.
        panels: {},
        splash: null,
        // The win picture: its size in CSS pixels, and its canvas as far as drawn.
        pictureSize: [0, 0],
        picture: null,
        timer: 0,
        ended: false,
        tabHeld: false,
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
        // A key to the grid, by the key event's own name for it; whether the grid took it.
        gridKey: function (key, repeat, control, alt, logo) {
            return PF.withText(key, function (name) {
                return _pfGridKeyPressed(name, repeat, control, alt, logo);
            });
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
        focusPlayAgain: function () {
            PF.splash.querySelector('button').focus();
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
        // The win picture on a canvas of its own at the page's device pixel ratio,
        // drawn a band of rows at a time by the module while `more()` says so.
        drawPicture: function (more) {
            var ratio = Layout.ratio();
            if (!PF.picture || PF.picture.ratio !== ratio) {
                var canvas = document.createElement('canvas');
                canvas.width = Math.round(PF.pictureSize[0] * ratio);
                canvas.height = Math.round(PF.pictureSize[1] * ratio);
                canvas.style.width = canvas.width / ratio + 'px';
                canvas.style.height = canvas.height / ratio + 'px';
                PF.picture = {canvas: canvas, ratio: ratio, rows: 0};
            }
            var picture = PF.picture, width = picture.canvas.width, height = picture.canvas.height;
            var context = picture.canvas.getContext('2d');
            while (picture.rows < height && more()) {
                var rows = Math.min(32, height - picture.rows);
                var bytes = _pfDrawSplashPicture(width, height, picture.rows, rows);
                var band = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(bytes, bytes + width * rows * 4)), width);
                context.putImageData(band, 0, picture.rows);
                picture.rows += rows;
            }
        },
    },

    // The main window as the page's markup holds it (window_markup.h), its events
    // wired: its grid `clientWidth` x `clientHeight` CSS pixels, as the game lays it out.
    pfFindMainWindow__deps: ['$PF', '$Layout', '$MenuBar'],
    pfFindMainWindow: function (name, caption, clientWidth, clientHeight) {
        document.title = UTF8ToString(caption);
        PF.resolveColours();
        var icon = 'data:image/svg+xml,' + encodeURIComponent(pictures.icon);
        document.querySelector('link[rel=icon]').href = icon;
        PF.desktop = document.getElementById('desktop');
        PF.window = PF.byName(name);
        PF.stage = PF.window.parentNode;
        // The windows have no context menu, by a long press or a right click, as on a desktop.
        PF.stage.addEventListener('contextmenu', function (event) {
            event.preventDefault();
        });

        var bar = PF.window.querySelector('.title-bar');
        // The icon from the page itself, never asked of the host; a picture rather than
        // markup, which a page that requires Trusted Types would refuse.
        bar.querySelector('.icon').src = icon;
        bar.querySelector('.close').addEventListener('click', function () {
            _pfCloseClicked();
        });
        Layout.dragByTitleBar(bar);
        MenuBar.find(PF.window);

        PF.grid = PF.window.querySelector('.grid');
        PF.clientSize = [clientWidth, clientHeight];
        PF.grid.style.width = clientWidth + 'px';
        PF.grid.style.height = clientHeight + 'px';
        PF.canvas = PF.grid.querySelector('canvas');
        PF.panels = {};
        PF.grid.querySelectorAll('.panel').forEach(function (cell) {
            PF.panels[cell.dataset.panel] = cell;
        });
        PF.grid.addEventListener('click', function (event) {
            var cell = event.target.closest('.panel');
            if (cell)
                _pfPanelClicked(Number(cell.dataset.panel));
        });
        PF.grid.addEventListener('keydown', function (event) {
            var handled = PF.gridKey(event.key, event.repeat, event.ctrlKey, event.altKey, event.metaKey);
            // Tab still leaves the grid: on a page the keyboard must reach the menus.
            if (handled && event.key !== 'Tab')
                event.preventDefault();
        });
        // Tabbing into the grid is a key too: it shows where the cursor is. Tab
        // moves the focus before it is released, so the grid sees it held.
        document.addEventListener('keydown', function (event) {
            PF.tabHeld = event.key === 'Tab';
        }, true);
        document.addEventListener('keyup', function () {
            PF.tabHeld = false;
        }, true);
        // The cursor's ring shows while the grid has the keyboard: the panels are
        // painted again as the keyboard comes into the grid or leaves it, not as
        // it goes from panel to panel within (the cursor's move paints those two).
        var crossesGrid = function (event) {
            return !PF.grid.contains(event.relatedTarget);
        };
        PF.grid.addEventListener('focusin', function (event) {
            // However the focus came to a panel, the cursor comes with it.
            var focused = Number(event.target.dataset.panel);
            if (focused)
                _pfPanelFocused(focused);
            if (!crossesGrid(event))
                return;
            if (PF.tabHeld)
                PF.gridKey('Tab', 0, 0, 0, 0);
            _pfRepaintPanels();
        });
        PF.grid.addEventListener('focusout', function (event) {
            if (!crossesGrid(event))
                return;
            // The page's focus has not yet left when this comes.
            setTimeout(function () {
                if (!PF.ended)
                    _pfRepaintPanels();
            });
        });
    },

    pfShowMainWindow__deps: ['$PF', '$Layout'],
    pfShowMainWindow: function () {
        PF.window.classList.remove('unshown');
        Layout.fit();
        // The panels painted as the grid takes the keyboard, as on the desktop, or at
        // once if the page keeps it elsewhere: a page framed in another keeps it, and
        // the keyboard stays with the page that holds the frame.
        if (window.top === window)
            PF.focusGrid();
        if (!PF.grid.contains(document.activeElement))
            _pfRepaintPanels();
        Layout.follow();
        // The colours follow the player's scheme as it changes: light or dark, forced colours on or off.
        ['(prefers-color-scheme: dark)', '(forced-colors: active)', '(prefers-contrast: more)'].forEach(function (asked) {
            matchMedia(asked).addEventListener('change', function () {
                PF.resolveColours();
                if (!PF.ended)
                    _pfRepaintPanels();
            });
        });
    },

    pfPaintPanel__deps: ['$PF', '$Layout'],
    pfPaintPanel: function (panel, left, top, width, height, fill, outline, outlineWidth, ringShown, ringOuter, ringInner,
                           ringWidth, name, checked) {
        var cell = PF.panels[panel];
        cell.setAttribute('aria-label', UTF8ToString(name));
        cell.setAttribute('aria-checked', checked ? 'true' : 'false');
        // An unshown window's canvas has no size yet: the panels are painted as it shows.
        if (PF.window.classList.contains('unshown'))
            return;
        var ratio = Layout.ratio();
        var edge = function (css) { return Math.round(css * ratio); };
        var x = edge(left), y = edge(top);
        var across = edge(left + width) - x, down = edge(top + height) - y;
        // Nested rectangles: the outline, then the ring if it shows, then the fill.
        var layers = [[PF.hex(outline), Math.max(1, Math.round(outlineWidth * ratio))]];
        if (ringShown) {
            var band = Math.max(1, Math.round(ringWidth * ratio));
            layers.push([PF.hex(ringOuter), band], [PF.hex(ringInner), band]);
        }
        layers.push([PF.hex(fill), 0]);
        var context = PF.canvas.getContext('2d'), inset = 0;
        layers.forEach(function (layer) {
            context.fillStyle = layer[0];
            context.fillRect(x + inset, y + inset, across - 2 * inset, down - 2 * inset);
            inset += layer[1];
        });
    },

    pfGridHasFocus__deps: ['$PF'],
    pfGridHasFocus: function () {
        return PF.grid.contains(document.activeElement) ? 1 : 0;
    },

    pfFollowCursor__deps: ['$PF'],
    pfFollowCursor: function (panel) {
        var hadFocus = PF.grid.contains(document.activeElement);
        Object.keys(PF.panels).forEach(function (key) {
            PF.panels[key].tabIndex = Number(key) === panel ? 0 : -1;
        });
        if (hadFocus)
            PF.panels[panel].focus();
    },

    pfMessageBox__deps: ['$PF', '$Layout'],
    pfMessageBox: function (text, title) {
        var box = PF.element('dialog', 'box', document.body);
        var heading = UTF8ToString(title);
        box.setAttribute('aria-label', heading);
        PF.element('div', 'title-bar', box).textContent = heading;
        // A line break of its own between the lines: assistive technology reads
        // breaks from the document, not from a style that only shows them. The
        // text is the box's description, read with its name.
        var paragraph = PF.element('p', 'text', box);
        paragraph.id = 'message';
        box.setAttribute('aria-describedby', paragraph.id);
        UTF8ToString(text).split('\n').forEach(function (line, index) {
            if (index)
                PF.element('br', '', paragraph);
            paragraph.appendChild(document.createTextNode(line));
        });
        var ok = PF.element('button', 'ok', box);
        ok.type = 'button';
        ok.textContent = 'OK';
        ok.addEventListener('click', function () {
            box.close();
        });
        PF.keysByRule(ok);
        // The keyboard goes back to the window on top: the win screen, where a win
        // came while the box showed, or else the grid.
        box.addEventListener('close', function () {
            box.remove();
            if (PF.ended)
                return;
            if (PF.splash && !PF.splash.hidden)
                PF.focusPlayAgain();
            else
                PF.focusGrid();
        });
        // Centred over the game's window, as a desktop's message box is over its owner,
        // and kept a margin from the page's edges where there is room for one.
        var centre = function () {
            var over = PF.window.getBoundingClientRect(), view = Layout.viewport();
            var at = function (start, length, size, room) {
                var margin = Math.max(0, Math.min(8, (room - size) / 2));
                return Math.max(margin, Math.min(start + (length - size) / 2, room - size - margin)) + 'px';
            };
            box.style.left = at(over.left, over.width, box.offsetWidth, view[0]);
            box.style.top = at(over.top, over.height, box.offsetHeight, view[1]);
        };
        box.showModal();
        centre();
        window.addEventListener('resize', centre);
        box.addEventListener('close', function () {
            window.removeEventListener('resize', centre);
        });
        ok.focus();
    },

    pfDesktopColours__deps: ['$PF'],
    pfDesktopColours: function (colours) {
        for (var i = 0; i < 4; ++i)
            HEAP32[(colours >> 2) + i] = PF.colours[i];
    },

    pfPrepareSplashPicture__deps: ['$PF'],
    pfPrepareSplashPicture: function (width, height) {
        PF.pictureSize = [width, height];
        // After the first frame, in the page's idle time, so that neither the first
        // paint nor a click waits for it; where a browser cannot say when it is
        // idle, all at once just after that frame.
        requestAnimationFrame(function () {
            if (!window.requestIdleCallback) {
                setTimeout(function () { PF.drawPicture(function () { return true; }); });
                return;
            }
            var idle = function (deadline) {
                PF.drawPicture(function () { return deadline.timeRemaining() > 0; });
                if (PF.picture.rows < PF.picture.canvas.height)
                    requestIdleCallback(idle);
            };
            requestIdleCallback(idle);
        });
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

    pfCreateSplash__deps: ['$PF'],
    pfCreateSplash: function (name, clientWidth, clientHeight) {
        PF.splash = PF.element('section', 'splash', PF.stage);
        PF.splash.id = UTF8ToString(name);
        PF.splash.hidden = true;
        PF.splash.setAttribute('role', 'alertdialog');
        PF.splash.setAttribute('aria-modal', 'true');
        PF.splash.style.width = clientWidth + 'px';
        PF.splash.style.height = clientHeight + 'px';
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
            if (!event.relatedTarget && !PF.splash.hidden && !PF.splash.inert)
                event.target.focus();
        });
    },

    $placeSplashChild: function (child, name, left, top, width, height) {
        child.id = UTF8ToString(name);
        child.style.left = left + 'px';
        child.style.top = top + 'px';
        child.style.width = width + 'px';
        child.style.height = height + 'px';
        return child;
    },

    // The picture is as wide as its rectangle; the window clips what reaches past its right edge.
    pfAddSplashPicture__deps: ['$PF', '$placeSplashChild'],
    pfAddSplashPicture: function (name, left, top, width, height, description) {
        var clip = placeSplashChild(PF.element('div', 'picture', PF.splash), name, left, top, width, height);
        clip.style.width = '';
        // Whatever idle time has not drawn yet is drawn now, and copied onto a canvas
        // drawn in the page: WebKit shows nothing of one drawn before it was put there.
        PF.drawPicture(function () { return true; });
        var drawn = PF.picture.canvas;
        var picture = PF.element('canvas', '', clip);
        picture.width = drawn.width;
        picture.height = drawn.height;
        picture.style.width = drawn.style.width;
        picture.style.height = drawn.style.height;
        picture.getContext('2d').drawImage(drawn, 0, 0);
        picture.setAttribute('role', 'img');
        picture.setAttribute('aria-label', UTF8ToString(description));
    },

    // The win screen is named by its words.
    pfAddSplashLabel__deps: ['$PF', '$placeSplashChild'],
    pfAddSplashLabel: function (name, left, top, width, height, text) {
        var label = placeSplashChild(PF.element('div', 'label', PF.splash), name, left, top, width, height);
        label.textContent = UTF8ToString(text);
        PF.splash.setAttribute('aria-label', label.textContent);
    },

    pfAddSplashButton__deps: ['$PF', '$placeSplashChild'],
    pfAddSplashButton: function (name, left, top, width, height, caption) {
        var button = placeSplashChild(PF.element('button', 'command', PF.splash), name, left, top, width, height);
        button.type = 'button';
        button.textContent = UTF8ToString(caption);
        button.addEventListener('click', function () {
            PF.withText(button.id, _pfSplashButtonClicked);
        });
        PF.keysByRule(button);
    },

    pfDestroySplash__deps: ['$PF'],
    pfDestroySplash: function () {
        PF.splash.remove();
        PF.splash = null;
        PF.window.inert = false;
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

    pfShow__deps: ['$PF'],
    pfShow: function (name) {
        var target = PF.byName(name);
        target.hidden = false;
        if (target === PF.splash) {
            // What the win screen covers takes no input while it shows.
            PF.window.inert = true;
            PF.focusPlayAgain();
        }
    },

    pfSetFocus__deps: ['$PF'],
    pfSetFocus: function (name) {
        if (PF.byName(name) === PF.window) {
            PF.window.inert = false;
            PF.focusGrid();
        } else {
            PF.focusPlayAgain();
        }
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
