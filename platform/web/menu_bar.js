// The main window's menu bar on the page, which answers the mouse, fingers and
// keys as a desktop's menu bar does; main_window.js finds it as it finds the window.

mergeInto(LibraryManager.library, {
    $MenuBar__deps: ['$PF', '$WinScreen'],
    $MenuBar: {
        bar: null,
        // Each menu's caption and its list.
        menus: [],
        // A press that closed a menu: it and its click go no further.
        dismissing: false,

        // The menu bar of `window`, as the page's markup holds it, answering.
        find: function (window) {
            MenuBar.bar = window.querySelector('.menu-bar');
            MenuBar.menus = Array.prototype.map.call(MenuBar.bar.querySelectorAll('.menu'), MenuBar.findMenu);
            MenuBar.bar.addEventListener('keydown', MenuBar.key);
            // A menu closes as the keyboard leaves the menu bar.
            MenuBar.bar.addEventListener('focusout', function (event) {
                if (!MenuBar.bar.contains(event.relatedTarget))
                    MenuBar.close();
            });
            MenuBar.dismissByPress();
            MenuBar.takeByKeys();
            // Escape closes a menu wherever the keyboard is, as after a click on its caption.
            document.addEventListener('keydown', function (event) {
                var open = MenuBar.openOne();
                if (event.key !== 'Escape' || !open || event.defaultPrevented)
                    return;
                MenuBar.close();
                open.button.focus();
                event.preventDefault();
            });
        },
        // F10, or Alt pressed and let go with nothing else, takes the keyboard to the
        // first menu's caption, as on a desktop; again, it gives it back to the grid.
        // Not while the win screen or a message box holds the keyboard.
        takeByKeys: function () {
            var altAlone = false;
            var toggle = function (event) {
                event.preventDefault();
                if (WinScreen.up() || document.querySelector('dialog[open]'))
                    return;
                if (MenuBar.bar.contains(document.activeElement)) {
                    MenuBar.close();
                    PF.focusGrid();
                } else {
                    MenuBar.menus[0].button.focus();
                }
            };
            document.addEventListener('keydown', function (event) {
                altAlone = event.key === 'Alt' && (altAlone || !event.repeat) && !event.ctrlKey && !event.metaKey;
                if (event.key === 'F10' && !(event.altKey || event.ctrlKey || event.metaKey || event.shiftKey))
                    toggle(event);
            }, true);
            document.addEventListener('keyup', function (event) {
                if (event.key === 'Alt' && altAlone)
                    toggle(event);
                altAlone = false;
            }, true);
            // Alt held for a click is no lone Alt.
            document.addEventListener('pointerdown', function () {
                altAlone = false;
            }, true);
        },
        // The menu in `holder`, the `index`th: a click on its caption opens or closes
        // it, and an item chosen goes to the game by its place in the menu, separators
        // counted. Its keys are the menu bar's.
        findMenu: function (holder, index) {
            var menu = {button: holder.querySelector('.menu-caption'), list: holder.querySelector('.menu-list')};
            menu.button.addEventListener('click', function () {
                if (menu.list.hidden)
                    MenuBar.open(menu, false);
                else
                    MenuBar.close();
            });
            Array.prototype.forEach.call(menu.list.children, function (entry, item) {
                if (entry.getAttribute('role') !== 'menuitem')
                    return;
                entry.addEventListener('click', function () {
                    MenuBar.close();
                    PF.focusGrid();
                    _pfMenuItemChosen(index, item);
                });
            });
            return menu;
        },
        close: function () {
            MenuBar.menus.forEach(function (menu) {
                menu.list.hidden = true;
                menu.button.setAttribute('aria-expanded', 'false');
            });
        },
        open: function (menu, focusFirst) {
            MenuBar.close();
            menu.list.hidden = false;
            menu.button.setAttribute('aria-expanded', 'true');
            if (focusFirst)
                MenuBar.itemsOf(menu)[0].focus();
        },
        // The menu that is open, if one is.
        openOne: function () {
            return MenuBar.menus.filter(function (menu) { return !menu.list.hidden; })[0];
        },
        itemsOf: function (menu) {
            return Array.prototype.slice.call(menu.list.querySelectorAll('[role=menuitem]'));
        },
        // The keys, as on the desktop: Left and Right go to the next menu (open if
        // one was), Up and Down, Home and End move within a menu or open it, Escape
        // closes it and leaves the keyboard on its caption.
        key: function (event) {
            var menus = MenuBar.menus;
            var menu = menus.filter(function (each) { return each.button.parentNode.contains(event.target); })[0];
            var open = MenuBar.openOne(), items = MenuBar.itemsOf(menu);
            var inMenu = menu.list.contains(event.target), at = items.indexOf(event.target);
            var neighbour = function (by) {
                return menus[(menus.indexOf(menu) + by + menus.length) % menus.length];
            };
            var step = {ArrowLeft: -1, ArrowRight: 1, ArrowUp: -1, ArrowDown: 1}[event.key];
            if (event.altKey || event.ctrlKey || event.metaKey)
                return;
            if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
                if (open)
                    MenuBar.open(neighbour(step), true);
                else
                    neighbour(step).button.focus();
            } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
                if (inMenu)
                    items[(at + step + items.length) % items.length].focus();
                else
                    MenuBar.open(menu, true);
            } else if (event.key === 'Home' || event.key === 'End') {
                var first = event.key === 'Home';
                if (inMenu)
                    items[first ? 0 : items.length - 1].focus();
                else
                    menus[first ? 0 : menus.length - 1].button.focus();
            } else if (!inMenu && (event.key === 'Enter' || event.key === ' ')) {
                MenuBar.open(menu, true);
            } else if (event.key === 'Escape' && open) {
                MenuBar.close();
                menu.button.focus();
            } else if (event.key === 'Escape') {
                // With no menu open, Escape leaves the menu bar for the grid.
                PF.focusGrid();
            } else {
                return;
            }
            event.preventDefault();
        },
        // A press anywhere but the menu bar while a menu is open closes it and does
        // nothing else: neither its click nor the focus reach what is under it. The
        // keyboard, where it was in the menu, goes back to the grid.
        dismissByPress: function () {
            var swallow = function (event) {
                if (!MenuBar.dismissing)
                    return;
                event.preventDefault();
                event.stopPropagation();
                if (event.type === 'click')
                    MenuBar.dismissing = false;
            };
            window.addEventListener('pointerdown', function (event) {
                var open = MenuBar.openOne();
                MenuBar.dismissing = !!open && !MenuBar.bar.contains(event.target);
                if (!MenuBar.dismissing)
                    return;
                var hadKeyboard = open.list.contains(document.activeElement);
                MenuBar.close();
                if (hadKeyboard)
                    PF.focusGrid();
                swallow(event);
            }, true);
            ['pointerup', 'mousedown', 'mouseup', 'touchstart', 'touchend', 'click'].forEach(function (type) {
                window.addEventListener(type, swallow, {capture: true, passive: false});
            });
        },
    },
});
