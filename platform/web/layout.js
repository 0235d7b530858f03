// Where the page's windows lie, which the other parts ask of it: the window
// placed, centred until the player moves it, and kept in view, or scaled as a
// whole to fit a small or touch screen; the win screen, laid over the window on
// the same stage, follows it either way. The panels' canvas follows the device
// pixel ratio.

mergeInto(LibraryManager.library, {
    $Layout__deps: ['$PF'],
    $Layout: {
        // The window's scale on the page, and whether it is fitted to the page rather
        // than placed on it: where the window and a margin do not fit as they are, or
        // the pointer is a finger.
        scale: 1,
        fitted: false,
        // Whether the player has moved the window: until then it stays in the page's middle.
        moved: false,
        // Device pixels to one CSS pixel of the window, as scaled.
        ratio: function () {
            return (window.devicePixelRatio || 1) * Layout.scale;
        },
        // The room for the windows: the page's viewport less a notched phone's unsafe
        // edges, which the stage keeps clear of (shell.html).
        viewport: function () {
            var stage = getComputedStyle(PF.stage), root = document.documentElement;
            return [root.clientWidth - parseFloat(stage.left) - parseFloat(stage.paddingRight),
                    root.clientHeight - parseFloat(stage.top) - parseFloat(stage.paddingBottom)];
        },
        // The grid's corner within the window's outer rectangle, in the window's CSS pixels.
        gridOffset: function () {
            return [PF.window.clientLeft + PF.grid.offsetLeft, PF.window.clientTop + PF.grid.offsetTop];
        },
        // Lays the window out for the viewport as it is now. Where the window and a
        // margin fit and the pointer is fine it is centred, or where the player has
        // moved it keeps its place, moved back into view if it has fallen out; else
        // (a phone, 400 % zoom) it is scaled as a whole to fit, centred, its place
        // kept for when there is room again. Either way the grid starts on a whole
        // device pixel.
        fit: function () {
            var margin = 8, most = 3;
            var view = Layout.viewport(), size = [PF.window.offsetWidth, PF.window.offsetHeight];
            var roomy = size[0] + 2 * margin <= view[0] && size[1] + 2 * margin <= view[1];
            Layout.fitted = !roomy || matchMedia('(pointer: coarse)').matches;
            if (!Layout.fitted) {
                Layout.scale = 1;
                PF.stage.style.transform = '';
                Layout.sizeCanvas();
                if (Layout.moved)
                    Layout.place(PF.window.offsetLeft, PF.window.offsetTop);
                else
                    Layout.place((view[0] - size[0]) / 2, (view[1] - size[1]) / 2);
                return;
            }
            margin = Math.min(margin, Math.floor(Math.min(view[0], view[1]) / 80));
            Layout.scale = Math.min((view[0] - 2 * margin) / size[0], (view[1] - 2 * margin) / size[1], most);
            var device = window.devicePixelRatio || 1, grid = Layout.gridOffset();
            var at = [PF.window.offsetLeft, PF.window.offsetTop].map(function (place, axis) {
                var shift = (view[axis] - size[axis] * Layout.scale) / 2 - place * Layout.scale;
                var corner = (shift + (place + grid[axis]) * Layout.scale) * device;
                return shift + (Math.round(corner) - corner) / device;
            });
            PF.stage.style.transform = 'translate(' + at[0] + 'px, ' + at[1] + 'px) scale(' + Layout.scale + ')';
            Layout.sizeCanvas();
        },
        // Fits again, and paints again at the new device pixel ratio: the page has
        // been resized or zoomed, turned, or moved to a screen of another scale.
        refit: function () {
            if (PF.ended)
                return;
            Layout.fit();
            _pfRepaintPanels();
        },
        // Fits again whenever the page's size, its device pixel ratio or its pointer
        // changes.
        follow: function () {
            window.addEventListener('resize', Layout.refit);
            matchMedia('(pointer: coarse)').addEventListener('change', Layout.refit);
            Layout.watchRatio();
        },
        // A change of device pixel ratio need not come with a resize: a query for the
        // ratio as it is says when it stops being so.
        watchRatio: function () {
            var query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
            query.addEventListener('change', function () {
                Layout.watchRatio();
                Layout.refit();
            }, {once: true});
        },
        // The panels are painted on a canvas in device pixels, each edge on a whole
        // one, so that their lines stay sharp at any device pixel ratio, 1.5 as well
        // as 2; the panels' own elements above it take the input and tell
        // assistive technology what they are.
        sizeCanvas: function () {
            var ratio = Layout.ratio();
            PF.canvas.width = Math.round(PF.clientSize[0] * ratio);
            PF.canvas.height = Math.round(PF.clientSize[1] * ratio);
            PF.canvas.style.width = PF.canvas.width / ratio + 'px';
            PF.canvas.style.height = PF.canvas.height / ratio + 'px';
        },
        // Places the unscaled window at whole CSS pixels near (left, top) and wholly in
        // view, the nearest where its grid, and so the canvas, starts on a whole device
        // pixel too. The win screen, laid over the window, moves with it.
        place: function (left, top) {
            var ratio = window.devicePixelRatio || 1, grid = Layout.gridOffset(), view = Layout.viewport();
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
                if (!shown || !shown.isConnected)
                    return;
                shown.style.left = shown.offsetLeft + moved[0] + 'px';
                shown.style.top = shown.offsetTop + moved[1] + 'px';
            });
        },
        // Moves the window by its title bar within the page, following the one pointer
        // that took it; a window fitted to the page stays where it is.
        dragByTitleBar: function (bar) {
            bar.addEventListener('pointerdown', function (event) {
                if (Layout.fitted || !event.isPrimary || event.button !== 0 || event.target.closest('button'))
                    return;
                var startX = event.clientX, startY = event.clientY;
                var left = PF.window.offsetLeft, top = PF.window.offsetTop;
                bar.setPointerCapture(event.pointerId);
                var move = function (moved) {
                    if (moved.pointerId !== event.pointerId)
                        return;
                    Layout.moved = true;
                    Layout.place(left + moved.clientX - startX, top + moved.clientY - startY);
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
});
