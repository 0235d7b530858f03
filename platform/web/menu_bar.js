// The main window's menu bar on the page (declared in page.h), which answers the
// mouse, fingers and keys as a desktop's menu bar does.

mergeInto(LibraryManager.library, {
    $MenuBar__deps: ['$PF'],
    $MenuBar: {
        bar: null,
        // Each menu's caption, its list, and how many items (separators too) it has.
        menus: [],
        // A press that closed a menu: it and its click go no further.
        dismissing: false,

        create: function (window) {
            MenuBar.menus = [];
            MenuBar.bar = PF.element('div', 'menu-bar', window);
            MenuBar.bar.setAttribute('role', 'menubar');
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
                if (PF.window.inert || document.querySelector('dialog[open]'))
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

    pfAddMenu__deps: ['$PF', '$MenuBar'],
    pfAddMenu: function (caption) {
        var holder = PF.element('div', 'menu', MenuBar.bar);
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
        MenuBar.menus.push(menu);
        // A click opens or closes it; the keys are the menu bar's.
        button.addEventListener('click', function () {
            if (list.hidden)
                MenuBar.open(menu, false);
            else
                MenuBar.close();
        });
    },

    pfAddMenuItem__deps: ['$PF', '$MenuBar'],
    pfAddMenuItem: function (menuIndex, caption) {
        var menu = MenuBar.menus[menuIndex];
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
            MenuBar.close();
            PF.focusGrid();
            _pfMenuItemChosen(menuIndex, item);
        });
    },
});
