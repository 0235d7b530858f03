// The game's message boxes (page.h's pfMessageBox): a modal dialog element over
// the main window, whose words size it. It stays centred over the window as the
// page or the words change size.

mergeInto(LibraryManager.library, {
    $MessageBox: {
        // Centres the open box again, if one is open: the page's words have changed
        // size, and with them the box, the window or both (resolution.js).
        centre: function () {},
    },

    pfMessageBox__deps: ['$PF', '$Layout', '$WinScreen', '$MessageBox'],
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
        // The keyboard goes back to the window on top: the win screen, where a win
        // came while the box showed, or else the grid.
        box.addEventListener('close', function () {
            window.removeEventListener('resize', centre);
            MessageBox.centre = function () {};
            box.remove();
            if (PF.ended)
                return;
            if (WinScreen.up())
                WinScreen.focus();
            else
                PF.focusGrid();
        });
        box.showModal();
        centre();
        window.addEventListener('resize', centre);
        MessageBox.centre = centre;
        ok.focus();
    },
});
