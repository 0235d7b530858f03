// The page's side of the web back end (declared in page.h): the windows as
// elements of the document, and the events that go back to the game.

mergeInto(LibraryManager.library, {
    // What the page holds of the game: its elements, the timer, and whether it has ended.
    $PF__deps: ['$pictures'],
    $PF: {
        desktop: null,
        // What the windows lie on: the page itself where the window fits with room to
        // spare and the pointer is fine; else the window scaled to fit and centred.
        stage: null,
        scale: 1,
        fitted: false,
        window: null,
        menuBar: null,
        menus: [],
        grid: null,
        // The grid's size in CSS pixels, which the canvas covers.
        clientSize: [0, 0],
        canvas: null,
        // The panels' elements, and their places in the grid in CSS pixels.
        panels: {},
        places: {},
        splash: null,
        // The win picture: its size in CSS pixels, and its canvas as far as drawn.
        pictureSize: [0, 0],
        picture: null,
        timer: 0,
        ended: false,
        tabHeld: false,
        // A press that closed a menu: it and its click go no further.
        dismissing: false,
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
        // turn every one to the text's.
        resolveColours: function () {
            var probe = PF.element('span', '', document.body);
            probe.style.forcedColorAdjust = 'none';
            // A translucent colour (WebKit's GrayText is black at 40 %) as it shows over the button face.
            var face = null;
            PF.colours = ['--button-face', '--shadow', '--button-text', '--highlight'].map(function (name) {
                probe.style.color = 'var(' + name + ')';
                var parts = getComputedStyle(probe).color.match(/[\d.]+/g).map(Number);
                var alpha = parts.length > 3 ? parts[3] : 1;
                face = face || parts;
                var channels = [0, 1, 2].map(function (i) {
                    return Math.round(parts[i] * alpha + face[i] * (1 - alpha));
                });
                return (channels[0] << 16) | (channels[1] << 8) | channels[2];
            });
            probe.remove();
        },
        // The keyboard to the grid, on the panel under the cursor.
        focusGrid: function () {
            PF.grid.querySelector('[tabindex="0"]').focus();
        },
        focusPlayAgain: function () {
            PF.splash.querySelector('button').focus();
        },
        closeMenus: function () {
            PF.menus.forEach(function (menu) {
                menu.list.hidden = true;
                menu.button.setAttribute('aria-expanded', 'false');
            });
        },
        openMenu: function (menu, focusFirst) {
            PF.closeMenus();
            menu.list.hidden = false;
            menu.button.setAttribute('aria-expanded', 'true');
            if (focusFirst)
                PF.itemsOf(menu)[0].focus();
        },
        openMenuOf: function () {
            return PF.menus.filter(function (menu) { return !menu.list.hidden; })[0];
        },
        itemsOf: function (menu) {
            return Array.prototype.slice.call(menu.list.querySelectorAll('[role=menuitem]'));
        },
        // The menu bar's keys, as on the desktop: Left and Right go to the next menu
        // (open if one was), Up and Down, Home and End move within a menu or open
        // it, Escape closes it and leaves the keyboard on its caption.
        menuKey: function (event) {
            var menu = PF.menus.filter(function (each) { return each.button.parentNode.contains(event.target); })[0];
            var open = PF.openMenuOf(), items = PF.itemsOf(menu);
            var inMenu = menu.list.contains(event.target), at = items.indexOf(event.target);
            var neighbour = function (by) {
                return PF.menus[(PF.menus.indexOf(menu) + by + PF.menus.length) % PF.menus.length];
            };
            var step = {ArrowLeft: -1, ArrowRight: 1, ArrowUp: -1, ArrowDown: 1}[event.key];
            if (event.altKey || event.ctrlKey || event.metaKey)
                return;
            if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
                if (open)
                    PF.openMenu(neighbour(step), true);
                else
                    neighbour(step).button.focus();
            } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
                if (inMenu)
                    items[(at + step + items.length) % items.length].focus();
                else
                    PF.openMenu(menu, true);
            } else if (event.key === 'Home' || event.key === 'End') {
                var first = event.key === 'Home';
                if (inMenu)
                    items[first ? 0 : items.length - 1].focus();
                else
                    PF.menus[first ? 0 : PF.menus.length - 1].button.focus();
            } else if (!inMenu && (event.key === 'Enter' || event.key === ' ')) {
                PF.openMenu(menu, true);
            } else if (event.key === 'Escape' && open) {
                PF.closeMenus();
                menu.button.focus();
            } else {
                return;
            }
            event.preventDefault();
        },
        // A press anywhere but the menu bar while a menu is open closes it and does
        // nothing else: neither its click nor the focus reach what is under it. The
        // keyboard, where it was in the menu, goes back to the grid.
        dismissMenusByPress: function () {
            var swallow = function (event) {
                if (!PF.dismissing)
                    return;
                event.preventDefault();
                event.stopPropagation();
                if (event.type === 'click')
                    PF.dismissing = false;
            };
            window.addEventListener('pointerdown', function (event) {
                var open = PF.openMenuOf();
                PF.dismissing = !!open && !PF.menuBar.contains(event.target);
                if (!PF.dismissing)
                    return;
                var hadKeyboard = open.list.contains(document.activeElement);
                PF.closeMenus();
                if (hadKeyboard)
                    PF.focusGrid();
                swallow(event);
            }, true);
            ['pointerup', 'mousedown', 'mouseup', 'touchstart', 'touchend', 'click'].forEach(function (type) {
                window.addEventListener(type, swallow, {capture: true, passive: false});
            });
        },
        // Device pixels to one CSS pixel of the window, as scaled.
        ratio: function () {
            return (window.devicePixelRatio || 1) * PF.scale;
        },
        viewport: function () {
            return [document.documentElement.clientWidth, document.documentElement.clientHeight];
        },
        // The grid's corner within the window's outer rectangle, in the window's CSS pixels.
        gridOffset: function () {
            return [PF.window.clientLeft + PF.grid.offsetLeft, PF.window.clientTop + PF.grid.offsetTop];
        },
        // Lays the window out for the viewport as it is now. Where the window and a
        // margin fit and the pointer is fine it keeps its place, moved back into view
        // if it has fallen out; else (a phone, 400 % zoom) it is scaled as a whole to
        // fit, centred, its place kept for when there is room again. Either way the
        // grid starts on a whole device pixel.
        layout: function () {
            var margin = 8, most = 3;
            var view = PF.viewport(), size = [PF.window.offsetWidth, PF.window.offsetHeight];
            var roomy = size[0] + 2 * margin <= view[0] && size[1] + 2 * margin <= view[1];
            PF.fitted = !roomy || matchMedia('(pointer: coarse)').matches;
            if (!PF.fitted) {
                PF.scale = 1;
                PF.stage.style.transform = '';
                PF.sizeCanvas();
                PF.place(PF.window.offsetLeft, PF.window.offsetTop);
                return;
            }
            margin = Math.min(margin, Math.floor(Math.min(view[0], view[1]) / 80));
            PF.scale = Math.min((view[0] - 2 * margin) / size[0], (view[1] - 2 * margin) / size[1], most);
            var device = window.devicePixelRatio || 1, grid = PF.gridOffset();
            var at = [PF.window.offsetLeft, PF.window.offsetTop].map(function (place, axis) {
                var shift = (view[axis] - size[axis] * PF.scale) / 2 - place * PF.scale;
                var corner = (shift + (place + grid[axis]) * PF.scale) * device;
                return shift + (Math.round(corner) - corner) / device;
            });
            PF.stage.style.transform = 'translate(' + at[0] + 'px, ' + at[1] + 'px) scale(' + PF.scale + ')';
            PF.sizeCanvas();
        },
        // Lays out again, and paints again at the new device pixel ratio: the page has
        // been resized or zoomed, turned, or moved to a screen of another scale.
        relayout: function () {
            if (PF.ended)
                return;
            PF.layout();
            _pfRepaintPanels();
        },
        // A change of device pixel ratio need not come with a resize: a query for the
        // ratio as it is says when it stops being so.
        watchRatio: function () {
            var query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
            query.addEventListener('change', function () {
                PF.watchRatio();
                PF.relayout();
            }, {once: true});
        },
        // The panels are painted on a canvas in device pixels, each edge on a whole
        // one, so that their lines stay sharp at any device pixel ratio, 1.5 as well
        // as 2; the panels' own elements above it take the input and tell
        // assistive technology what they are.
        sizeCanvas: function () {
            var ratio = PF.ratio();
            PF.canvas.width = Math.round(PF.clientSize[0] * ratio);
            PF.canvas.height = Math.round(PF.clientSize[1] * ratio);
            PF.canvas.style.width = PF.canvas.width / ratio + 'px';
            PF.canvas.style.height = PF.canvas.height / ratio + 'px';
        },
        // Places the unscaled window at whole CSS pixels near (left, top) and wholly in
        // view, the nearest where its grid, and so the canvas, starts on a whole device
        // pixel too. The win screen, laid over the window, moves with it.
        place: function (left, top) {
            var ratio = window.devicePixelRatio || 1, grid = PF.gridOffset(), view = PF.viewport();
            var size = [PF.window.offsetWidth, PF.window.offsetHeight];
            var sharp = function (value, axis) {
                var most = Math.max(0, view[axis] - size[axis]);
                value = Math.min(Math.max(0, Math.round(value)), most);
                for (var step = 0; step < 8; ++step) {
                    var candidate = value + (step % 2 ? -1 : 1) * Math.ceil(step / 2);
                    var device = (candidate + grid[axis]) * ratio;
                    if (candidate >= 0 && candidate <= most && Math.abs(device - Math.round(device)) < 0.01)
                        return candidate;
                }
                return value;
            };
            var moved = [sharp(left, 0) - PF.window.offsetLeft, sharp(top, 1) - PF.window.offsetTop];
            [PF.window, PF.splash].forEach(function (shown) {
                if (!shown)
                    return;
                shown.style.left = shown.offsetLeft + moved[0] + 'px';
                shown.style.top = shown.offsetTop + moved[1] + 'px';
            });
        },
        // The win picture on a canvas of its own at the page's device pixel ratio,
        // drawn a band of rows at a time by the module while `more()` says so.
        drawPicture: function (more) {
            var ratio = PF.ratio();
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
        // Moves the window by its title bar within the page, following the one pointer
        // that took it; a window fitted to the page stays where it is.
        dragByTitleBar: function (bar) {
            bar.addEventListener('pointerdown', function (event) {
                if (PF.fitted || !event.isPrimary || event.button !== 0 || event.target.closest('button'))
                    return;
                var startX = event.clientX, startY = event.clientY;
                var left = PF.window.offsetLeft, top = PF.window.offsetTop;
                bar.setPointerCapture(event.pointerId);
                var move = function (moved) {
                    if (moved.pointerId === event.pointerId)
                        PF.place(left + moved.clientX - startX, top + moved.clientY - startY);
                };
                var stop = function (ended) {
                    if (ended.pointerId !== event.pointerId)
                        return;
                    bar.removeEventListener('pointermove', move);
                    bar.removeEventListener('pointerup', stop);
                    bar.removeEventListener('pointercancel', stop);
                };
                bar.addEventListener('pointermove', move);
                bar.addEventListener('pointerup', stop);
                bar.addEventListener('pointercancel', stop);
            });
        },
    },

    pfCreateMainWindow__deps: ['$PF'],
    pfCreateMainWindow: function (name, caption, clientWidth, clientHeight) {
        var title = UTF8ToString(caption);
        document.title = title;
        PF.resolveColours();
        document.querySelector('link[rel=icon]').href = 'data:image/svg+xml,' + encodeURIComponent(pictures.icon);
        PF.desktop = document.getElementById('desktop');
        PF.stage = PF.element('div', 'stage', PF.desktop);
        PF.window = PF.element('section', 'window', PF.stage);
        PF.window.id = UTF8ToString(name);
        PF.window.hidden = true;
        PF.window.setAttribute('aria-label', title);

        var bar = PF.element('div', 'title-bar', PF.window);
        // The icon from the page itself, never asked of the host; a picture rather than
        // markup, which a page that requires Trusted Types would refuse.
        var icon = PF.element('img', 'icon', bar);
        icon.alt = '';
        icon.src = 'data:image/svg+xml,' + encodeURIComponent(pictures.icon);
        // The window's caption is the page's heading.
        PF.element('h1', 'caption', bar).textContent = title;
        var close = PF.element('button', 'close', bar);
        close.type = 'button';
        close.textContent = '\u00d7';
        close.setAttribute('aria-label', 'Close');
        close.addEventListener('click', function () {
            _pfCloseClicked();
        });
        PF.dragByTitleBar(bar);

        PF.menuBar = PF.element('div', 'menu-bar', PF.window);
        PF.menuBar.setAttribute('role', 'menubar');
        PF.menuBar.addEventListener('keydown', PF.menuKey);
        // A menu closes as the keyboard leaves the menu bar.
        PF.menuBar.addEventListener('focusout', function (event) {
            if (!PF.menuBar.contains(event.relatedTarget))
                PF.closeMenus();
        });
        PF.dismissMenusByPress();
        // Escape closes a menu wherever the keyboard is, as after a click on its caption.
        document.addEventListener('keydown', function (event) {
            var open = PF.openMenuOf();
            if (event.key !== 'Escape' || !open || event.defaultPrevented)
                return;
            PF.closeMenus();
            open.button.focus();
            event.preventDefault();
        });

        PF.grid = PF.element('div', 'grid', PF.window);
        PF.grid.setAttribute('role', 'group');
        PF.grid.setAttribute('aria-label', 'Panels');
        PF.clientSize = [clientWidth, clientHeight];
        PF.grid.style.width = clientWidth + 'px';
        PF.grid.style.height = clientHeight + 'px';
        PF.canvas = PF.element('canvas', 'paint', PF.grid);
        // A picture of the panels, which assistive technology has from the panels themselves.
        PF.canvas.setAttribute('aria-hidden', 'true');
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

    pfAddMenu__deps: ['$PF'],
    pfAddMenu: function (caption) {
        var holder = PF.element('div', 'menu', PF.menuBar);
        var button = PF.element('button', 'menu-caption', holder);
        button.type = 'button';
        button.textContent = UTF8ToString(caption);
        button.setAttribute('role', 'menuitem');
        button.setAttribute('aria-haspopup', 'menu');
        button.setAttribute('aria-expanded', 'false');
        var list = PF.element('div', 'menu-list', holder);
        list.setAttribute('role', 'menu');
        list.setAttribute('aria-label', button.textContent);
        list.hidden = true;
        var menu = {button: button, list: list, items: 0};
        PF.menus.push(menu);
        // A click opens or closes it; the keys are the menu bar's (PF.menuKey).
        button.addEventListener('click', function () {
            if (list.hidden)
                PF.openMenu(menu, false);
            else
                PF.closeMenus();
        });
    },

    pfAddMenuItem__deps: ['$PF'],
    pfAddMenuItem: function (menuIndex, caption) {
        var menu = PF.menus[menuIndex];
        var item = menu.items++;
        var text = UTF8ToString(caption);
        if (!text) {
            PF.element('div', 'separator', menu.list).setAttribute('role', 'separator');
            return;
        }
        var entry = PF.element('button', 'menu-item', menu.list);
        entry.type = 'button';
        entry.textContent = text;
        entry.setAttribute('role', 'menuitem');
        entry.tabIndex = -1;
        entry.addEventListener('click', function () {
            PF.closeMenus();
            PF.focusGrid();
            _pfMenuItemChosen(menuIndex, item);
        });
    },

    pfAddPanel__deps: ['$PF'],
    pfAddPanel: function (panel, name, left, top, width, height) {
        // In the document in reading order, row by row, whatever the panels' numbers:
        // a screen reader reads them in the document's order.
        var cell = PF.element('div', 'panel');
        var later = Object.keys(PF.places).filter(function (other) {
            var place = PF.places[other];
            return place.top > top || (place.top === top && place.left > left);
        }).map(function (other) { return PF.panels[other]; });
        PF.grid.insertBefore(cell, later.sort(function (a, b) {
            return a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1;
        })[0] || null);
        cell.id = UTF8ToString(name);
        cell.dataset.panel = panel;
        cell.setAttribute('role', 'checkbox');
        cell.tabIndex = panel === 1 ? 0 : -1;
        cell.style.left = left + 'px';
        cell.style.top = top + 'px';
        cell.style.width = width + 'px';
        cell.style.height = height + 'px';
        PF.places[panel] = {left: left, top: top, width: width, height: height};
        cell.addEventListener('click', function () {
            _pfPanelClicked(panel);
        });
        PF.panels[panel] = cell;
    },

    pfShowMainWindow__deps: ['$PF'],
    pfShowMainWindow: function () {
        PF.window.hidden = false;
        PF.layout();
        // The panels painted as the grid takes the keyboard, as on the desktop, or at
        // once if the page keeps it elsewhere: a page framed in another keeps it, and
        // the keyboard stays with the page that holds the frame.
        if (window.top === window)
            PF.focusGrid();
        if (!PF.grid.contains(document.activeElement))
            _pfRepaintPanels();
        window.addEventListener('resize', PF.relayout);
        matchMedia('(pointer: coarse)').addEventListener('change', PF.relayout);
        PF.watchRatio();
        // The colours follow the player's scheme as it changes: light or dark, forced colours on or off.
        ['(prefers-color-scheme: dark)', '(forced-colors: active)', '(prefers-contrast: more)'].forEach(function (asked) {
            matchMedia(asked).addEventListener('change', function () {
                PF.resolveColours();
                if (!PF.ended)
                    _pfRepaintPanels();
            });
        });
    },

    pfPaintPanel__deps: ['$PF'],
    pfPaintPanel: function (panel, fill, outline, ringShown, ringOuter, ringInner, ringWidth, name, checked) {
        var cell = PF.panels[panel];
        cell.setAttribute('aria-label', UTF8ToString(name));
        cell.setAttribute('aria-checked', checked ? 'true' : 'false');
        // A hidden window's canvas has no size yet: the panels are painted as it shows.
        if (PF.window.hidden)
            return;
        var colour = function (rgb) {
            return '#' + ('00000' + rgb.toString(16)).slice(-6);
        };
        var place = PF.places[panel];
        var ratio = PF.ratio();
        var edge = function (css) { return Math.round(css * ratio); };
        var left = edge(place.left), top = edge(place.top);
        var width = edge(place.left + place.width) - left;
        var height = edge(place.top + place.height) - top;
        // Nested rectangles: the outline, then the ring if it shows, then the fill.
        var layers = [[colour(outline), Math.max(1, Math.round(ratio))]];
        if (ringShown) {
            var band = Math.max(1, Math.round(ringWidth * ratio));
            layers.push([colour(ringOuter), band], [colour(ringInner), band]);
        }
        layers.push([colour(fill), 0]);
        var context = PF.canvas.getContext('2d'), inset = 0;
        layers.forEach(function (layer) {
            context.fillStyle = layer[0];
            context.fillRect(left + inset, top + inset, width - 2 * inset, height - 2 * inset);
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

    pfMessageBox__deps: ['$PF'],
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
        // Centred over the game's window, as a desktop's message box is over its owner.
        var centre = function () {
            var over = PF.window.getBoundingClientRect(), view = PF.viewport();
            var at = function (start, length, size, room) {
                return Math.max(0, Math.min(start + (length - size) / 2, room - size)) + 'px';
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
            // Only the focused button's own Space presses anything.
            if (event.key === 'Enter' || event.key === 'Escape')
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
