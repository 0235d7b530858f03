// The main window (page.h): found in the page's markup (window_markup.h) and
// wired to the game, its panels painted on the grid's canvas and the keyboard's
// cursor kept on the panel that has the page's focus.

mergeInto(LibraryManager.library, {
    $MainWindow__deps: ['$PF'],
    $MainWindow: {
        tabHeld: false,

        // A key to the grid, by the key event's own name for it; whether the grid took it.
        gridKey: function (key, repeat, control, alt, logo) {
            return PF.withText(key, function (name) {
                return _pfGridKeyPressed(name, repeat, control, alt, logo);
            });
        },
        // The grid's clicks and keys to the game. Tabbing into the grid is a key too:
        // it shows where the cursor is. Tab moves the focus before it is released, so
        // the grid sees it held.
        wireGrid: function () {
            PF.grid.addEventListener('click', function (event) {
                var cell = event.target.closest('.panel');
                if (cell)
                    _pfPanelClicked(Number(cell.dataset.panel));
            });
            PF.grid.addEventListener('keydown', function (event) {
                var handled = MainWindow.gridKey(event.key, event.repeat, event.ctrlKey, event.altKey, event.metaKey);
                // Tab still leaves the grid: on a page the keyboard must reach the menus.
                if (handled && event.key !== 'Tab')
                    event.preventDefault();
            });
            document.addEventListener('keydown', function (event) {
                MainWindow.tabHeld = event.key === 'Tab';
            }, true);
            document.addEventListener('keyup', function () {
                MainWindow.tabHeld = false;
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
                if (MainWindow.tabHeld)
                    MainWindow.gridKey('Tab', 0, 0, 0, 0);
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
    },

    pfFindMainWindow__deps: ['$PF', '$MainWindow', '$Layout', '$MenuBar', '$WinScreen'],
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
        PF.canvas = PF.grid.querySelector('canvas');
        PF.panels = {};
        PF.grid.querySelectorAll('.panel').forEach(function (cell) {
            PF.panels[cell.dataset.panel] = cell;
        });
        MainWindow.wireGrid();
        WinScreen.find();
    },

    pfShowMainWindow__deps: ['$PF', '$Layout', '$Resolution'],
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
        Resolution.follow();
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
});
